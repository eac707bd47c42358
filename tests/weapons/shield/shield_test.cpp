#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/combat/SwordDash.h"
#include "match/combat/WeaponKit.h"
#include "match/common/LayerMatrix.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/shield/ColorShield.h"
#include "weapons/shield/ShieldCont.h"
#include "weapons/shield/ShieldGrow.h"
#include "weapons/shield/ShieldLaunch.h"

using namespace game;

namespace {

// A shield held by a bare holder record, with no gravity: its hand, arms and body are free
// bodies that nothing but the shield moves.
struct ShieldRig {
  ShieldRig() {
    DataFolder::SetMemoryOnly();
    Prefs::ResetForTests();
    SaveFile::ResetForTests();
    engine = std::make_unique<Engine>();
    ApplyFighterLayerMatrix();
    Physics2D::SetGravity({0, 0});
    Scene& s = engine->scene();
    GameObject* holder = s.CreateGameObject("Holder");
    pd = holder->AddComponent<PlayerDirection>();
    pd->SetEnabled(false);  // the record only
    auto part = [&](const char* name, Vec2 at) {
      GameObject* go = s.CreateGameObject(name, holder->transform());
      go->tag = Tags::kLimb;
      go->SetLayer(Layers::kBody[0]);
      go->transform()->SetPosition(at);
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetMass(1);
      return rb;
    };
    pd->AvanceCorps = part("Pelvis", {-20, 0});
    pd->mainsR = {part("Hand1", {0, 0}), part("Hand2", {-22, 0})};
    pd->BrasR = {part("Arm1", {-24, 0}), part("Arm2", {-26, 0})};
    shield = WeaponKit::Give<ShieldCont>("Shield", pd, 0, WeaponSlot::FirstHand);
    if (!shield) return;
    rb = shield->Rb;
    grow = shield->GetComponent<ShieldGrow>();
    toss = shield->GetComponent<ShieldLaunch>();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }
  Rigidbody2D* hand() const { return pd->mainsR[0]; }
  Rigidbody2D* arm() const { return pd->BrasR[0]; }
  // The four bodies the growth holds still.
  std::array<Rigidbody2D*, 4> held() const { return {rb, hand(), arm(), pd->AvanceCorps}; }
  Vec2 Pos() const { return rb->position(); }

  std::unique_ptr<Engine> engine;
  PlayerDirection* pd = nullptr;
  ShieldCont* shield = nullptr;
  Rigidbody2D* rb = nullptr;
  ShieldGrow* grow = nullptr;
  ShieldLaunch* toss = nullptr;
};

constexpr float kStep = 0.02f;

}  // namespace

// The template: three powers (growth, throw, bash) with their data, the held mass of 0.1, a
// hinge at the centre and the bash trail.
TEST(ShieldTemplate, PowersDataAndHeldMass) {
  ShieldRig r;
  ASSERT_NE(r.shield, nullptr);
  EXPECT_TRUE(r.shield->TemplateComplete());
  ASSERT_EQ(r.shield->Abilities.size(), 3u);
  EXPECT_EQ(r.shield->Abilities[0], r.grow);
  EXPECT_EQ(r.shield->Abilities[1], r.toss);
  EXPECT_NE(dynamic_cast<SwordDash*>(r.shield->Abilities[2]), nullptr);
  EXPECT_FLOAT_EQ(r.rb->mass(), 0.1f);
  EXPECT_EQ(r.shield->hj->connectedBody(), r.hand());
  for (int n = 0; n < 3; ++n) EXPECT_GT(r.shield->weapData->CooldownAt(n), r.shield->weapData->ActiveDurationAt(n));
}

