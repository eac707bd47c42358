#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/RefereeLink.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/effect_fixture.h"
#include "match/flow/StickmanManag.h"
#include "support/WeaponDuel.h"
#include "weapons/gauntlet/GauntletCont.h"
#include "weapons/gauntlet/GauntletPower.h"

using namespace game;

namespace {

// A gauntlet standing upright at the origin, knuckles up, held still, for a team-1 holder.
class GauntletWorld : public effecttest::EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    go = Instantiate("Gauntlet", Vec3{0, 3, 0}, 0);
    ASSERT_NE(go, nullptr);
    go->SetLayer(Layers::kWeapon[1]);
    body = go->GetComponent<Rigidbody2D>();
    body->SetBodyType(BodyType::Kinematic);
    power = go->GetComponent<GauntletPower>();
    ASSERT_NE(power, nullptr);
    holder = Fighter(1, -6);
    holder.pd->dirPower = Vec2{0.6f, 0.8f};
  }
  Vec2 Spawn() const { return power->SpawnPoint->position().xy(); }

  GameObject* go = nullptr;
  Rigidbody2D* body = nullptr;
  GauntletPower* power = nullptr;
  effecttest::MiniFighter holder;
};

}  // namespace

// Each power shows its own object, in its place, on the holder's side; firing it again moves
// and shows that same object again.
TEST_F(GauntletWorld, EachPowerShowsItsObjectWhereItBelongs) {
  power->Recoil = false;
  const Vec2 aim = holder.pd->dirPower;
  struct Case {
    int power;
    bool onFist;  // at (0, 1.3) on the fist, else set down at the spawn point
    float speed;  // impulse factor against the aim; 0 for the still ones
  };
  const Case cases[] = {
      {kField, true, 0}, {kShot, false, power->SpeedBullet}, {kSetDownA, false, 0},
      {kSetDownB, false, 0}, {kRay, false, power->SpeedRay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    GameObject* first = nullptr;
    for (int round = 0; round < 2; ++round) {
      // The second round fires with the gauntlet moved elsewhere.
      body->SetPosition(Vec2{round * 4.f, 3});
      Step(1);
      power->activated(5, holder.pd, c.power, 1);
      GameObject* obj = power->ObjectOf(c.power);
      ASSERT_NE(obj, nullptr);
      if (round == 0) first = obj;
      EXPECT_EQ(obj, first);
      EXPECT_TRUE(obj->activeSelf());
      EXPECT_EQ(obj->transform()->parent(), go->transform());
      EXPECT_EQ(obj->layer(), Layers::kWeaponAbility[1]);
      if (c.onFist) {
        EXPECT_NEAR(obj->transform()->localPosition().x, 0, 1e-4f);
        EXPECT_NEAR(obj->transform()->localPosition().y, 1.3f, 1e-4f);
      } else {
        EXPECT_NEAR(obj->transform()->position().x, Spawn().x, 1e-4f);
        EXPECT_NEAR(obj->transform()->position().y, Spawn().y, 1e-4f);
      }
      if (c.speed > 0) {
        auto* rb = obj->GetComponent<Rigidbody2D>();
        ASSERT_NE(rb, nullptr);
        const Vec2 want = aim * (-c.speed / rb->mass());
        EXPECT_NEAR(rb->velocity().x, want.x, 1e-3f);
        EXPECT_NEAR(rb->velocity().y, want.y, 1e-3f);
      }
    }
    Step(6);
    EXPECT_FALSE(power->enabled());
  }
  // Every power object ends by itself.
  Step(200);
  for (int n = 0; n < kGauntletPower.powers; ++n) EXPECT_FALSE(power->ObjectOf(n)->activeSelf()) << n;
}

TEST_F(GauntletWorld, RecoilMovesTheGauntletAlongTheAim) {
  // Loose: not hinged to a hand (an unconnected hinge would pin it to the world).
  go->GetComponent<HingeJoint2D>()->SetEnabled(false);
  body->SetBodyType(BodyType::Dynamic);
  body->SetGravityScale(0);
  ASSERT_TRUE(power->Recoil);
  Step(1);
  const Vec2 before = body->position();
  power->activated(5, holder.pd, kShot, 1);
  Step(1);
  const Vec2 want = before + holder.pd->dirPower * (power->recoilForce * Time::fixedDeltaTime());
  EXPECT_NEAR(body->position().x, want.x, 1e-3f);
  EXPECT_NEAR(body->position().y, want.y, 1e-3f);
}

TEST(GauntletCont, FirstReleaseFiresTheSceneStartDrawAndTheSkinFacesTheAim) {
  testsupport::WeaponDuel d({.prefabs = {"Gauntlet", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<GauntletCont>(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  auto* power = dynamic_cast<GauntletPower*>(c->Abilities[0]);
  ASSERT_NE(power, nullptr);
  d.Step(1);
  const int drawn = c->AbilityActive;
  EXPECT_EQ(c->sp->color, kGauntletRoll.palette[static_cast<size_t>(drawn)]);

  // The skin turns past ±0.1 of the stick's x and keeps its facing in between (the start delay
  // keeps it unarmed).
  struct Face {
    float x;
    bool mirrored;
  };
  const Face faces[] = {{0.5f, false}, {-0.05f, false}, {-0.3f, true}, {0.05f, true}, {0.1f, true}, {0.11f, false}};
  for (const Face& f : faces) {
    SCOPED_TRACE(f.x);
    testsupport::FighterWorld::SetStick(d.pd(0), {f.x, std::sqrt(1 - f.x * f.x)});
    d.Step(1);
    ASSERT_NEAR(c->direction.x, f.x, 1e-4f);
    EXPECT_EQ(c->spSkin->flipX, f.mirrored);
  }
  testsupport::FighterWorld::SetStick(d.pd(0), {});
  d.Step(120);
  // Nothing drawn since the scene started: the first release fires that power.
  EXPECT_EQ(c->AbilityActive, drawn);
  for (int round = 0; round < 3; ++round) {
    const int ready = c->AbilityActive;
    testsupport::FighterWorld::SetStick(d.pd(0), {1, 0});
    d.Step(1);
    testsupport::FighterWorld::SetStick(d.pd(0), {});
    d.Step(1);
    EXPECT_TRUE(power->enabled());
    EXPECT_EQ(power->numAb, ready);
    EXPECT_EQ(c->AbilityActive, ready);
    EXPECT_EQ(c->sp->color, Color::white());
    EXPECT_EQ(c->TimeAbilityActiveMax, c->weapData->CooldownAt(0));
    d.Step(c->TimeAbilityActive);
    EXPECT_EQ(c->sp->color, kGauntletRoll.palette[static_cast<size_t>(c->AbilityActive)]);
  }
}

// Seeded bot matches, gauntlet against sword: the gauntlet fires in every one, all five powers
// come out across them, and whatever hurts the sword's holder is credited to the gauntlet's.
TEST(GauntletMatch, FiresEveryPowerAndItsHitsAreCredited) {
  struct Credit {
    const PlayerDirection* striker;
    const CharHP* victim;
  };
  static std::vector<Credit> credits;
  struct Listen {
    Listen() {
      RefereeLink::countDamage = +[](const PlayerDirection* s, const CharHP* v, float dmg) {
        credits.push_back({s, v});
        StickmanManag::CountDamage(s, v, dmg);
      };
    }
    ~Listen() { RefereeLink::countDamage = &StickmanManag::CountDamage; }
  } listen;
  constexpr int kMatches = 20;
  int hurt = 0;
  std::set<int> fired;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.clear();
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kGauntlet, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<GauntletCont>(true);
    ASSERT_NE(c, nullptr);
    auto* power = dynamic_cast<GauntletPower*>(c->Abilities[0]);
    ASSERT_NE(power, nullptr);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    const CharHP* own = holder->CharData;
    while (m.Step()) {
      if (power->enabled()) fired.insert(power->numAb);
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kGauntlet);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    for (const Credit& cr : credits) {
      if (cr.victim != own) {
        EXPECT_EQ(cr.striker, holder);
      }
    }
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2, 3, 4}));
}
