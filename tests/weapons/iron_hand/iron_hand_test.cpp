#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/HeadlessMatch.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/effect_fixture.h"
#include "support/BotDuel.h"
#include "support/WeaponDuel.h"
#include "weapons/iron_hand/IronHandAbilities.h"
#include "weapons/iron_hand/IronHandCont.h"

using namespace game;

namespace {

// An iron hand loose at (0, 3), weightless and off its hinge, for a team-1 holder aiming up.
class IronHandWorld : public effecttest::EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    go = Instantiate("IronHand", Vec3{0, 3, 0}, 0);
    ASSERT_NE(go, nullptr);
    go->SetLayer(Layers::kWeapon[1]);
    go->GetComponent<HingeJoint2D>()->SetEnabled(false);  // an unconnected hinge pins it to the world
    body = go->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    powers = go->GetComponentInChildren<IronHandAbilities>();
    ASSERT_NE(powers, nullptr);
    holder = Fighter(1, -6);
    holder.pd->dirPower = Vec2{0, 1};
    Step(1);
  }
  Vec2 PowersAt() const { return powers->transform()->position().xy(); }

  GameObject* go = nullptr;
  Rigidbody2D* body = nullptr;
  IronHandAbilities* powers = nullptr;
  effecttest::MiniFighter holder;
};

}  // namespace

