#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/staff/StaffAbility.h"
#include "weapons/staff/StaffCont.h"

using namespace game;

namespace {

// A staff held by a bare holder record: two free hands and free torso and head bodies, all
// weightless, high above a floor. Nothing but the staff moves them.
struct StaffRig {
  explicit StaffRig(int team = 0) {
    DataFolder::SetMemoryOnly();
    Prefs::ResetForTests();
    SaveFile::ResetForTests();
    engine = std::make_unique<Engine>();
    AudioSystem::Get().nullBackend()->recording = true;  // the contact sounds are counted
    Scene& s = engine->scene();
    ApplyFighterLayerMatrix();
    floor = s.CreateGameObject("Floor");
    floor->tag = Tags::kGround;
    floor->SetLayer(Layers::kGround);
    floor->transform()->SetPosition(Vec3{0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({100, 1});
    GameObject* holder = s.CreateGameObject("Holder");
    pd = holder->AddComponent<PlayerDirection>();
    pd->SetEnabled(false);  // the record only: the stick moves no hand by itself
    pd->Team = team;
    auto part = [&](const char* name, const char* tag, Vec2 at) {
      GameObject* go = s.CreateGameObject(name, holder->transform());
      go->tag = tag;
      go->SetLayer(Layers::kBody[static_cast<size_t>(team)]);
      go->transform()->SetPosition(at);
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetMass(1);
      rb->SetGravityScale(0);
      return rb;
    };
    pd->rb2 = part("Chest", Tags::kLimb, {-3, 8});
    pd->AvanceCorps = part("Pelvis", Tags::kLimb, {-3, 7});
    pd->tete = part("Head", Tags::kHead, {-3, 9});
    pd->mainsR = {part("Hand1", Tags::kSmallLimb, {0, 6}), part("Hand2", Tags::kSmallLimb, {-0.45f, 6})};
    staff = WeaponKit::Give<StaffCont>("Staff", pd, team, WeaponSlot::FirstHand);
    if (!staff) return;
    staff->rb->SetGravityScale(0);
    grow = staff->GetComponent<StaffAbility>();
    hit = staff->colWeap[0];
    speaker = s.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    grow->source = speaker;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }
  float length() const { return staff->transform()->localScale().x; }
  float anchorX() const { return staff->hj1->anchor().x; }
  std::array<float, 5> values() const {
    return {hit->DAMAGE, hit->chocpowerMember, hit->chocpowerSmallMember, hit->chocpowerTete, hit->chocpowerWeapon};
  }
  // A contact of `other` on the staff at `points`, as the physics delivers it each step.
  void Touch(GameObject* other, std::vector<Vec2> points) {
    Collision2D c;
    c.collider = other->GetComponent<Collider2D>();
    c.rigidbody = other->GetComponent<Rigidbody2D>();
    c.gameObject = other;
    for (Vec2 p : points) c.contacts.push_back({p, {0, 1}, 0});
    grow->OnCollisionStay2D(c);
  }
  // Clips the rig's speaker has started.
  int ContactSounds() const {
    int n = 0;
    for (const auto& r : AudioSystem::Get().nullBackend()->history())
      for (const AudioClip* c : grow->Contact)
        if (c && r.clip == c->name) ++n;
    return n;
  }

  std::unique_ptr<Engine> engine;
  GameObject* floor = nullptr;
  PlayerDirection* pd = nullptr;
  StaffCont* staff = nullptr;
  StaffAbility* grow = nullptr;
  CollisionWeapon* hit = nullptr;
  AudioSource* speaker = nullptr;
};

// Sum of anchor moves over n uninterrupted steps: elarge / 700 with elarge 0, 0.1, 0.2, ...
float AnchorTravel(int n) { return 0.1f / 700.f * static_cast<float>(n * (n - 1) / 2); }

}  // namespace

TEST(StaffSetUp, BothHandsHingesLayerAndRefusal) {
  {
  testsupport::WeaponDuel d({.prefabs = {"Staff", "Staff"}, .teams = {0, 2}});
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* s = d.weaponAs<StaffCont>(i);
    ASSERT_NE(s, nullptr);
    PlayerDirection* pd = d.pd(i);
    EXPECT_TRUE(pd->main1eq && pd->main2eq);
    EXPECT_EQ(s->hj1->connectedBody(), pd->mainsR[0]);
    EXPECT_EQ(s->hj2->connectedBody(), pd->mainsR[1]);
    EXPECT_EQ(s->main1.get(), pd->mainsR[0]);
    EXPECT_EQ(s->main2.get(), pd->mainsR[1]);
    EXPECT_EQ(s->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(d.team[i])]);
    EXPECT_EQ(s->sp->color, s->weapData->col[0]);
  }
  }
  // A staff for a fighter that already holds anything in either hand goes, and takes nothing.
  for (WeaponSlot taken : {WeaponSlot::FirstHand, WeaponSlot::SecondHand}) {
    testsupport::WeaponDuel w({.prefabs = {"Sword", ""}, .slot = taken});
    PlayerDirection* pd = w.pd(0);
    ASSERT_NE(w.weapon[0], nullptr);
    const bool first = pd->main1eq, second = pd->main2eq;
    EXPECT_EQ(WeaponKit::Give("Staff", pd, 0, WeaponSlot::FirstHand), nullptr);
    EXPECT_EQ(pd->main1eq, first);
    EXPECT_EQ(pd->main2eq, second);
  }
}

