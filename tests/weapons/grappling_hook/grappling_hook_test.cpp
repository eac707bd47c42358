#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/endgame.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/grappling_hook/GrappinCont.h"
#include "weapons/grappling_hook/GrappinShot.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// A contact of the hook with the collider `with`, as the physics delivers it.
void Touch(GrappinShot* shot, Collider2D* with) {
  Collision2D c;
  c.collider = with;
  c.rigidbody = with->attachedRigidbody();
  c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : with->gameObject();
  c.contacts.push_back({shot->rbShotGrappin->position(), {0, 1}, 0});
  shot->OnCollisionEnter2D(c);
}

// A still box far from everything, on `layer` with `tag`.
Collider2D* Thing(const char* tag, int layer, bool deadly = false) {
  GameObject* go = Engine::Get().scene().CreateGameObject(tag);
  go->tag = tag;
  go->SetLayer(layer);
  go->transform()->SetPosition(Vec3{0, -50, 0});
  if (deadly) go->AddComponent<endgame>();
  return go->AddComponent<BoxCollider2D>();
}

// One hook fighter (team `team`) against a far foe of team `foeTeam` holding a sword.
struct HookDuel : testsupport::WeaponDuel {
  explicit HookDuel(int team = 0, int foeTeam = 1)
      : WeaponDuel({.prefabs = {"GrapplingHook", "Sword"}, .teams = {team, foeTeam}, .spacing = 30.f}) {
    hook = weaponAs<GrappinCont>(0);
    shot = hook->LaunchGrappin;
  }
  Rigidbody2D* hand() const { return pd(0)->mainsR[0]; }
  // Fires along `aim` once the weapon is ready: push one step, release on the next.
  void Fire(Vec2 aim) {
    hook->TimeAbilityActive = 0;
    FighterWorld::SetStick(pd(0), aim);
    Step();
    FighterWorld::SetStick(pd(0), {});
    Step();
  }
  bool Stowed() const {
    return shot->isGrab && !shot->Contact && !shot->BGrabReturn && shot->timeGrab == -2 && shot->colGrabStatic->enabled() &&
           !shot->colGrabShoot->enabled() && !shot->filDuGrappin->enabled();
  }

  GrappinCont* hook = nullptr;
  GrappinShot* shot = nullptr;
};

// A hook not fastened to a fighter: the launcher and a free hand float where they are put,
// out of gravity, so the hand's pull and the hook's way home can be measured exactly.
struct LooseHook {
  LooseHook() {
    Physics2D::SetGravity({0, 0});
    holder = engine.scene().CreateGameObject("holder")->AddComponent<PlayerDirection>();
    holder->SetEnabled(false);
    hand = engine.scene().CreateGameObject("hand")->AddComponent<Rigidbody2D>();
    hand->transform()->SetPosition(Vec3{0, 20, 0});
    GameObject* w = Instantiate("GrapplingHook", Vec3{0, 20, 0});
    hook = w->GetComponent<GrappinCont>();
    hook->InitWeapon(hand, 0, holder, 0, 0);
    hook->fj->SetEnabled(false);  // the launcher stays where it is put
    shot = hook->LaunchGrappin;
    engine.StepOnce();
    holder->dirPower = {1, 0};
    shot->activated(60, holder, 0, 0);
  }
  // Launcher tip at `base`, hand at `at`, hook holding at `hookAt`; all at rest.
  void Place(Vec2 base, Vec2 at, Vec2 hookAt) {
    for (Rigidbody2D* rb : {hook->Rb, hand, shot->rbShotGrappin}) rb->SetVelocity({});
    const Vec2 tipOffset = Vec2(shot->BaseGrappin->position()) - hook->Rb->position();
    hook->Rb->SetPosition(base - tipOffset);
    hand->SetPosition(at);
    shot->rbShotGrappin->SetPosition(hookAt);
    for (Rigidbody2D* rb : {hook->Rb, hand, shot->rbShotGrappin}) rb->transform()->SetPosition(Vec3{rb->position().x, rb->position().y, 0});
  }
  eng::Engine engine;
  PlayerDirection* holder = nullptr;
  Rigidbody2D* hand = nullptr;
  GrappinCont* hook = nullptr;
  GrappinShot* shot = nullptr;
};

}  // namespace

