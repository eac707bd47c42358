/*
 * Checks how weapons pick, show and fire their powers, from the bare draw functions up to a whole
 * weapon on a fighter. The draw tests call FirstPower and NextPower on table rows with a fixed
 * seed and compare the frequencies with odds written out by hand. The firing test builds a weapon
 * whose abilities record their starts and whose controller counts its draws, then drives the stick
 * through set-up, firing and cooldown. The last test asks TemplateComplete whether lists of given
 * lengths suffice for a row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/PowerRoll.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

const PowerRollRow& RowOf(std::string_view weapon) {
  for (const PowerRollRow* r : kPowerRolls)
    if (r->weapon == weapon) return *r;
  ADD_FAILURE() << "no row for " << weapon;
  return kFlashlightRoll;
}

// Chance of drawing `p` at a cooldown end after `current`, as each weapon's rule states it.
using Odds = double (*)(int current, int p);
double Uniform2(int, int p) { return p < 2 ? 1.0 / 2 : 0; }
double Uniform3(int, int p) { return p < 3 ? 1.0 / 3 : 0; }
double Uniform5(int, int p) { return p < 5 ? 1.0 / 5 : 0; }
// After power 2 the guitar draws 0 or 1 evenly; after 1 it draws 0 twice as often as 2 and never 1
// again; after 0 all three are equal. The odds after power 1 add up as 2/3 + 0 + 1/3 = 1.
double Guitar(int current, int p) {
  if (current == 2) return p < 2 ? 1.0 / 2 : 0;
  if (current == 1) return p == 0 ? 2.0 / 3 : p == 2 ? 1.0 / 3 : 0;
  return p < 3 ? 1.0 / 3 : 0;
}
double Lamp(int current, int p) { return p < 3 && p != current ? 1.0 / 2 : 0; }

struct RuleCase {
  const char* weapon;
  int powers;
  Odds odds;
};
const RuleCase kRuleCases[] = {
    {"Flashlight", 2, Uniform2}, {"Potion", 2, Uniform2},   {"Gauntlet", 5, Uniform5},
    {"Harp", 3, Uniform3},       {"IronHand", 3, Uniform3}, {"Shield", 3, Uniform3},
    {"Sceptre", 3, Uniform3},    {"Guitar", 3, Guitar},     {"Lamp", 3, Lamp},
};

}  // namespace

// The fixed seed makes the result repeatable. Over 6000 draws the frequency of an event with odds
// 1/2 has a standard deviation of about 0.0065, so the 0.03 tolerance lies more than four
// deviations out.
TEST(PowerRoll, DrawRulesOverManySeededDraws) {
  constexpr int kDraws = 6000;
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.weapon);
    const PowerRollRow& row = RowOf(c.weapon);
    ASSERT_EQ(row.powers, c.powers);
    Random rng(17);
    // The first draw: every power equally likely.
    std::vector<int> first(static_cast<size_t>(c.powers), 0);
    for (int i = 0; i < kDraws; ++i) {
      int p = FirstPower(row, rng);
      ASSERT_GE(p, 0);
      ASSERT_LT(p, c.powers);
      ++first[static_cast<size_t>(p)];
    }
    for (int p = 0; p < c.powers; ++p) EXPECT_NEAR(first[static_cast<size_t>(p)] / double(kDraws), 1.0 / c.powers, 0.03);
    // Each later draw, from each current power.
    for (int current = 0; current < c.powers; ++current) {
      std::vector<int> seen(static_cast<size_t>(c.powers), 0);
      for (int i = 0; i < kDraws; ++i) {
        // The result is not fed back as `current`, so a power that is rarely reached still gets
        // its full 6000 samples.
        int p = NextPower(row, current, rng);
        ASSERT_GE(p, 0);
        ASSERT_LT(p, c.powers);
        ++seen[static_cast<size_t>(p)];
      }
      for (int p = 0; p < c.powers; ++p) {
        const double want = c.odds(current, p);
        const double got = seen[static_cast<size_t>(p)] / double(kDraws);
        // A forbidden draw must not occur even once; the tolerance alone would let up to 180 of
        // 6000 through.
        if (want == 0)
          EXPECT_EQ(seen[static_cast<size_t>(p)], 0) << "after " << current << " drew " << p;
        else
          EXPECT_NEAR(got, want, 0.03) << "after " << current << " drawing " << p;
      }
    }
  }
}

TEST(PowerRoll, SinglePowerDrawsNothing) {
  const PowerRollRow& row = RowOf("Paintbrush");
  Random rng(5);
  // One power leaves nothing to choose, so the generator must not advance: a needless draw would
  // shift the numbers of whatever uses the same generator next.
  const uint64_t before = rng.state();
  EXPECT_EQ(FirstPower(row, rng), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(NextPower(row, 0, rng), 0);
  EXPECT_EQ(rng.state(), before);
}

namespace {

class RecordingAbility : public ABILITY_CLASS {
 public:
  struct Call {
    int timeAb, numAbility, team;
  };
  std::vector<Call> calls;
  void activated(int timeAb, PlayerDirection*, int numAbility, int TeamAb) override {
    calls.push_back({timeAb, numAbility, TeamAb});
  }
};

// Counts the draws made at cooldown ends.
class CountingRoll : public PowerRollCont {
 public:
  using PowerRollCont::PowerRollCont;
  int draws = 0;
  std::vector<int> drawn;

 protected:
  // Counts the call and leaves the choice to the base class, so the row's odds still apply. The
  // first power does not pass through here, which is why `draws` stays 0 until a cooldown ends.
  int DrawPower() override {
    ++draws;
    int p = PowerRollCont::DrawPower();
    drawn.push_back(p);
    return p;
  }
};

constexpr int kVariant = 7;  // told apart from every power number
constexpr Color kUnpainted{0.3f, 0.3f, 0.3f, 1};
// Data colours vary in red and scheme colours in green, so the sprite's colour tells both which
// list was read and which power was shown.
const std::array<Color, 5> kDataColors{Color{0.1f, 0, 0}, Color{0.2f, 0, 0}, Color{0.3f, 0, 0}, Color{0.4f, 0, 0},
                                       Color{0.5f, 0, 0}};
const std::array<Color, 5> kSchemeColors{Color{0, 0.1f, 0}, Color{0, 0.2f, 0}, Color{0, 0.3f, 0}, Color{0, 0.4f, 0},
                                         Color{0, 0.5f, 0}};

struct RollWeapon {
  RollWeapon(FighterWorld& w, const PowerRollRow& row) {
    PlayerDirection* pd = w.fighter(0);
    GameObject* go = w.engine().scene().CreateGameObject("RollWeapon", pd->gameObject()->transform());
    cont = go->AddComponent<CountingRoll>(row);
    for (int i = 0; i < 5; ++i) {
      abilities.push_back(go->AddComponent<RecordingAbility>());
      cont->Abilities.push_back(abilities.back());
    }
    cont->colSch = std::make_shared<ColorSheme>(ColorSheme{{kSchemeColors.begin(), kSchemeColors.end()}});
    // The first list holds running times, the second cooldowns. The values encode their entry as
    // 11 * (entry + 1) and 10 * (entry + 2), so entry 2 gives 33 and 40 and a wrong index shows up
    // in the checks.
    cont->weapData = std::make_shared<WeaponData>(
        WeaponData{{11, 22, 33, 44, 55}, {20, 30, 40, 50, 60}, {kDataColors.begin(), kDataColors.end()}});
    cont->sp = go->AddComponent<SpriteRenderer>();
    cont->sp->color = kUnpainted;
    // Comes last because some weapons paint their first power during this call, which needs the
    // sprite and the colours in place.
    cont->InitWeapon(pd->mainsR[0], kVariant, pd, 2, 0);
  }
  int Calls() const {
    int n = 0;
    for (auto* a : abilities) n += static_cast<int>(a->calls.size());
    return n;
  }
  CountingRoll* cont = nullptr;
  std::vector<RecordingAbility*> abilities;
};

// One step with the stick pushed, then one with it centred; the shot has started when this
// returns, so the recorded call can be checked at once.
void Release(FighterWorld& w) {
  FighterWorld::SetStick(w.fighter(0), {1, 0});
  w.Step(1);
  FighterWorld::SetStick(w.fighter(0), {});
  w.Step(1);
}

// What firing a drawn power `n` must start, per weapon.
enum class Shown { Data, Scheme, Gauntlet };
struct FireCase {
  const char* weapon;
  bool firstAtSetUp;
  Shown shown;
  int (*ability)(int n);         // entry of `Abilities` that starts
  int (*number)(int n);          // number it receives
  int (*entry)(int n);           // cooldown and duration entry
  Color firing;
};
int Same(int n) { return n; }
int Zero(int) { return 0; }
int Variant(int) { return kVariant; }
// For power 1 the flashlight starts ability 1 with the variant and entry 1, giving times of 22 and
// 30. For power 3 the gauntlet starts ability 0 with number 3 and entry 0, giving 11 and 20.
const FireCase kFireCases[] = {
    {"Flashlight", true, Shown::Data, Same, Variant, Same, Color::black()},
    {"Gauntlet", false, Shown::Gauntlet, Zero, Same, Zero, Color::white()},
    {"Guitar", false, Shown::Scheme, Zero, Same, Same, Color::white()},
    {"Harp", false, Shown::Scheme, Same, Variant, Same, Color::white()},
    {"IronHand", false, Shown::Scheme, Zero, Same, Same, Color::clear()},
    {"Lamp", false, Shown::Scheme, Zero, Same, Same, Color::black()},
    {"Potion", true, Shown::Data, Same, Variant, Same, Color::clear()},
    {"Shield", false, Shown::Scheme, Same, Variant, Same, Color::white()},
    {"Sceptre", false, Shown::Scheme, Same, Variant, Same, Color::white()},
    {"Paintbrush", true, Shown::Data, Zero, Variant, Zero, Color::white()},
};
const std::array<Color, 5> kGauntletColors{Color{1, 0, 0}, Color{0, 1, 1}, Color{1, 0, 1}, Color{0, 1, 0},
                                           Color{1, 0.5f, 0}};

Color Expected(Shown s, int n) {
  const size_t i = static_cast<size_t>(n);
  return s == Shown::Data ? kDataColors[i] : s == Shown::Scheme ? kSchemeColors[i] : kGauntletColors[i];
}

}  // namespace

TEST(PowerRoll, EachWeaponDrawsShowsAndFiresByItsRow) {
  ASSERT_EQ(std::size(kFireCases), kPowerRolls.size());
  for (const FireCase& c : kFireCases) {
    SCOPED_TRACE(c.weapon);
    FighterWorld w;
    RollWeapon rw(w, RowOf(c.weapon));
    CountingRoll* cont = rw.cont;
    // The first power is shown at set-up or when the scene starts.
    EXPECT_EQ(cont->sp->color == kUnpainted, !c.firstAtSetUp);
    w.Step(1);
    EXPECT_EQ(cont->sp->color, Expected(c.shown, cont->AbilityActive));
    // No draw between set-up and the first firing, however long the wait.
    w.Step(150);
    EXPECT_EQ(cont->draws, 0);
    for (int round = 0; round < 6; ++round) {
      // Read before firing, because the draw at the cooldown's end replaces AbilityActive.
      const int n = cont->AbilityActive;
      const int before = rw.Calls();
      Release(w);
      // The total over all abilities rises by one, so a shot that starts two of them fails even if
      // the expected one is included.
      ASSERT_EQ(rw.Calls(), before + 1);
      const size_t a = static_cast<size_t>(c.ability(n));
      ASSERT_FALSE(rw.abilities[a]->calls.empty());
      const auto& call = rw.abilities[a]->calls.back();
      EXPECT_EQ(call.numAbility, c.number(n));
      EXPECT_EQ(call.timeAb, 11 * (c.entry(n) + 1));
      EXPECT_EQ(call.team, 2);
      EXPECT_EQ(cont->TimeAbilityActiveMax, 10 * (c.entry(n) + 2));
      // The drawn power stays current, also where the release fires power 0.
      EXPECT_EQ(cont->AbilityActive, n);
      EXPECT_EQ(cont->sp->color, c.firing);
      // Exactly one draw when the cooldown ends, shown at once, and none after it.
      const int draws = cont->draws;
      // Stops one step before the cooldown ends, so that the single step after it is the one that
      // must draw.
      w.Step(cont->TimeAbilityActive - 1);
      EXPECT_EQ(cont->draws, draws);
      w.Step(1);
      EXPECT_EQ(cont->draws, draws + 1);
      EXPECT_EQ(cont->sp->color, Expected(c.shown, cont->AbilityActive));
      w.Step(30);
      EXPECT_EQ(cont->draws, draws + 1);
    }
  }
}

TEST(PowerRoll, TemplateCheckFindsWhatTheRowReads) {
  FighterWorld w;
  GameObject* go = w.engine().scene().CreateGameObject("Template");
  auto* ab = go->AddComponent<RecordingAbility>();
  auto data = [](size_t n) {
    WeaponData d;
    d.Cooldown.assign(n, 10);
    d.ActiveDuration.assign(n, 5);
    d.col.assign(n, Color::white());
    return std::make_shared<WeaponData>(d);
  };
  auto scheme = [](size_t n) { return std::make_shared<ColorSheme>(ColorSheme{std::vector<Color>(n)}); };
  // Each length is set on its own, so a case can fall short in just one list. The harp needs an
  // entry per power in all three; the gauntlet passes with one data entry and no scheme colours.
  struct Case {
    const char* what;
    const PowerRollRow* row;
    size_t dataEntries, schemeColors, abilities;
    bool complete;
  };
  const Case cases[] = {
      {"harp, all three", &kHarpRoll, 3, 3, 3, true},
      {"harp, two cooldowns", &kHarpRoll, 2, 3, 3, false},
      {"harp, two colours", &kHarpRoll, 3, 2, 3, false},
      {"harp, two abilities", &kHarpRoll, 3, 3, 2, false},
      {"guitar, one ability for three powers", &kGuitarRoll, 3, 3, 1, true},
      {"gauntlet, entry 0 and its own palette", &kGauntletRoll, 1, 0, 1, true},
      {"flashlight, one entry for two powers", &kFlashlightRoll, 1, 0, 2, false},
      {"paintbrush, its single entry", &kPaintbrushRoll, 1, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* cont = go->AddComponent<PowerRollCont>(*c.row);
    cont->weapData = data(c.dataEntries);
    cont->colSch = scheme(c.schemeColors);
    cont->Abilities.assign(c.abilities, ab);
    EXPECT_EQ(cont->TemplateComplete(), c.complete);
    Destroy(cont);
  }
}