TEST(StaffSetUp, LeverForcesAreWholeForces) {
  StaffRig r;
  ASSERT_NE(r.staff, nullptr);
  Rigidbody2D* h1 = r.pd->mainsR[0];
  Rigidbody2D* h2 = r.pd->mainsR[1];
  // Across the pole: the hands are pushed opposite ways.
  r.pd->direction = {0, 1};
  r.Step();
  // The hands' forces cancel: the staff's and hands' momentum gains the pole's force for one
  // step, not that force times the step again.
  Vec2 p = r.staff->rb->velocity() * r.staff->rb->mass() + h1->velocity() * h1->mass() + h2->velocity() * h2->mass();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.y, r.staff->speed * Time::fixedDeltaTime(), 1e-3f);
  // ...and turn the staff as a lever: the first hand (in front) goes up, the second down.
  EXPECT_GT(r.staff->rb->angularVelocity(), 1.f);
  EXPECT_GT(h1->velocity().y, h2->velocity().y);
}

TEST(StaffGrowth, UninterruptedGrowthThenRestAtStepEighty) {
  // Whatever the running time, the growth takes 69 steps and the end comes on the 80th.
  for (int T : {80, 50, 120}) {
    SCOPED_TRACE(T);
    StaffRig r;
    ASSERT_NE(r.grow, nullptr);
    const std::array<float, 5> base = r.values();
    const std::array<float, 5> perStep = {0.0003f, 0.3f, 0.3f, 0.5f, 0.3f};  // damage, limb, small, head, weapon
    r.staff->activePower(0, 0);
    r.grow->activated(T, r.pd, 0, 0);
    EXPECT_EQ(r.staff->gameObject()->layer(), Layers::kWeaponAbility[0]);
    EXPECT_TRUE(r.staff->rb->freezeRotation());
    r.Step();
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(r.values()[i], base[i] + perStep[i], 1e-5f) << i;
    r.Step(68);
    EXPECT_NEAR(r.length(), 1 + 69 * 0.01996008f, 1e-4f);
    EXPECT_NEAR(r.anchorX(), -AnchorTravel(69), 1e-4f);
    EXPECT_NEAR(AnchorTravel(69), 0.335f, 1e-3f);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(r.values()[i], base[i] + 69 * perStep[i], 1e-3f) << i;
    // It shrinks back a fifth of the way per step and stops growing.
    const float grown = r.length();
    r.Step();
    EXPECT_NEAR(r.length(), grown + (1 - grown) * 0.2f, 1e-4f);
    EXPECT_NEAR(r.values()[1], base[1] + 69 * perStep[1], 1e-3f);
    r.Step(9);
    EXPECT_TRUE(r.grow->enabled());
    r.Step();
    EXPECT_FALSE(r.grow->enabled());
    EXPECT_FALSE(r.grow->abilityElarg);
    EXPECT_EQ(r.length(), 1.f);
    EXPECT_EQ(r.staff->hj1->anchor(), (Vec2{0, 0}));
    EXPECT_EQ(r.values(), base);
    EXPECT_EQ(r.staff->gameObject()->layer(), Layers::kWeapon[0]);
    EXPECT_FALSE(r.staff->rb->freezeRotation());
  }
}