TEST(GrapplingHookSetUp, WeldedLetDownAndTheHookOutOfTheLauncher) {
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    HookDuel d(team);
    GrappinCont* h = d.hook;
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->transform()->position().y, d.hand()->position().y - 3.25f, 1e-4f);
    EXPECT_EQ(h->fj->connectedBody(), d.hand());
    EXPECT_EQ(h->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(d.shot->colGrabStatic->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(h->Rb->constraints(), RigidbodyConstraints2D::None);
    EXPECT_EQ(d.shot->transform()->parent(), d.pd(0)->transform());
    EXPECT_FALSE(d.shot->gameObject()->activeSelf());
    EXPECT_TRUE(d.shot->isGrab);
    for (CollisionWeapon* c : h->colWeap) EXPECT_EQ(c->PlayerBout2, d.pd(0));
    d.Step(60);
    EXPECT_LT((h->Rb->position() - d.hand()->position()).magnitude(), 0.3f);
  }
}

TEST(GrapplingHookShot, FiresOnlyWhenStowedAndStowsAfterSixtyStepsInTheAir) {
  for (int team : {0, 3}) {
    SCOPED_TRACE(team);
    HookDuel d(team);
    GrappinShot* s = d.shot;
    d.Step(100);
    const Vec2 aim{0, 1};
    d.Fire(aim);
    ASSERT_TRUE(s->gameObject()->activeSelf());
    EXPECT_TRUE(s->enabled());
    EXPECT_FALSE(s->isGrab);
    EXPECT_EQ(s->timeGrab, 60);
    EXPECT_EQ(s->gameObject()->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
    EXPECT_FALSE(s->colGrabStatic->enabled());
    EXPECT_TRUE(s->colGrabShoot->enabled());
    EXPECT_TRUE(s->filDuGrappin->enabled());
    d.Step();
    EXPECT_GT(Vec2::Dot(s->rbShotGrappin->velocity(), aim), 20.f);
    EXPECT_NEAR(std::fmod(s->transform()->eulerZ(), 360.f), 0.f, 1e-3f);  // tip along the aim
    // The rope runs from the hook to the launcher's end.
    d.Step();
    EXPECT_NEAR(s->filDuGrappin->GetPosition(0).y, s->transform()->position().y, 1e-3f);
    EXPECT_NEAR(s->filDuGrappin->GetPosition(1).y, s->BaseGrappin->position().y, 1e-3f);
    EXPECT_FLOAT_EQ(s->filDuGrappin->GetPosition(0).z, -2.f);
    // A release while it is out plays the sound and does nothing else.
    auto* ear = d.world.engine().scene().CreateGameObject("ear")->AddComponent<AudioSource>();
    s->source = ear;
    const Vec2 v = s->rbShotGrappin->velocity();
    const int left = s->timeGrab;
    d.Fire({1, 0});
    EXPECT_TRUE(ear->isPlaying());
    EXPECT_EQ(s->timeGrab, left - 2);
    EXPECT_NEAR(s->rbShotGrappin->velocity().x, v.x, 0.5f);
    // Nothing held: stowed on the 60th step of its flight, the cooldown over.
    int stowed = 4;  // steps since the shot
    while (!d.Stowed() && stowed < 100) {
      d.Step();
      ++stowed;
    }
    EXPECT_EQ(stowed, 60);
    EXPECT_LE(d.hook->TimeAbilityActive, 0);
    EXPECT_FALSE(s->spGrabShoot->enabled());
    EXPECT_TRUE(s->spGrabStatic->enabled());
    EXPECT_EQ(s->rbShotGrappin->constraints(), RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(s->gameObject()->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
  }
}

TEST(GrapplingHookContact, HoldsOnWhatItMayAndStowsOnLava) {
  struct Case {
    const char* what;
    bool holds;
    bool stowed;
    int returnAfter;  // steps before it is drawn home when it holds
  };
  const Case cases[] = {
      {"ground", true, false, 30},     {"wall", true, false, 30},       {"movable", true, false, 30},
      {"weapon", true, false, 10},     {"fighter 1", true, false, 30},  {"fighter 2", true, false, 30},
      {"bare terrain", false, false, 0}, {"deadly ground", false, false, 0},
      {"lava", false, true, 0},        {"hazard", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    HookDuel d(0, what == "fighter 2" ? 2 : 1);
    d.Step(100);
    d.Fire({0, 1});
    Collider2D* with = nullptr;
    if (what == "ground") with = Thing(Tags::kGround, Layers::kGround);
    if (what == "wall") with = Thing(Tags::kWall, Layers::kGround);
    if (what == "movable") with = Thing(Tags::kMovable, Layers::kLooseBlocks);
    if (what == "weapon") with = d.weapon[1]->GetComponent<Collider2D>();
    if (what.rfind("fighter", 0) == 0) with = d.pd(1)->tete->GetComponent<Collider2D>();
    if (what == "bare terrain") with = Thing("Untagged", Layers::kGround);
    if (what == "deadly ground") with = Thing(Tags::kGround, Layers::kGround, true);
    if (what == "lava") with = Thing(Tags::kGround, Layers::kLava);
    if (what == "hazard") with = Thing(Tags::kHazard, Layers::kGround);
    ASSERT_NE(with, nullptr);
    d.hook->TimeAbilityActive = 50;
    Touch(d.shot, with);
    EXPECT_EQ(d.shot->Contact, c.holds);
    EXPECT_EQ(d.Stowed(), c.stowed);
    if (c.stowed) EXPECT_EQ(d.hook->TimeAbilityActive, 0);
    if (!c.holds) continue;
    EXPECT_EQ(d.shot->timeGrab, -2);  // the flight's stow is off
    EXPECT_EQ(d.shot->timeReturnGrab, c.returnAfter);
    EXPECT_EQ(d.shot->gameObject()->layer(), Layers::kWeapon[0]);
    EXPECT_FLOAT_EQ(d.shot->rbShotGrappin->gravityScale(), 0.f);
    // A second contact while it holds changes nothing.
    Touch(d.shot, Thing(Tags::kWall, Layers::kGround));
    EXPECT_EQ(d.shot->timeReturnGrab, c.returnAfter);
  }
}

TEST(GrapplingHookHold, DrawsTheHandThenTheHookHomeAndStowsWhereTheyMeet) {
  struct Case {
    float gap;       // launcher end to hook, units
    float handStep;  // units the hand moves toward the hook in the step
    bool stowed;     // in that same step
  };
  // speed x clamp(d², 1, 3) x step, with speed 6: d² 0.25 -> 1, 2.25 -> 2.25, 9 -> 3 (capped).
  const Case cases[] = {{0.5f, 6 * 1 * 0.02f, true}, {1.5f, 6 * 2.25f * 0.02f, true}, {3.f, 6 * 3 * 0.02f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    LooseHook l;
    const Vec2 hookAt{10, 30};
    l.Place(hookAt - Vec2{c.gap, 0}, Vec2{10, 20}, hookAt);
    Touch(l.shot, Thing(Tags::kGround, Layers::kGround));
    l.hook->TimeAbilityActive = 50;
    ASSERT_TRUE(l.shot->Contact);
    l.engine.StepOnce();
    EXPECT_NEAR(l.hand->position().y, 20 + c.handStep, 1e-3f);
    EXPECT_NEAR(l.hand->position().x, 10, 1e-3f);
    EXPECT_EQ(l.shot->isGrab, c.stowed);
    EXPECT_EQ(l.hook->TimeAbilityActive <= 0, c.stowed);
  }
  // Held far off: the hook itself starts home on the 30th step, by clamp(d², 1, 2) of the way
  // to the hand per second.
  LooseHook l;
  l.Place({0, 20}, {40, 20}, {0, 20 + 10});
  l.shot->rbShotGrappin->SetPosition({0, 30});
  Touch(l.shot, Thing(Tags::kGround, Layers::kGround));
  for (int step = 1; step <= 30; ++step) {
    l.hook->Rb->SetPosition(l.hook->Rb->position());  // the launcher floats still
    l.engine.StepOnce();
    EXPECT_EQ(l.shot->BGrabReturn, step >= 30) << step;
  }
  const Vec2 before = l.shot->rbShotGrappin->position();
  const Vec2 handAt = l.hand->position();
  l.engine.StepOnce();
  const Vec2 moved = l.shot->rbShotGrappin->position() - before;
  EXPECT_NEAR(moved.x, (handAt.x - before.x) * 2 * 0.02f, 0.02f);
}
