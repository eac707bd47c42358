#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/scythe/ScytheCont.h"
#include "weapons/scythe/ScytheReap.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// A scythe in a free hand of a bare holder record: only the stick (and gravity) can act on it.
struct ScytheRig {
  ScytheRig() {
    DataFolder::SetMemoryOnly();
    Prefs::ResetForTests();
    SaveFile::ResetForTests();
    engine = std::make_unique<Engine>();
    Scene& s = engine->scene();
    ApplyFighterLayerMatrix();
    GameObject* holder = s.CreateGameObject("Holder");
    pd = holder->AddComponent<PlayerDirection>();
    pd->SetEnabled(false);  // the record only: the stick moves no hand by itself
    GameObject* hand = s.CreateGameObject("Hand", holder->transform());
    hand->tag = Tags::kSmallLimb;
    hand->SetLayer(Layers::kBody[0]);
    hand->transform()->SetPosition(Vec3{0, 5, 0});
    hand->AddComponent<Rigidbody2D>()->SetMass(0.2f);
    pd->mainsR = {hand->GetComponent<Rigidbody2D>()};
    scythe = WeaponKit::Give<ScytheCont>("Scythe", pd, 0, WeaponSlot::FirstHand);
    if (scythe) rb = scythe->GetComponent<Rigidbody2D>();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }
  std::unique_ptr<Engine> engine;
  PlayerDirection* pd = nullptr;
  ScytheCont* scythe = nullptr;
  Rigidbody2D* rb = nullptr;
};

struct Pose {
  Vec2 position, velocity;
  float rotation, spin;
};

// Where the scythe is after 40 steps of stick `aim` in the rig.
Pose PoseAfter(Vec2 aim) {
  ScytheRig r;
  if (!r.rb) return {};
  r.pd->direction = aim;
  r.Step(40);
  return {r.rb->position(), r.rb->velocity(), r.rb->rotation(), r.rb->angularVelocity()};
}

}  // namespace

TEST(ScytheSetUp, LayersDetectorAndRestPositions) {
  WeaponDuel d({.prefabs = {"Scythe", "Scythe"}, .teams = {0, 2}});
  d.Step();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* s = d.weaponAs<ScytheCont>(i);
    ASSERT_NE(s, nullptr);
    const int layer = Layers::kWeapon[static_cast<size_t>(d.team[i])];
    EXPECT_EQ(s->gameObject()->layer(), layer);
    // The blade carries the detector and its collider: it goes on the same layer.
    EXPECT_EQ(s->sp->gameObject()->layer(), layer);
    ASSERT_EQ(s->colWeap.size(), 1u);
    EXPECT_EQ(s->colWeap[0]->gameObject(), s->sp->gameObject());
    EXPECT_EQ(s->colWeap[0]->teamEffect, d.team[i]);
    EXPECT_EQ(s->colWeap[0]->PlayerBout2, d.pd(i));
    EXPECT_EQ(s->posXHj, s->hj->anchor().x);
    EXPECT_GT(s->posSp, 0);
    EXPECT_EQ(s->sp->color, s->weapData->col[0]);
    EXPECT_NE(s->GetComponent<ScytheReturn>(), nullptr);
    EXPECT_EQ(s->maniement, 0);
  }
}

TEST(ScytheSetUp, TheStickPushesOnlyTheArm) {
  // With the hand left alone, a stick held up (x = 0: no mirroring) changes nothing at all.
  const Pose still = PoseAfter({0, 0});
  const Pose pushed = PoseAfter({0, 1});
  EXPECT_EQ(pushed.position, still.position);
  EXPECT_EQ(pushed.velocity, still.velocity);
  EXPECT_EQ(pushed.rotation, still.rotation);
  EXPECT_EQ(pushed.spin, still.spin);
  // On a fighter the stick moves the arm, and the arm the scythe.
  std::array<Vec2, 2> moved{};
  for (int run = 0; run < 2; ++run) {
    WeaponDuel d({.prefabs = {"Scythe", ""}});
    auto* rb = d.weapon[0]->GetComponent<Rigidbody2D>();
    d.Step(30);
    const Vec2 from = rb->position();
    for (int i = 0; i < 30; ++i) {
      FighterWorld::SetStick(d.pd(0), run == 0 ? Vec2{} : Vec2{0, 1});
      d.Step();
    }
    moved[static_cast<size_t>(run)] = rb->position() - from;
  }
  EXPECT_GT(moved[1].magnitude(), moved[0].magnitude() + 0.5f);
}