TEST(StaffGrowth, EndUndoesOnlyWhatTheGrowthChanged) {
  {
  StaffRig r;
  ASSERT_NE(r.grow, nullptr);
  // A rotation freeze the staff had before the growth stays after it.
  r.staff->rb->SetFreezeRotation(true);
  r.grow->activated(80, r.pd, 0, 0);
  r.Step(30);
  // A second start during the growth keeps the first one's record of what to undo.
  r.grow->activated(80, r.pd, 0, 0);
  r.Step(80);
  EXPECT_FALSE(r.grow->enabled());
  EXPECT_TRUE(r.staff->rb->freezeRotation());
  EXPECT_EQ(r.length(), 1.f);
  EXPECT_EQ(r.staff->gameObject()->layer(), Layers::kWeapon[0]);
  }
  StaffRig q;
  q.grow->activated(80, q.pd, 0, 0);
  q.Step(30);
  q.grow->activated(80, q.pd, 0, 0);
  q.Step(80);
  EXPECT_FALSE(q.staff->rb->freezeRotation());
  // A layer that something else gave the staff meanwhile (a dead holder's) stays.
  q.grow->activated(80, q.pd, 0, 0);
  q.staff->gameObject()->SetLayer(Layers::kNothing);
  q.Step(80);
  EXPECT_EQ(q.staff->gameObject()->layer(), Layers::kNothing);
}

TEST(StaffGrowth, TouchingAFighterPausesIt) {
  StaffRig r;
  ASSERT_NE(r.grow, nullptr);
  GameObject* foe = r.engine->scene().CreateGameObject("FoeHand");
  foe->tag = Tags::kSmallLimb;
  r.grow->activated(80, r.pd, 0, 0);
  r.Step(5);
  // One touch: no growth, no strengthening, for at least 0.15 s.
  const float len = r.length();
  const float dmg = r.hit->DAMAGE;
  r.Touch(foe, {{0, 6}});
  int paused = 0;
  while (r.length() == len && paused < 40) {
    r.Step();
    if (r.length() == len) ++paused;
  }
  EXPECT_GE(paused * Time::fixedDeltaTime(), 0.15f - 1e-4f);
  EXPECT_LE(paused, 9);
  EXPECT_NEAR(r.hit->DAMAGE, dmg + 0.0003f, 1e-6f);  // the one step after the pause
  // A touch on every step keeps it paused.
  const float len2 = r.length();
  for (int i = 0; i < 30; ++i) {
    r.Touch(foe, {{0, 6}});
    r.Step();
  }
  EXPECT_EQ(r.length(), len2);
}

TEST(StaffGrowth, ALastingTouchInThePhysicsKeepsItPaused) {
  // A foe's limb held fast under the staff: the contact comes every step from the physics,
  // after the step's own calls, and must not let a growing step slip in between two pauses.
  StaffRig r;
  ASSERT_NE(r.grow, nullptr);
  GameObject* limb = r.engine->scene().CreateGameObject("FoeLimb");
  limb->tag = Tags::kLimb;
  limb->SetLayer(Layers::kBody[1]);
  limb->transform()->SetPosition(Vec3{0.5f, 6 - 0.07f - 0.25f, 0});
  limb->AddComponent<BoxCollider2D>()->SetSize({4, 0.5f});
  r.staff->rb->SetGravityScale(1);
  r.Step(20);  // settled on it
  r.grow->activated(80, r.pd, 0, 0);
  r.Step(2);
  const float len = r.length();
  r.Step(40);
  EXPECT_EQ(r.length(), len);
  EXPECT_TRUE(r.grow->impact);
}