// Growth: swollen, drag 10000, the four bodies rotation-frozen; the charge moves the shield by
// aim x speedDash x step for 49 steps, then it holds; at the end it is back to size and drag 0
// and turns again. A growth shorter than 50 steps charges to its last step.
TEST(ShieldGrowth, ChargesFortyNineStepsThenHoldsAndEnds) {
  struct Case {
    int duration;
    int chargeSteps;
  };
  for (Case c : {Case{90, 49}, Case{30, 30}}) {
    SCOPED_TRACE(c.duration);
    ShieldRig r;
    ASSERT_NE(r.grow, nullptr);
    // Only the charge moves the shield here.
    r.shield->hj->SetEnabled(false);
    r.pd->dirPower = {0.6f, 0.8f};
    const Vec3 scale = r.shield->transform()->localScale();
    r.grow->activated(c.duration, r.pd, 0, 0);
    EXPECT_EQ(r.shield->transform()->localScale(), scale * r.grow->ExpandRatio);
    EXPECT_EQ(r.rb->drag(), 10000.f);
    for (Rigidbody2D* b : r.held()) {
      EXPECT_EQ(b->constraints(), RigidbodyConstraints2D::FreezeRotation) << b->gameObject()->name;
    }
    const Vec2 perStep = r.pd->dirPower * (r.grow->speedDash * kStep);
    for (int i = 1; i <= c.duration; ++i) {
      const Vec2 before = r.Pos();
      r.Step();
      const Vec2 moved = r.Pos() - before;
      const Vec2 want = i <= c.chargeSteps ? perStep : Vec2{};
      ASSERT_NEAR(moved.x, want.x, 1e-4f) << "step " << i;
      ASSERT_NEAR(moved.y, want.y, 1e-4f) << "step " << i;
      if (i < c.duration) {
        ASSERT_TRUE(r.grow->grown()) << "step " << i;
      }
    }
    EXPECT_FALSE(r.grow->enabled());
    EXPECT_FALSE(r.grow->grown());
    EXPECT_EQ(r.shield->transform()->localScale(), scale);
    EXPECT_EQ(r.rb->drag(), 0.f);
    for (Rigidbody2D* b : r.held()) {
      EXPECT_EQ(b->constraints(), RigidbodyConstraints2D::None) << b->gameObject()->name;
    }
  }
}

// The growth adds and takes back only the rotation freeze, and only where it added it: what
// held the bodies before it (a frozen position, a rotation already frozen) is still there after.
// Fired again while swollen it grows once and shrinks once.
TEST(ShieldGrowth, UndoesOnlyItsOwnFreezeAndGrowsOnce) {
  ShieldRig r;
  ASSERT_NE(r.grow, nullptr);
  r.arm()->SetConstraints(RigidbodyConstraints2D::FreezePosition);
  r.pd->AvanceCorps->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  const Vec3 scale = r.shield->transform()->localScale();
  r.grow->activated(40, r.pd, 0, 0);
  EXPECT_EQ(r.arm()->constraints(), RigidbodyConstraints2D::FreezeAll);
  r.Step(10);
  r.grow->activated(40, r.pd, 0, 0);
  EXPECT_EQ(r.shield->transform()->localScale(), scale * r.grow->ExpandRatio);
  r.Step(39);
  EXPECT_TRUE(r.grow->grown());
  r.Step();
  EXPECT_FALSE(r.grow->grown());
  EXPECT_EQ(r.shield->transform()->localScale(), scale);
  EXPECT_EQ(r.arm()->constraints(), RigidbodyConstraints2D::FreezePosition);
  EXPECT_EQ(r.pd->AvanceCorps->constraints(), RigidbodyConstraints2D::FreezeRotation);
  EXPECT_EQ(r.hand()->constraints(), RigidbodyConstraints2D::None);
  EXPECT_EQ(r.rb->constraints(), RigidbodyConstraints2D::None);
}

// The arm held still is the one on the holding side: the second arm for the second hand.
TEST(ShieldGrowth, ArmOfTheHoldingSide) {
  ShieldRig r;
  ASSERT_NE(r.grow, nullptr);
  r.grow->activated(20, r.pd, 0, 0);
  EXPECT_EQ(r.grow->Bras.get(), r.pd->BrasR[0]);
  EXPECT_FALSE(r.pd->BrasR[1]->freezeRotation());
  r.Step(20);
  r.shield->rbAttached = r.pd->mainsR[1];
  r.grow->activated(20, r.pd, 0, 0);
  EXPECT_EQ(r.grow->Bras.get(), r.pd->BrasR[1]);
  EXPECT_TRUE(r.pd->BrasR[1]->freezeRotation());
  EXPECT_FALSE(r.pd->BrasR[0]->freezeRotation());
}

