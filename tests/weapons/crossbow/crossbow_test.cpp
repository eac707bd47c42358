// The crossbow: the charge and its bolts, the draw forces, the dashes and lifts, the release
// powers and what they give back, the string, and real matches.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/crossbow/CrossBowCont.h"
#include "weapons/crossbow/CrossBowShot.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// Sets up the crossbow fighter at index 0 against an unarmed one at index 1, with one speaker
// shared by the repeating shot and both powers so that their sounds can be counted. The other
// pointers lead into the world owned by d, which is therefore declared first: built before they
// are filled and destroyed after them. When the crossbow is not found the constructor stops early
// and repeat and speaker stay null, so a test checks cb or repeat before relying on them.
struct CrossbowRig {
  explicit CrossbowRig(std::array<int, 2> teams = {0, 1}, float spacing = 8.f,
                       WeaponSlot slot = WeaponSlot::FirstHand)
      : d({.prefabs = {"Crossbow", ""}, .teams = teams, .spacing = spacing, .slot = slot}) {
    cb = d.weaponAs<CrossBowCont>(0);
    if (!cb) return;
    repeat = dynamic_cast<CrossBowShot*>(cb->RepeatShots);
    AudioSystem::Get().nullBackend()->recording = true;
    speaker = d.world.engine().scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    for (ABILITY_CLASS* a : {cb->RepeatShots, cb->abilities[0], cb->abilities[1]})
      if (auto* s = dynamic_cast<CrossBowShot*>(a)) s->source = speaker;
  }
  PlayerDirection* pd() const { return d.pd(0); }
  void Step(int n = 1) { d.Step(n); }
  /// Only the shot acts: the controller neither charges nor restarts it.
  void ShotAlone() { cb->SetEnabled(false); }
  // Counts the slots of one shot's pool that are active at this moment, not the bolts loosed so
  // far: one that has gone back to the pool drops out of the count. Empty slots are skipped.
  int BoltsFlying(const CrossBowShot* s) const {
    int n = 0;
    for (int i = 0; i < static_cast<int>(s->bullets.size()); ++i)
      if (const Rigidbody2D* b = s->Bullet(i); b && b->gameObject()->activeSelf()) ++n;
    return n;
  }
  // Counts the entries in the recorded history whose clip is the repeating shot's. The audio
  // system is shared through Get(), so a test should compare the count before and after a step
  // rather than expect a fixed total. With no clip set the result is 0.
  size_t ShotSounds() const {
    size_t n = 0;
    for (const auto& r : AudioSystem::Get().nullBackend()->history())
      if (repeat && repeat->shot && r.clip == repeat->shot->name) ++n;
    return n;
  }
  // A weightless free body stands in for one of the holder's parts: what a step does to it is
  // what the crossbow did.
  Rigidbody2D* FreeBody(Vec2 at) {
    GameObject* go = d.world.engine().scene().CreateGameObject("Probe");
    go->transform()->SetPosition(at);
    go->SetLayer(Layers::kNothing);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // With a mass of 1 and no gravity, the velocity gained from rest in one step equals force
    // times step time, so a test can compare it with the expected force directly.
    rb->SetMass(1);
    return rb;
  }

  WeaponDuel d;
  CrossBowCont* cb = nullptr;
  CrossBowShot* repeat = nullptr;
  AudioSource* speaker = nullptr;
};

}  // namespace