TEST(StaffGrowth, SurfaceTouchShovesTheHolder) {
  struct Case {
    const char* what;
    Vec2 offset;  // contact point from the staff's position
    bool hasPoint;
    bool moves;
  };
  const Case cases[] = {
      {"below", {0, -2}, true, true},
      {"aside", {1.5f, -1.5f}, true, true},
      {"at the staff itself", {0, 0}, true, false},
      {"no contact point", {0, -2}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    StaffRig r;
    ASSERT_NE(r.grow, nullptr);
    r.grow->activated(80, r.pd, 0, 0);
    r.Step();
    Vec2 at = Vec2(r.staff->transform()->position());
    Vec2 p = at + k.offset;
    Rigidbody2D* bodies[] = {r.pd->rb2, r.pd->AvanceCorps, r.pd->tete};
    std::array<Vec2, 3> before{};
    for (size_t i = 0; i < 3; ++i) before[i] = bodies[i]->position();
    r.Touch(r.floor, k.hasPoint ? std::vector<Vec2>{p} : std::vector<Vec2>{});
    EXPECT_EQ(r.grow->impactsol, k.hasPoint);
    r.Step();
    Vec2 d = k.moves ? (at - p).normalized() * (-r.grow->pushForce * Time::fixedDeltaTime()) : Vec2{};
    for (size_t i = 0; i < 3; ++i) {
      Vec2 now = bodies[i]->position();
      EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
      EXPECT_NEAR(now.x, before[i].x + d.x, 1e-4f) << i;
      EXPECT_NEAR(now.y, before[i].y + d.y, 1e-4f) << i;
    }
    // Shoved away from the surface.
    if (k.moves) {
      EXPECT_GT(Vec2::Dot(d, at - p), 0);
    }
  }
}

TEST(StaffGrowth, SurfaceContactsPauseOneStepAndSoundAtMostEveryFifthOfASecond) {
  {
  StaffRig r;
  ASSERT_NE(r.grow, nullptr);
  r.grow->activated(80, r.pd, 0, 0);
  r.Step(3);
  const Vec2 below = Vec2(r.staff->transform()->position()) + Vec2{0, -2};
  // The step after a contact does not grow; the one after that does again.
  float len = r.length();
  r.Touch(r.floor, {below});
  r.Step();
  EXPECT_EQ(r.length(), len);
  r.Step();
  EXPECT_GT(r.length(), len);
  EXPECT_EQ(r.ContactSounds(), 1);
  // Contacts on every step for 0.5 s: a sound on the first and then one each 0.2 s.
  r.Step(10);
  for (int i = 0; i < 25; ++i) {
    r.Touch(r.floor, {below});
    r.Step();
  }
  EXPECT_EQ(r.ContactSounds(), 1 + 3);
  }
  // No clips at all: nothing plays, nothing breaks.
  StaffRig q;
  q.grow->Contact.clear();
  q.grow->activated(80, q.pd, 0, 0);
  const size_t played = AudioSystem::Get().nullBackend()->history().size();
  q.Touch(q.floor, {Vec2{0, 0}});
  q.Step(2);
  EXPECT_EQ(AudioSystem::Get().nullBackend()->history().size(), played);
  EXPECT_FALSE(q.grow->impactsol);
}

TEST(StaffGrowth, FiredByTheCycleForEightySteps) {
  testsupport::WeaponDuel d({.prefabs = {"Staff", ""}});
  auto* s = d.weaponAs<StaffCont>(0);
  ASSERT_NE(s, nullptr);
  auto* g = s->GetComponent<StaffAbility>();
  PlayerDirection* pd = d.pd(0);
  d.Step(100);
  testsupport::FighterWorld::SetStick(pd, {1, 0});
  d.Step();
  EXPECT_TRUE(s->AbilityEnabled);
  testsupport::FighterWorld::SetStick(pd, {});
  d.Step();
  EXPECT_TRUE(g->enabled());
  EXPECT_EQ(s->sp->color, (Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(g->PowerHit, (Vec2{1, 0}));
  EXPECT_EQ(s->TimeAbilityActive, s->weapData->Cooldown[0]);
  // The growth's own steps start on the next one.
  d.Step(79);
  EXPECT_TRUE(g->enabled());
  d.Step();
  EXPECT_FALSE(g->enabled());
  EXPECT_EQ(s->transform()->localScale().x, 1.f);
  EXPECT_GT(s->TimeAbilityActive, 0);  // the cooldown outlasts the growth
}