// Throw: hinge off, impulse aim x speedLaunch, mass `newMass`, on the ability layer and
// teleportable; nothing draws it back during the first 49 steps, then (hand - shield) x 20
// does; near the hand (d² < 15) it is taken again, and when its time runs out far away it is
// snapped back: hinge on, weapon layer, mass 0.1, at the hand.
TEST(ShieldThrow, FliesFreeThenDrawnBackOrSnappedHome) {
  struct Case {
    const char* what;
    int duration;
    bool caught;  // taken near the hand before the time ran out
  };
  for (Case c : {Case{"caught", 400, true}, Case{"time out", 70, false}}) {
    SCOPED_TRACE(c.what);
    ShieldRig r;
    ASSERT_NE(r.toss, nullptr);
    r.pd->dirPower = {1, 0};
    const float held = r.rb->mass();
    r.toss->activated(c.duration, r.pd, 0, 0);
    EXPECT_FALSE(r.shield->hj->enabled());
    const Vec2 v0 = r.rb->velocity();
    EXPECT_NEAR(v0.x, r.toss->speedLaunch / held, 1e-3f);
    EXPECT_NEAR(v0.y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(r.rb->mass(), r.toss->newMass);
    EXPECT_EQ(r.shield->gameObject()->layer(), Layers::kWeaponAbility[0]);
    EXPECT_TRUE(r.toss->telep->enabled());
    for (int i = 1; i <= 49; ++i) {
      r.Step();
      ASSERT_NEAR(r.rb->velocity().x, v0.x, 1e-3f) << "step " << i;
    }
    // Step 50: drawn toward the hand with (hand - shield) x 20.
    const Vec2 toHand = r.hand()->position() - r.Pos();
    ASSERT_GT(toHand.sqrMagnitude(), 15.f);
    r.Step();
    const Vec2 dv = r.rb->velocity() - v0;
    EXPECT_NEAR(dv.x, toHand.x * 20 / r.toss->newMass * kStep, 0.02f);
    int steps = 50;
    while (r.toss->enabled() && steps < c.duration) {
      r.Step();
      ++steps;
    }
    EXPECT_FALSE(r.toss->enabled());
    EXPECT_EQ(steps < c.duration, c.caught) << steps;
    if (c.caught) {
      EXPECT_LT(r.toss->distance, 15.f);
    } else {
      EXPECT_GE(r.toss->distance, 15.f);
    }
    EXPECT_TRUE(r.shield->hj->enabled());
    EXPECT_FALSE(r.toss->telep->enabled());
    EXPECT_EQ(r.shield->gameObject()->layer(), Layers::kWeapon[0]);
    EXPECT_FLOAT_EQ(r.rb->mass(), 0.1f);
    // Put at the hand, where the hinge holds it again.
    EXPECT_LT((r.Pos() - r.hand()->position()).magnitude(), 0.1f);
  }
}

// The rim takes the colour of the team whose weapon layer the shield is on; any other layer
// leaves it as it was. Fastened for a team, the shield wears that team's colour.
TEST(ColorShield, TintByTheTeamWeaponLayer) {
  testsupport::WeaponDuel d({.prefabs = {"Shield", "Shield"}, .teams = {2, 1}, .spacing = 30.f});
  auto* tint = d.weaponAs<ShieldCont>(0)->GetComponent<ColorShield>();
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->sp->color, tint->colTeam->Colors[2]);
  EXPECT_EQ(d.weaponAs<ShieldCont>(1)->GetComponent<ColorShield>()->sp->color, tint->colTeam->Colors[1]);
  struct Case {
    int layer;
    int team;  // -1: unchanged
  };
  const Case cases[] = {{9, 0}, {12, 1}, {24, 2}, {25, 3}, {18, -1}, {27, -1}, {Layers::kNothing, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    const Color marker{0.123f, 0.5f, 0.5f, 1};
    tint->sp->color = marker;
    tint->gameObject()->SetLayer(c.layer);
    tint->SetEnabled(false);
    tint->SetEnabled(true);
    EXPECT_EQ(tint->sp->color, c.team < 0 ? marker : tint->colTeam->Colors[static_cast<size_t>(c.team)]);
  }
}

// Each release fires the drawn power's ability, paints the boss white and takes that power's
// cooldown; the cooldown's end shows the next draw's colour. All three come out.
TEST(ShieldCont, EachReleaseFiresTheDrawnPower) {
  testsupport::WeaponDuel d({.prefabs = {"Shield", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<ShieldCont>(0);
  ASSERT_NE(c, nullptr);
  d.Step(1);
  EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
  d.Step(110);
  std::set<int> fired;
  for (int round = 0; round < 30 && fired.size() < 3; ++round) {
    const int n = c->AbilityActive;
    testsupport::FighterWorld::SetStick(d.pd(0), {1, 0});
    d.Step(1);
    testsupport::FighterWorld::SetStick(d.pd(0), {});
    d.Step(1);
    EXPECT_TRUE(c->Abilities[static_cast<size_t>(n)]->enabled()) << n;
    EXPECT_EQ(c->sp->color, Color::white());
    EXPECT_EQ(c->TimeAbilityActiveMax, c->weapData->CooldownAt(n));
    fired.insert(n);
    d.Step(c->TimeAbilityActive);
    EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
    for (ABILITY_CLASS* a : c->Abilities) EXPECT_FALSE(a->enabled()) << "still running at the cooldown's end";
  }
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2}));
}