TEST(ScytheMirror, BySignOfTheAimKeptAtZero) {
  ScytheRig r;
  ASSERT_NE(r.scythe, nullptr);
  ScytheCont* s = r.scythe;
  s->posXHj = 0.1f;  // a hold off the handle's centre line
  const Vec3 blade0 = s->sp->transform()->localPosition();
  const Vec3 handle0 = s->spManche->transform()->localPosition();
  const float anchorY = s->hj->anchor().y;
  struct Case {
    Vec2 aim;
    float side;  // +1 right-hand pose, -1 left-hand pose
  };
  const Case cases[] = {
      {{1, 0}, 1},  {{0, 1}, 1},     // zero x keeps the right-hand pose
      {{-0.3f, 0.9f}, -1}, {{0, -1}, -1},  // ...and the left-hand one
      {{0.01f, -1}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.aim.x << "," << k.aim.y);
    r.pd->direction = k.aim;
    r.Step();
    EXPECT_FLOAT_EQ(s->hj->anchor().x, k.side * 0.1f);
    EXPECT_EQ(s->hj->anchor().y, anchorY);
    EXPECT_EQ(s->sp->transform()->localPosition(), (Vec3{k.side * s->posSp, blade0.y, blade0.z}));
    EXPECT_EQ(s->spManche->transform()->localPosition(), (Vec3{k.side * s->posspIndic, handle0.y, handle0.z}));
    EXPECT_EQ(s->sp->flipY, k.side > 0);
    EXPECT_EQ(s->spManche->flipX, k.side < 0);
  }
}

TEST(ScytheMirror, AFlipOnTheCentreLineKeepsTheHingesRest) {
  // The template holds the scythe on the handle's centre line: mirroring leaves the anchor in
  // place and the hinge (with the rest angle its limits count from) is not remade.
  ScytheRig r;
  ASSERT_NE(r.scythe, nullptr);
  r.Step(5);
  const float rest = r.scythe->hj->referenceAngle();
  r.rb->SetAngularVelocity(300);
  for (Vec2 aim : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{-1, 0}}) {
    r.pd->direction = aim;
    r.Step(3);
  }
  EXPECT_EQ(r.scythe->hj->referenceAngle(), rest);
}

TEST(ScytheReap, SweepAlongTheBladeForItsRunningTime) {
  WeaponDuel d({.prefabs = {"Scythe", ""}, .teams = {2, 1}});
  auto* s = d.weaponAs<ScytheCont>(0);
  ASSERT_NE(s, nullptr);
  auto* reap = s->GetComponent<ScytheReap>();
  PlayerDirection* pd = d.pd(0);
  const int T = s->weapData->ActiveDuration[0];
  d.Step(100);
  struct Case {
    Vec2 aim;
    float side;
  };
  for (const Case& k : {Case{{1, 0}, 1}, Case{{-1, 0}, -1}}) {
    SCOPED_TRACE(k.side);
    d.Step(s->TimeAbilityActive + 1);  // ready again
    FighterWorld::SetStick(pd, k.aim);
    d.Step();
    FighterWorld::SetStick(pd, {});
    d.Step();
    ASSERT_TRUE(reap->enabled());
    EXPECT_EQ(s->sp->color, (Color{0.8f, 0.8f, 0.8f, 1}));
    GameObject* sweep = reap->sweep.get();
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(sweep->activeSelf());
    EXPECT_EQ(sweep->transform()->parent(), s->transform());
    // Bound to the holder's side and credited to it.
    EXPECT_EQ(Effect::OwnerOf(sweep), pd);
    EXPECT_EQ(sweep->layer(), Layers::kWeaponAbility[2]);
    // On the blade's side (already on its way along it), its up axis along the blade.
    EXPECT_NEAR(sweep->transform()->localPosition().x * k.side, s->posSp, 0.5f);
    EXPECT_FLOAT_EQ(sweep->transform()->localEulerZ(), k.side > 0 ? 270.f : 90.f);
    // The blade is swung round towards the aim: clockwise for the right.
    d.Step();
    EXPECT_LT(s->GetComponent<Rigidbody2D>()->angularVelocity() * k.side, -100.f);
    // It ends on time and takes the streak with it.
    d.Step(T - 2);
    EXPECT_TRUE(reap->enabled());
    EXPECT_TRUE(sweep->activeSelf());
    d.Step();
    EXPECT_FALSE(reap->enabled());
    EXPECT_FALSE(sweep->activeSelf());
  }
}
