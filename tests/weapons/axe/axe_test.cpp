#include <gtest/gtest.h>

#include <cmath>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "match/common/StoredNumbers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/health/CharHP.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/axe/AxeCol.h"
#include "weapons/axe/AxeCont.h"
#include "weapons/axe/AxeExplosion.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// A bare rig for the move's pushes: the holder's main body and the axe body float free (no
// gravity, nothing to touch), so each step's change of velocity is exactly the push over the mass.
struct SlamRig {
  explicit SlamRig(int team = 0) : world(Options()) {
    Scene& s = world.engine().scene();
    GameObject* holderObj = s.CreateGameObject("Holder");
    holder = holderObj->AddComponent<PlayerDirection>();
    holder->SetEnabled(false);  // the record only
    holder->AvanceCorps = FreeBody(s, "Pelvis", {0, 50});
    axeBody = FreeBody(s, "AxeBody", {5, 50});
    axeBody->gameObject()->SetLayer(Layers::kWeapon[static_cast<size_t>(team)]);
    slam = axeBody->gameObject()->AddComponent<AxeExplosion>();
    slam->rbAxe = axeBody;
    slam->SetEnabled(false);
  }
  static testsupport::FighterWorldOptions Options() {
    testsupport::FighterWorldOptions o;
    o.fighters = 0;
    return o;
  }
  static Rigidbody2D* FreeBody(Scene& s, const char* name, Vec2 at) {
    GameObject* go = s.CreateGameObject(name);
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(kMass);
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    return rb;
  }
  static constexpr float kMass = 100.f;

  FighterWorld world;
  PlayerDirection* holder = nullptr;
  Rigidbody2D* axeBody = nullptr;
  AxeExplosion* slam = nullptr;
};

void Push(PlayerDirection* pd, Vec2 d) {
  pd->direction = d;
  pd->directionJoy = d;
  pd->JoystickTouch = d != Vec2{};
  if (d != Vec2{}) pd->dirPower = d;
}

// Arms the axe of fighter i and releases the stick: the move starts on this step.
void Fire(WeaponDuel& d, int i, Vec2 aim) {
  Push(d.pd(i), aim);
  d.Step(1);
  ASSERT_TRUE(d.weaponAs<AxeCont>(i)->AbilityEnabled);
  Push(d.pd(i), {});
  d.Step(1);
}

}  // namespace

TEST(AxeSlam, PushesByStepOfTheMove) {
  for (float dx : {0.f, 0.5f, -1.f}) {
    SCOPED_TRACE(dx);
    SlamRig r;
    const float h = Time::fixedDeltaTime();
    r.holder->direction = {dx, 0};
    r.slam->activated(100, r.holder, 0, 0);
    for (int step = 1; step <= 100; ++step) {
      SCOPED_TRACE(step);
      Vec2 v0 = r.holder->AvanceCorps->velocity(), a0 = r.axeBody->velocity();
      r.world.Step(1);
      Vec2 got = (r.holder->AvanceCorps->velocity() - v0) * SlamRig::kMass;
      Vec2 gotAxe = (r.axeBody->velocity() - a0) * SlamRig::kMass;
      // Rise on 1..19, nothing on 20, slam on 21..59, then nothing to the end.
      Vec2 want{}, wantAxe{};
      if (step <= 19) want = {dx * 150 * h, 1000 * h};
      if (step >= 21 && step <= 59) {
        want = {dx * 150 * h, -300 * h};
        wantAxe = {0, -500 * h};
      }
      EXPECT_NEAR(got.x, want.x, 1e-3f);
      EXPECT_NEAR(got.y, want.y, 1e-3f);
      EXPECT_NEAR(gotAxe.x, wantAxe.x, 1e-3f);
      EXPECT_NEAR(gotAxe.y, wantAxe.y, 1e-3f);
    }
    EXPECT_FALSE(r.slam->enabled());
  }
}

TEST(AxeSlam, LayerAndRotationHeldOnlyForTheMove) {
  struct Case {
    int team;
    bool heldBefore;  // something else already froze the holder's rotation
  };
  for (Case c : {Case{0, false}, Case{1, false}, Case{3, false}, Case{0, true}}) {
    SCOPED_TRACE(testing::Message() << "team " << c.team << " held " << c.heldBefore);
    SlamRig r(c.team);
    GameObject* axe = r.axeBody->gameObject();
    r.holder->AvanceCorps->SetFreezeRotation(c.heldBefore);
    r.slam->activated(100, r.holder, 0, c.team);
    r.world.Step(50);
    EXPECT_EQ(axe->layer(), Layers::kWeaponAbility[static_cast<size_t>(c.team)]);
    EXPECT_TRUE(r.holder->AvanceCorps->freezeRotation());
    r.world.Step(50);
    EXPECT_FALSE(r.slam->enabled());
    EXPECT_EQ(axe->layer(), Layers::kWeapon[static_cast<size_t>(c.team)]);
    EXPECT_EQ(r.holder->AvanceCorps->freezeRotation(), c.heldBefore);
  }
  // The axe going mid-move hands the holder's rotation back.
  SlamRig r;
  r.slam->activated(100, r.holder, 0, 0);
  r.world.Step(10);
  Destroy(r.axeBody->gameObject());
  r.world.Step(1);
  EXPECT_FALSE(r.holder->AvanceCorps->freezeRotation());
}

TEST(AxeSetUp, HeadTriggerTakesItsSidesLayer) {
  // Layers are per object: a head left on team 0's layer would pass through team 0's fighters.
  for (int team : {0, 1, 2, 3}) {
    SCOPED_TRACE(team);
    WeaponDuel d({.prefabs = {"Axe", ""}, .teams = {team, (team + 1) % 4}, .spacing = 20.f});
    auto* axe = d.weaponAs<AxeCont>(0);
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->head->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
  }
}