// The slot changes which arm draws, not where the bow is welded: fj and BrasCorrection stay on
// mainsR[0] in both cases. For BothHands drawSide is 0, so Bras is mainsR[0] too, AvantBras is
// BrasR[0] and AvantBras2 is BrasR[1]; for FirstHand the three indices are 1, 1 and 0.
TEST(CrossbowSetUp, WeldedToTheHandWhoseHingeHoldsStraightAndArmsBySlot) {
  struct Case {
    WeaponSlot slot;
    size_t drawSide;  // index of the drawing hand and arm
  } cases[] = {{WeaponSlot::FirstHand, 1}, {WeaponSlot::BothHands, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.slot));
    CrossbowRig r({0, 1}, 8.f, c.slot);
    ASSERT_NE(r.cb, nullptr);
    PlayerDirection* pd = r.pd();
    EXPECT_TRUE(pd->main1eq);
    EXPECT_TRUE(pd->main2eq);
    ASSERT_NE(r.cb->fj.get(), nullptr);
    EXPECT_EQ(r.cb->fj->connectedBody(), pd->mainsR[0]);
    EXPECT_EQ(r.cb->BrasCorrection.get(), pd->mainsR[0]);
    EXPECT_EQ(r.cb->Bras.get(), pd->mainsR[c.drawSide]);
    EXPECT_EQ(r.cb->AvantBras.get(), pd->BrasR[c.drawSide]);
    EXPECT_EQ(r.cb->AvantBras2.get(), pd->BrasR[1 - c.drawSide]);
    auto* h = pd->mainsR[0]->GetComponent<HingeJoint2D>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->useLimits());
    EXPECT_FLOAT_EQ(h->limits().min, -1.f);
    EXPECT_FLOAT_EQ(h->limits().max, 1.f);
    EXPECT_EQ(r.cb->gameObject()->layer(), Layers::kWeapon[0]);
  }
}

TEST(CrossbowSetUp, RefusedWhenEitherHandIsTaken) {
  struct Case {
    const char* first;
    WeaponSlot firstSlot;
  } cases[] = {{"Crossbow", WeaponSlot::FirstHand}, {"Sword", WeaponSlot::FirstHand},
               {"Sword", WeaponSlot::SecondHand}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    WeaponDuel d({.prefabs = {"", ""}});
    // The first weapon has to be accepted, or the null that follows would say nothing about a
    // taken hand. The sword in the second hand shows that the crossbow, though asked for in the
    // first, needs the other one free as well.
    ASSERT_NE(WeaponKit::Give(c.first, d.pd(0), 0, c.firstSlot), nullptr);
    EXPECT_EQ(WeaponKit::Give("Crossbow", d.pd(0), 0, WeaponSlot::FirstHand), nullptr);
  }
}