// The fire re-launches its shot from the palm, from rest and along the hand, on every step on
// which the time left is a multiple of 10 (the last, 0, included) while its flame shows; the
// hand is held turned to the aim for the first 15 steps, so the shots fly along the aim.
TEST_F(IronHandWorld, FireRelaunchesItsShotWhileTheFlameShows) {
  struct Case {
    const char* what;
    int duration;
    int hideFlameAfter;  // steps, or -1
    std::set<int> launchedAt;  // time left at each launch
  };
  const Case cases[] = {
      {"forty steps", 40, -1, {30, 20, 10, 0}},
      {"twenty-five steps", 25, -1, {20, 10, 0}},
      {"flame gone after 15", 40, 15, {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    body->SetRotation(0);
    body->SetAngularVelocity(0);
    Step(1);
    powers->activated(c.duration, holder.pd, kIronFire, 1);
    GameObject* flame = powers->flame(kIronFire);
    Rigidbody2D* shot = powers->shot(0);
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_EQ(flame->transform()->parent(), go->transform());
    EXPECT_EQ(shot->transform()->parent(), nullptr);
    EXPECT_EQ(shot->gameObject()->layer(), Layers::kWeaponAbility[1]);
    std::set<int> launched;
    for (int s = 1; s <= c.duration; ++s) {
      if (s == c.hideFlameAfter + 1) flame->SetActive(false);
      shot->SetVelocity({3, -7});  // a stray speed a launch must clear
      const Vec2 from = PowersAt();
      const float facing = powers->transform()->eulerZ();
      Step(1);
      if (s <= kIronHandPower.turnSteps) {
        EXPECT_NEAR(body->rotation(), 90.f, 0.5f) << "step " << s;
      }
      if (c.hideFlameAfter >= 0 && s > c.hideFlameAfter) {
        EXPECT_FALSE(shot->gameObject()->activeSelf()) << "step " << s;
      }
      if (powers->time % 10 != 0 || !flame->activeSelf()) continue;
      launched.insert(powers->time);
      // Placed at the palm with the hand's heading, from rest, then pushed along that heading.
      ASSERT_TRUE(shot->gameObject()->activeSelf());
      const Vec2 want = Vec2::Rotate({powers->fireSpeed / shot->mass(), 0}, facing);
      EXPECT_NEAR(shot->velocity().x, want.x, 1e-3f) << "step " << s;
      EXPECT_NEAR(shot->velocity().y, want.y, 1e-3f) << "step " << s;
      EXPECT_NEAR(shot->transform()->eulerZ(), facing, 1e-3f);
      EXPECT_LT((shot->position() - from).magnitude(), 1.f);
    }
    EXPECT_EQ(launched, c.launchedAt);
    EXPECT_EQ(powers->timeSteady, 0);
    EXPECT_FALSE(powers->enabled());
    Step(60);
    EXPECT_FALSE(flame->activeSelf()) << "ends by itself";
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "ends by itself";
  }
}

// The second flame pushes the holder's body by (0, -405 x the stick's y) on each step it shows:
// down for a stick pointing up, nothing for a level stick, nothing once the flame is gone.
TEST_F(IronHandWorld, PushFlameDrivesTheHolderAgainstTheStick) {
  // A free, weightless body stands for the holder's: its speed change is the force alone.
  GameObject* b = engine->scene().CreateGameObject("Body");
  b->SetLayer(Layers::kNothing);
  b->transform()->SetPosition(Vec3{40, 20, 0});
  auto* rb = b->AddComponent<Rigidbody2D>();
  rb->SetMass(2);
  rb->SetGravityScale(0);
  holder.pd->AvanceCorps = rb;
  struct Case {
    float stickY;
    bool flameShown;
  };
  const Case cases[] = {{1.f, true}, {-0.5f, true}, {0.f, true}, {0.8f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stickY);
    powers->activated(20, holder.pd, kIronPush, 1);
    GameObject* flame = powers->flame(kIronPush);
    ASSERT_NE(flame, nullptr);
    if (!c.flameShown) flame->SetActive(false);
    holder.pd->direction = Vec2{0.2f, c.stickY};
    rb->SetVelocity({});
    Step(1);
    const float want = c.flameShown ? -405.f * c.stickY * Time::fixedDeltaTime() / rb->mass() : 0.f;
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, want, 1e-3f);
    Step(25);
    EXPECT_FALSE(powers->enabled());
  }
}

// The laser leaves the palm along the aim; fired again while it flies it is brought back and
// the new push adds to the speed it kept. The effects are made once and reused.
TEST_F(IronHandWorld, LaserFliesAlongTheAimAndIsReused) {
  holder.pd->dirPower = Vec2{0.6f, 0.8f};
  powers->activated(10, holder.pd, kIronLaser, 1);
  Rigidbody2D* laser = powers->shot(1);
  ASSERT_NE(laser, nullptr);
  const Vec2 push = holder.pd->dirPower * (powers->laserSpeed / laser->mass());
  EXPECT_NEAR(laser->velocity().x, push.x, 1e-3f);
  EXPECT_NEAR(laser->velocity().y, push.y, 1e-3f);
  Step(5);
  const Vec2 kept = laser->velocity();
  powers->activated(10, holder.pd, kIronLaser, 1);
  EXPECT_EQ(powers->shot(1), laser);
  EXPECT_NEAR((laser->transform()->position().xy() - PowersAt()).magnitude(), 0, 1e-3f);
  EXPECT_NEAR(laser->velocity().x, kept.x + push.x, 1e-3f);
  EXPECT_NEAR(laser->velocity().y, kept.y + push.y, 1e-3f);
}

// The hand faces right only while the stick's x is above 0.05 and left below it, a stick at
// rest included; exactly 0.05 keeps the side. Skin, hinge anchor and indicator turn together.
TEST(IronHandCont, MirrorsToTheStickSide) {
  testsupport::WeaponDuel d({.prefabs = {"IronHand", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<IronHandCont>(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  ASSERT_GT(c->posYHj, 0);
  ASSERT_GT(c->posIndicY, 0);
  struct Case {
    float x;
    bool left;
  };
  // The start delay keeps the hand unarmed throughout.
  const Case cases[] = {{0.5f, false}, {0.05f, false}, {0.f, true},   {0.05f, true},  {0.051f, false},
                        {0.049f, true}, {-0.6f, true}, {0.3f, false}, {0.05f, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    const Vec2 stick{k.x, k.x == 0 ? 0 : std::sqrt(1 - k.x * k.x)};
    testsupport::FighterWorld::SetStick(d.pd(0), stick);
    d.pd(0)->direction = stick;  // exactly: the bound itself is a case
    d.Step(1);
    ASSERT_EQ(c->direction.x, k.x);
    const float side = k.left ? -1.f : 1.f;
    EXPECT_EQ(c->spSkin->flipX, k.left);
    EXPECT_FLOAT_EQ(c->hj->anchor().y, side * c->posYHj);
    EXPECT_FLOAT_EQ(c->sp->transform()->localPosition().y, side * c->posIndicY);
  }
}

// Seeded bot matches, iron hand against sword: the hand fires in every one, all three powers
// come out across them, fire shots leave in at least one, and whatever hurts the sword's
// holder is credited to the hand's.
TEST(IronHandMatch, FiresEveryPowerAndItsHitsAreCredited) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0, fireShots = 0;
  std::set<int> fired;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kIronHand, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<IronHandCont>(true);
    ASSERT_NE(c, nullptr);
    auto* powers = dynamic_cast<IronHandAbilities*>(c->Abilities[0]);
    ASSERT_NE(powers, nullptr);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    while (m.Step()) {
      if (!powers->enabled()) continue;
      fired.insert(powers->numAb);
      Rigidbody2D* s = powers->shot(0);
      if (powers->numAb == kIronFire && s && s->gameObject()->activeSelf() && powers->time % 10 == 0) ++fireShots;
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kIronHand);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2}));
  EXPECT_GT(fireShots, 0);
}