TEST(AxeSlam, HeadBurstsOnceAndOnlyLateInTheMove) {
  WeaponDuel d({.prefabs = {"Axe", ""}, .spacing = 20.f});
  auto* axe = d.weaponAs<AxeCont>(0);
  ASSERT_NE(axe, nullptr);
  auto* slam = axe->GetComponent<AxeExplosion>();
  auto* head = axe->head->GetComponent<AxeCol>();
  // Only the scripted contacts below reach the head.
  axe->head->GetComponent<Collider2D>()->SetEnabled(false);
  Collider2D* ground = d.world.floor()->GetComponent<Collider2D>();
  d.Step(100);
  slam->activated(100, d.pd(0), 0, 0);
  ASSERT_NE(slam->ExplosionAxe.get(), nullptr);
  GameObject* blast = slam->ExplosionAxe.get();
  // Step 30 of the move: too early.
  d.Step(30);
  head->OnTriggerEnter2D(ground);
  EXPECT_FALSE(blast->activeSelf());
  // Step 35: still too early; step 36: the blast, at the head.
  d.Step(5);
  head->OnTriggerEnter2D(ground);
  EXPECT_FALSE(blast->activeSelf());
  d.Step(1);
  head->OnTriggerEnter2D(ground);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_TRUE(slam->Impact);
  Vec3 at = axe->head->transform()->position(), got = blast->transform()->position();
  EXPECT_NEAR(got.x, at.x, 1e-4f);
  EXPECT_NEAR(got.y, at.y, 1e-4f);
  // It goes out by itself, and a second strike in the same move does nothing.
  d.Step(20);
  EXPECT_FALSE(blast->activeSelf());
  head->OnTriggerEnter2D(ground);
  EXPECT_FALSE(blast->activeSelf());
  // The head ignores what is neither ground, wall nor a fighter, and anything once the move ends.
  slam->activated(100, d.pd(0), 0, 0);
  d.Step(40);
  head->OnTriggerEnter2D(axe->GetComponent<Collider2D>());
  EXPECT_FALSE(blast->activeSelf());
  d.Step(60);
  head->OnTriggerEnter2D(ground);
  EXPECT_FALSE(blast->activeSelf());
}

TEST(AxeSlam, BlastHurtsTheOtherSideAndCountsForTheHolder) {
  WeaponDuel d({.prefabs = {"Axe", ""}, .teams = {1, 2}, .spacing = 6.f});
  auto* referee = d.world.engine().scene().CreateGameObject("Referee")->AddComponent<StickmanManag>();
  referee->SetEnabled(false);  // only its tally is wanted
  auto* axe = d.weaponAs<AxeCont>(0);
  auto* slam = axe->GetComponent<AxeExplosion>();
  axe->head->GetComponent<Collider2D>()->SetEnabled(false);
  d.Step(100);
  slam->activated(100, d.pd(0), 0, d.team[0]);
  d.Step(40);
  // The opponent's head right where the blast bursts.
  d.pd(1)->tete->SetPosition(Vec2(axe->head->transform()->position()));
  slam->HeadStrike(axe->head->transform());
  d.Step(2);
  EXPECT_LT(d.hp[1]->Hp, 1.f);
  EXPECT_EQ(d.hp[0]->Hp, 1.f);
  EXPECT_GT(referee->stats[d.pd(0)].damageDealt, 0.f);
}

TEST(AxeSlam, FiredByTheCycleTheHolderLeapsAlongTheStick) {
  struct Case {
    float dx;  // stick x held during the move
  };
  for (Case c : {Case{0}, Case{1}, Case{-1}}) {
    SCOPED_TRACE(c.dx);
    WeaponDuel d({.prefabs = {"Axe", ""}, .spacing = 20.f});
    auto* axe = d.weaponAs<AxeCont>(0);
    PlayerDirection* pd = d.pd(0);
    d.Step(99);
    Fire(d, 0, {0, 1});
    ASSERT_TRUE(axe->DashAttack->enabled());
    EXPECT_EQ(axe->sp->color, kAxeCont.cooldown);
    EXPECT_EQ(axe->gameObject()->layer(), Layers::kWeaponAbility[0]);
    Push(pd, {c.dx, 0});
    Vec2 start = pd->AvanceCorps->position();
    d.Step(19);
    Vec2 moved = pd->AvanceCorps->position() - start;
    EXPECT_GT(moved.y, 1.f);
    if (c.dx == 0) {
      EXPECT_LT(std::fabs(moved.x), 0.1f * moved.y);  // straight up
    } else {
      EXPECT_GT(moved.x * c.dx, 0.1f);
    }
  }
}

// Real matches of the axe against the sword, until one where the slam bursts; no blast is left
// showing when a match ends.
TEST(AxeMatch, BlastsBurstAndGoOut) {
  int burst = 0;
  for (uint64_t seed = 1; seed <= 8 && burst == 0; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kAxe, seed);
    HeadlessMatch m(o);
    bool seen = false;
    while (m.Step())
      for (AxeExplosion* a : FindObjectsOfType<AxeExplosion>(true))
        if (GameObject* b = a->ExplosionAxe.get(); b && b->activeInHierarchy()) seen = true;
    burst += seen ? 1 : 0;
    for (int i = 0; i < 20; ++i) m.engine().StepOnce();
    for (AxeExplosion* a : FindObjectsOfType<AxeExplosion>(true))
      if (GameObject* b = a->ExplosionAxe.get()) {
        EXPECT_FALSE(b->activeInHierarchy());
      }
  }
  EXPECT_GT(burst, 0);
}