TEST(CrossbowPower, DrawnAtSetUpAndAtEachCooldownEndShownByTheIndicator) {
  CrossbowRig r;
  CrossBowCont* cb = r.cb;
  ASSERT_NE(cb, nullptr);
  ASSERT_GE(cb->AbilityActive, 0);
  ASSERT_LE(cb->AbilityActive, 1);
  EXPECT_EQ(cb->spIndic->color, cb->weapData->colAt(cb->AbilityActive));
  // Released from the 100th step on: a power fires, the indicator greys, and at the cooldown's
  // end a new power (0 or 1) is shown. Over a few cooldowns both come up.
  std::array<int, 2> seen{};
  FighterWorld::SetStick(r.pd(), {0, -1});
  r.Step(100);
  for (int round = 0; round < 12; ++round) {
    FighterWorld::SetStick(r.pd(), {0, -1});
    r.Step();
    FighterWorld::SetStick(r.pd(), {});
    r.Step();
    ASSERT_GT(cb->TimeAbilityActive, 0) << round;
    // Kept before the cooldown runs out, because the draw at its end overwrites AbilityActive and
    // the cooldown has to be compared with that of the power that fired.
    const int fired = cb->AbilityActive;
    EXPECT_EQ(cb->TimeAbilityActive, cb->weapData->CooldownAt(fired));
    EXPECT_EQ(cb->spIndic->color, kCrossBowCycle.cooldownIndicator);
    // The argument is read once, before the stepping starts, so this runs exactly the steps that
    // were left and stops on the one where the counter reaches 0 and the new power is drawn.
    r.Step(cb->TimeAbilityActive);
    ASSERT_EQ(cb->TimeAbilityActive, 0);
    ASSERT_GE(cb->AbilityActive, 0);
    ASSERT_LE(cb->AbilityActive, 1);
    EXPECT_EQ(cb->spIndic->color, cb->weapData->colAt(cb->AbilityActive));
    ++seen[static_cast<size_t>(cb->AbilityActive)];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

// Traces the threshold on both sides. At reduce 1, a charge of 48 becomes 49 and waits, while 49
// becomes 50 and fires. At 0.3, 15 becomes 16 and 16/0.3 is about 53, which fires. With the stick
// released and no multishot, a full charge fires nothing and is not reset: it goes on to 50.
TEST(CrossbowShot, BoltAtChargeRatioFiftyHeldStickOrMultishot) {
  // The charge before the step; the shot adds one, then looses a bolt at a ratio of 50.
  struct Case {
    float reduce;
    bool multishot;
    bool held;
    int charge;
    bool bolt;
  } cases[] = {
      {1, false, true, 48, false}, {1, false, true, 49, true},
      {0.3f, true, false, 14, false}, {0.3f, true, false, 15, true},  // 15/0.3 is just under 50
      {1, false, false, 49, false},   {1, true, false, 49, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.reduce << " " << c.multishot << " " << c.held << " " << c.charge);
    CrossbowRig r;
    ASSERT_NE(r.repeat, nullptr);
    r.ShotAlone();
    r.pd()->dirPower = {1, 0};
    r.pd()->direction = c.held ? Vec2{1, 0} : Vec2{};
    r.repeat->activated(40, r.pd(), 0, 0);
    // Written after activated, so the row's values are the ones in force during the step, whatever
    // the start of the shot has set.
    r.cb->reduce = c.reduce;
    r.cb->multishot = c.multishot;
    r.cb->CoolDownShoot = c.charge;
    r.Step();
    EXPECT_EQ(r.BoltsFlying(r.repeat), c.bolt ? 1 : 0);
    EXPECT_EQ(r.cb->CoolDownShoot, c.bolt ? 0 : c.charge + 1);
  }
}

TEST(CrossbowShot, BoltLeavesFromTheShotAgainstTheAimForItsShooter) {
  CrossbowRig r({2, 1});
  r.ShotAlone();
  r.pd()->dirPower = {-1, 0};
  r.pd()->direction = {-1, 0};
  r.repeat->activated(40, r.pd(), 0, 2);
  r.cb->CoolDownShoot = 49;
  r.Step();
  Rigidbody2D* b = r.repeat->Bullet(0);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->gameObject()->activeSelf());
  EXPECT_GT(b->velocity().x, 0);
  // The aim is horizontal, so the whole launch speed lies in x: the impulse SpeedBullet divided by
  // the bolt's mass. The margin of 2 leaves room for what the rest of the step does to the bolt.
  EXPECT_NEAR(std::fabs(b->velocity().x), r.repeat->SpeedBullet / b->mass(), 2.f);
  EXPECT_EQ(b->gameObject()->layer(), Layers::kWeapon[2]);
  EXPECT_EQ(Effect::OwnerOf(b->gameObject()), r.pd());
  auto* cw = b->gameObject()->GetComponent<CollisionWeapon>();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(cw->PlayerBout2, nullptr);  // never through the holder's arm
  const float hp0 = r.d.hp[1]->Hp;
  // The contact is played by hand, so the loss of health does not depend on the bolt's flight. It
  // shows that a bolt still hurts the opponent with PlayerBout2 left null.
  WeaponDuel::Strike(cw, r.d.pd(1)->tete, r.d.pd(1)->tete->position());
  EXPECT_LT(r.d.hp[1]->Hp, hp0);
}

TEST(CrossbowShot, AllBoltsOutResetsTheChargeAndSoundsButFiresNothing) {
  CrossbowRig r;
  r.ShotAlone();
  r.pd()->dirPower = {1, 0};
  r.pd()->direction = {1, 0};
  r.repeat->activated(200, r.pd(), 0, 0);
  std::vector<Vec2> at;
  for (int i = 0; i < static_cast<int>(r.repeat->bullets.size()); ++i) {
    Rigidbody2D* b = r.repeat->Bullet(i);
    ASSERT_NE(b, nullptr);
    b->SetGravityScale(0);
    // Each bolt is set well away from the fighters, 3 units from the next and without gravity, so
    // one that has moved after the step must have been fired again. The position is then read back
    // from the body as the reference.
    b->transform()->SetPosition(Vec2{50.f + 3.f * static_cast<float>(i), 30});
    b->gameObject()->SetActive(true);
    at.push_back(b->position());
  }
  r.cb->CoolDownShoot = 49;
  const size_t sounds = r.ShotSounds();
  r.Step();
  EXPECT_EQ(r.cb->CoolDownShoot, 0);
  EXPECT_EQ(r.ShotSounds(), sounds + 1);
  for (size_t i = 0; i < at.size(); ++i)
    EXPECT_NEAR((r.repeat->Bullet(static_cast<int>(i))->position() - at[i]).magnitude(), 0, 0.05f) << i;
}

// The range applies to the charge as set before the step: 31 and 55 draw, 30 and 56 do not. Free
// bodies replace the arms because the fighter's joints would absorb part of the forces.
TEST(CrossbowShot, DrawForcesOnlyBetweenThirtyAndFiftyFiveScaledByTheKnockback) {
  struct Case {
    int charge;
    float knockback;
    bool draws;
  } cases[] = {{30, 1, false}, {31, 1, true}, {55, 1, true}, {56, 1, false}, {40, 5, true}, {40, 1.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.charge << " x" << c.knockback);
    CrossbowRig r;
    r.ShotAlone();
    Rigidbody2D* arm = r.FreeBody({-20, 40});
    Rigidbody2D* hand = r.FreeBody({-25, 40});
    Rigidbody2D* other = r.FreeBody({-30, 40});
    r.cb->AvantBras = arm;
    r.cb->Bras = hand;
    r.cb->AvantBras2 = other;
    r.cb->knockback = c.knockback;
    const Vec2 aim{1, 0};
    r.pd()->dirPower = aim;
    r.pd()->direction = {1, 0};
    r.repeat->activated(40, r.pd(), 0, 0);
    r.cb->CoolDownShoot = c.charge;
    r.Step();
    const float dt = Time::fixedDeltaTime();
    // For example, with a knockback of 1 and the aim (1, 0), the force on the arm is (-1, 0.2) x
    // 100 = (-100, 20), which a step of 0.02 s turns into a velocity of (-2, 0.4). The hand gets a
    // third of the 100 and the other arm a quarter, both along the aim and slightly up. A
    // knockback of 5 multiplies all three by five.
    const Vec2 fArm = (Vec2{0, 0.2f} - aim) * (100.f * c.knockback);
    const Vec2 fHand = (aim + Vec2{0, 0.4f}) * (100.f / 3.f * c.knockback);
    const Vec2 fOther = (aim + Vec2{0, 0.4f}) * (25.f * c.knockback);
    // Zero outside the range, so the same three checks then demand that the bodies have not moved
    // at all.
    const float on = c.draws ? 1.f : 0.f;
    EXPECT_NEAR((arm->velocity() - fArm * (dt * on)).magnitude(), 0, 1e-3f);
    EXPECT_NEAR((hand->velocity() - fHand * (dt * on)).magnitude(), 0, 1e-3f);
    EXPECT_NEAR((other->velocity() - fOther * (dt * on)).magnitude(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(r.pd()->direction.x, c.draws ? 0.2f : 1.f);  // the stick's x is damped
  }
}

namespace {
// The move of one dash or lift step.
float DashStep() {
  // Returns 0 when there is no crossbow, which the caller's check for a positive lift turns into a
  // failure.
  CrossbowRig r;
  return r.cb ? r.cb->dash * Time::fixedDeltaTime() : 0.f;
}
// Height of the holder's head after one step of a shot with `timeAb` steps, charge and mode.
float HeadAfterStep(int timeAb, int charge, bool multishot, Vec2 aim) {
  // Each call builds a fresh duel and takes it through the same steps, so the difference between
  // two calls comes from their arguments alone. The height by itself means little; the callers
  // subtract a baseline.
  CrossbowRig r;
  r.ShotAlone();
  r.Step(30);  // settled on the floor
  r.pd()->dirPower = aim;
  r.pd()->direction = {};
  r.repeat->activated(timeAb, r.pd(), 0, 0);
  r.cb->multishot = multishot;
  r.cb->reduce = multishot ? 0.3f : 1.f;
  r.cb->CoolDownShoot = charge;
  r.Step();
  return r.pd()->tete->position().y;
}
}  // namespace

TEST(CrossbowShot, UpwardMultishotBoltAndTenStepsLeftDashLiftTheHolder) {
  const float lift = DashStep();
  ASSERT_GT(lift, 0);
  // Aim down, so the bolts fly up: a multishot bolt moves the holder up by dash x step.
  const float withBolt = HeadAfterStep(40, 15, true, {0, -1});
  // The baseline starts from an empty charge: 1/0.3 is about 3, far from a bolt, whereas 15
  // becomes 16 and fires. Both charges lie below the range of the draw forces, so these do not
  // enter the difference.
  const float without = HeadAfterStep(40, 0, true, {0, -1});
  EXPECT_GT(withBolt - without, 0.3f * lift);  // the joints hold part of it back
  // Outside multishot a bolt lifts nothing.
  EXPECT_NEAR(HeadAfterStep(40, 49, false, {0, -1}) - HeadAfterStep(40, 0, false, {0, -1}), 0, 0.05f);
  // With 10 steps left and the aim down, the dash: against the aim, so up as well.
  const float dash = HeadAfterStep(10, 0, false, {0, -1});
  // Starting at 12, a single step does not get down to the 10 at which the dash happens, so this
  // is the same shot without it.
  const float none = HeadAfterStep(12, 0, false, {0, -1});
  EXPECT_GT(dash - none, 0.3f * lift);
  // Aimed up, no dash.
  EXPECT_NEAR(HeadAfterStep(10, 0, false, {0, 1}) - HeadAfterStep(12, 0, false, {0, 1}), 0, 0.05f);
}

TEST(CrossbowRelease, MultishotWithItsBalanceTakenAndOnlyThatGivenBack) {
  // What holds a balance off at the power's end: nothing, the holder's death, or something
  // that had switched it off before the release.
  enum class Then { Alive, Died, OffBefore };
  for (Then then : {Then::Alive, Then::Died, Then::OffBefore}) {
    SCOPED_TRACE(static_cast<int>(then));
    CrossbowRig r;
    CrossBowCont* cb = r.cb;
    PlayerDirection* pd = r.pd();
    ASSERT_EQ(pd->corps.size(), 2u);
    // Switched off before the release, so the power finds this balance already off and must leave
    // it so at its end, while giving back corps[0], which it did switch off itself.
    if (then == Then::OffBefore) pd->corps[1]->SetEnabled(false);
    r.Step(100);
    pd->dirPower = {1, 0};
    cb->activePower(0, 0);
    EXPECT_TRUE(cb->multishot);
    EXPECT_FLOAT_EQ(cb->reduce, 0.3f);
    EXPECT_FLOAT_EQ(cb->knockback, 5.f);
    EXPECT_EQ(pd->ColTime, 0);
    EXPECT_FALSE(pd->corps[0]->enabled());
    EXPECT_FALSE(pd->corps[1]->enabled());
    // Only the flag is set, after the power has taken both balances. At its end neither may come
    // back, since a dead holder must not be stood up again.
    if (then == Then::Died) pd->CharData->death = true;
    auto* power = dynamic_cast<CrossBowShot*>(cb->abilities[0]);
    ASSERT_NE(power, nullptr);
    r.Step(power->time);
    EXPECT_FALSE(power->enabled());
    EXPECT_FALSE(cb->multishot);
    EXPECT_FLOAT_EQ(cb->reduce, 1.f);
    // The knockback ends at its resting value of 1.5, not at 1 as reduce does.
    EXPECT_FLOAT_EQ(cb->knockback, 1.5f);
    EXPECT_EQ(pd->corps[0]->enabled(), then != Then::Died);
    EXPECT_EQ(pd->corps[1]->enabled(), then == Then::Alive);
  }
}

TEST(CrossbowRelease, MultishotFiresWithTheStickReleasedEverySixteenCharges) {
  CrossbowRig r;
  r.Step(100);
  r.pd()->dirPower = {1, 0};
  r.cb->activePower(1, 0);
  auto* power = dynamic_cast<CrossBowShot*>(r.cb->abilities[1]);
  ASSERT_NE(power, nullptr);
  // The controller has been running for 100 steps, so the charge is cleared to make the count
  // start at a known point. From 0, the 16th step gives 16/0.3, the first ratio past 50; each bolt
  // resets the charge, hence 16, 32 and 48.
  r.cb->CoolDownShoot = 0;
  std::vector<int> bolts;
  for (int step = 1; step <= 48 && power->enabled(); ++step) {
    const int before = r.BoltsFlying(power);
    r.Step();
    if (r.BoltsFlying(power) > before) bolts.push_back(step);
  }
  EXPECT_EQ(bolts, (std::vector<int>{16, 32, 48}));
}

// The limit is strict: at exactly 0 health the string still shows, and it goes only below that.
// Health is written directly, so no damage handling takes part.
TEST(CrossbowString, FollowsTheChargeAndHidesOnceTheHolderIsBelowZero) {
  struct Case {
    float hp;
    bool shown;
  } cases[] = {{0.5f, true}, {0.f, true}, {-0.01f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    CrossbowRig r;
    CrossBowCont* cb = r.cb;
    ASSERT_NE(cb->ArcFil, nullptr);
    FighterWorld::SetStick(r.pd(), {1, 0});
    r.Step(10);
    // Drawn in proportion: charge / SHOT_TIME of the way from the rest point to the drawn one.
    const float k = static_cast<float>(cb->CoolDownShoot) / static_cast<float>(cb->SHOT_TIME);
    ASSERT_GT(k, 0);
    const Vec3 rest = cb->AttachFil[2]->position(), drawn = cb->AttachFil[3]->position();
    const Vec3 mid = cb->ArcFil->GetPosition(1);
    // With k at 0.2, for instance, the middle of the string lies a fifth of the way to the drawn
    // point, its green is 0.2 and the sight's alpha is 0.1.
    EXPECT_NEAR(mid.x, rest.x + (drawn.x - rest.x) * k, 1e-3f);
    EXPECT_NEAR(mid.y, rest.y + (drawn.y - rest.y) * k, 1e-3f);
    EXPECT_FLOAT_EQ(mid.z, -2.f);
    EXPECT_NEAR(cb->ArcFil->startColor.g, k, 1e-5f);
    EXPECT_NEAR(cb->viseur->color.a, k * 0.5f, 1e-5f);
    r.d.hp[0]->Hp = c.hp;
    r.Step();
    EXPECT_EQ(cb->ArcFil->gameObject()->activeSelf(), c.shown);
    // Without a health record the step goes on.
    r.pd()->CharData = nullptr;
    r.Step();
  }
}

// The check on real matches: bolts leave the crossbow in every match and the releases count.
TEST(CrossbowMatch, BoltsInEveryMatch) {
  int withDamage = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o;
    o.types = std::array<int, 4>{3, 3, -1, -1};
    o.weapons = std::array<int, 4>{8, 1, 0, 0};
    o.seed = seed;
    HeadlessMatch m(o);
    CrossBowCont* cb = nullptr;
    int launched = 0;
    std::vector<bool> was;
    while (m.Step()) {
      // Searched for again after each step until it turns up, then kept for the rest of the match.
      if (!cb) cb = FindObjectOfType<CrossBowCont>(true);
      if (!cb) continue;
      std::vector<bool> now;
      for (ABILITY_CLASS* a : {cb->RepeatShots, cb->abilities[0], cb->abilities[1]})
        if (auto* s = dynamic_cast<CrossBowShot*>(a))
          for (int i = 0; i < static_cast<int>(s->bullets.size()); ++i)
            now.push_back(s->Bullet(i) && s->Bullet(i)->gameObject()->activeSelf());
      // A launch is a slot that was idle after the previous step and is active now: from {0,1,0}
      // to {1,1,0} adds one. Slots are compared by index, so the shots have to be listed in the
      // same order each time. An index beyond the previous list counts as idle before.
      for (size_t i = 0; i < now.size(); ++i)
        if (now[i] && (i >= was.size() || !was[i])) ++launched;
      was = now;
    }
    EXPECT_GT(launched, 0);
    const MatchResult res = m.Result();
    ASSERT_FALSE(res.places.empty());
    // Confirms that the first place is the crossbow's, so that the powers fired and the damage
    // read below belong to its holder.
    EXPECT_EQ(res.places[0].weapon, 8);
    EXPECT_GT(res.places[0].abilitiesFired, 0);
    if (res.places[0].damageDealt > 0) ++withDamage;
  }
  // Bolts and releases are required in each match, but damage is not, since a match may pass
  // without a hit: at least 11 of the 20 must show some.
  EXPECT_GT(withDamage, 10);
  RecordProperty("damage_matches", withDamage);
}
