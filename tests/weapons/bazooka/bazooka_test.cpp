// The bazooka: the throw and lift of the banana shot, the kick-back, the pool fired in turn,
// the banana's stuns, count and push, the controller's mirroring and automatic fire.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/TournateState.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/bazooka/BazookaBanana.h"
#include "weapons/bazooka/BazookaCont.h"
#include "weapons/bazooka/banana.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// Stands in for the automatic shot: notes the step of each activation.
class ShotProbe : public ABILITY_CLASS {
 public:
  const int* clock = nullptr;
  std::vector<int> steps;
  void activated(int, PlayerDirection*, int, int) override { steps.push_back(*clock); }
};

struct BazookaRig {
  explicit BazookaRig(float spacing = 8.f) : d({.prefabs = {"Bazooka", ""}, .teams = {0, 1}, .spacing = spacing}) {
    baz = d.weaponAs<BazookaCont>(0);
    shot = baz ? dynamic_cast<BazookaBanana*>(baz->BananaShot) : nullptr;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++step;
      d.Step();
    }
  }
  // A body of its own far above the arena, so that what it is given is all that moves it.
  Rigidbody2D* FreeBody(float mass, Vec2 at = {0, 60}) {
    GameObject* go = d.world.engine().scene().CreateGameObject("FreeBody");
    go->transform()->SetPosition(at);
    auto* b = go->AddComponent<Rigidbody2D>();
    b->SetGravityScale(0);
    b->SetMass(mass);
    return b;
  }
  PlayerDirection* pd() { return d.pd(0); }

  WeaponDuel d;
  BazookaCont* baz = nullptr;
  BazookaBanana* shot = nullptr;
  int step = 0;
};

// A contact on banana `b` from `other` at `point`, as the physics delivers it.
void Touch(banana* b, GameObject* other, Vec2 point) {
  Collision2D c;
  c.collider = other->GetComponent<Collider2D>();
  c.gameObject = other;
  c.contacts.push_back({point, {0, 1}, 0});
  b->OnCollisionEnter2D(c);
}

}  // namespace

TEST(BazookaBanana, ThrowsTheHolderAlongTheShotOrLiftsIt) {
  const auto& k = kBazookaBanana;
  struct Case {
    Vec2 aim;
    float vy0;      // the body's rising speed at the shot
    int mode;       // PowerRecul
    int pushSteps;  // steps that give an impulse
  } cases[] = {
      {{0, -0.8f}, 0, k.liftMode, 9},     // steeply up: lifted on each of the first nine steps
      {{0, -0.8f}, 20, k.liftMode, 0},    // already rising faster than 15: never lifted
      {{1, 0}, 0, k.throwMode, 4},        // sideways: thrown along the shot for four steps
      {{0.6f, -0.7f}, 0, k.throwMode, 4}, // aim y at -0.7 is not below it: thrown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y << " vy " << c.vy0);
    BazookaRig r;
    ASSERT_NE(r.shot, nullptr);
    const float m = 100.f;  // heavy, so that the lift takes all nine steps to near 15
    Rigidbody2D* body = r.FreeBody(m);
    body->SetVelocity({0, c.vy0});
    r.pd()->AvanceCorps = body;
    r.pd()->dirPower = c.aim;
    r.shot->activated(12, r.pd(), 0, 0);
    EXPECT_EQ(r.shot->PowerRecul, c.mode);
    Vec2 v{0, c.vy0};
    for (int s = 1; s <= 14; ++s) {
      SCOPED_TRACE(s);
      if (s <= c.pushSteps) {
        if (c.mode == k.liftMode)
          v.y += (k.liftTargetSpeed - v.y) * k.liftGain / m;
        else
          v += c.aim * (-k.throwImpulse / m);
      }
      r.Step();
      EXPECT_NEAR(body->velocity().x, v.x, 1e-3f);
      EXPECT_NEAR(body->velocity().y, v.y, 1e-3f);
    }
    EXPECT_FALSE(r.shot->enabled());  // its 12 steps ran out
  }
}

TEST(BazookaBanana, LauncherKicksBackWithItsRotationHeldOneStep) {
  for (bool frozenBefore : {false, true}) {
    SCOPED_TRACE(frozenBefore);
    BazookaRig r;
    Rigidbody2D* launcher = r.FreeBody(1.f, {30, 60});
    launcher->SetFreezeRotation(frozenBefore);
    r.shot->rb = launcher;
    r.pd()->dirPower = {0, 1};
    const Vec2 before = launcher->position();
    r.shot->activated(12, r.pd(), 0, 0);
    EXPECT_TRUE(launcher->freezeRotation());
    r.Step();
    EXPECT_NEAR(launcher->position().y - before.y, r.shot->Recoil * Time::fixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(launcher->position().x, before.x, 1e-3f);
    // Free again after the first step, unless something else had frozen it.
    EXPECT_EQ(launcher->freezeRotation(), frozenBefore);
    r.Step(11);
    EXPECT_EQ(launcher->freezeRotation(), frozenBefore);
  }
}

TEST(BazookaBanana, FiresThePoolInTurnAndReusesASlotInFlight) {
  BazookaRig r;
  BazookaBanana* s = r.shot;
  ASSERT_EQ(s->bullets.size(), 5u);
  r.pd()->dirPower = {-1, 0};  // shots fly right
  for (int i = 0; i < 5; ++i) {
    s->activated(12, r.pd(), 0, 0);
    r.Step(2);
  }
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s->Bullet(i)->gameObject()->activeSelf()) << i;
  EXPECT_EQ(s->bananeNum, 0);
  // The sixth launch pulls slot 0 back to the muzzle, still flying, and pushes it again on top
  // of the speed it had.
  Rigidbody2D* first = s->Bullet(0);
  const Vec2 v = first->velocity();
  s->activated(12, r.pd(), 0, 0);
  const Vec3 m = s->SpawnPoint->position();
  EXPECT_NEAR(first->transform()->position().x, m.x + s->defaultpos.x, 1e-4f);
  EXPECT_NEAR(first->transform()->position().y, m.y + s->defaultpos.y, 1e-4f);
  EXPECT_FLOAT_EQ(first->transform()->eulerZ(), 0);
  EXPECT_NEAR(first->velocity().x, v.x + s->SpeedBullet / first->mass(), 1e-3f);
  EXPECT_EQ(s->bananeNum, 1);
  // Its bananas are the shooter's: credited through their effect, not the holder's arm.
  auto* cw = first->gameObject()->GetComponent<CollisionWeapon>();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(cw->PlayerBout2, nullptr);
  EXPECT_EQ(Effect::OwnerOf(first->gameObject()), r.pd());
  EXPECT_EQ(first->gameObject()->layer(), Layers::kWeapon[0]);
}

TEST(BazookaBanana, AnEmptyPoolFiresNothing) {
  BazookaRig r;
  r.shot->bullets.clear();
  r.pd()->dirPower = {1, 0};
  r.shot->activated(12, r.pd(), 0, 0);
  r.shot->activated(12, r.pd(), 0, 0);
  EXPECT_EQ(r.shot->bananeNum, 0);
  EXPECT_TRUE(r.shot->enabled());  // the throw still runs
}

TEST(BazookaBananaHits, EachBodyHitStunsAndRestartsTheCount) {
  BazookaRig r(20.f);
  r.pd()->dirPower = {0, -1};  // straight up, away from everything
  r.shot->activated(12, r.pd(), 0, 0);
  Rigidbody2D* b = r.shot->Bullet(0);
  auto* ban = b->gameObject()->GetComponent<banana>();
  ASSERT_NE(ban, nullptr);
  EXPECT_FALSE(ban->enabled());  // no count before a hit
  PlayerDirection* target = r.d.pd(1);
  auto* spin = target->GetComponentInChildren<TournateState>(true);
  ASSERT_NE(spin, nullptr);
  Touch(ban, target->tete->gameObject(), target->tete->position());
  EXPECT_EQ(ban->unit.get(), r.d.hp[1]);
  EXPECT_TRUE(spin->Active);
  EXPECT_TRUE(ban->enabled());
  r.Step(30);
  EXPECT_EQ(ban->timeDisapear, 30);
  // A second hit: the count starts again, so 49 more steps keep it.
  Touch(ban, target->corpsR->gameObject(), target->corpsR->position());
  EXPECT_EQ(ban->timeDisapear, 0);
  r.Step(49);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  r.Step();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_FALSE(ban->enabled());
}

TEST(BazookaBananaHits, LooseBodyPartsAreNoHitAndAMissEndsAfterItsLife) {
  BazookaRig r(20.f);
  r.pd()->dirPower = {0, -1};
  r.shot->activated(12, r.pd(), 0, 0);
  Rigidbody2D* b = r.shot->Bullet(0);
  auto* ban = b->gameObject()->GetComponent<banana>();
  // A part on a body layer with no fighter above it.
  GameObject* loose = r.d.world.engine().scene().CreateGameObject("LoosePart");
  loose->SetLayer(Layers::kBody[1]);
  loose->AddComponent<CircleCollider2D>();
  Touch(ban, loose, {0, 0});
  EXPECT_FALSE(ban->enabled());
  EXPECT_EQ(ban->unit.get(), nullptr);
  // Never striking a fighter, it still leaves the arena at the end of its own life.
  auto* life = b->gameObject()->GetComponent<DestroyInTime>();
  ASSERT_NE(life, nullptr);
  ASSERT_GT(life->timeToDesactive, kBanana.vanishSteps);
  r.Step(life->timeToDesactive - 1);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  r.Step();
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST(BazookaBananaHits, AWeaponPushesItAwayWith300) {
  struct Case {
    float z;       // the banana's depth
    float factor;  // share of the 300 in the plane
  } cases[] = {{0, 1}, {1, 1 / std::sqrt(2.f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    BazookaRig r(20.f);
    r.pd()->dirPower = {0, -1};
    r.shot->activated(12, r.pd(), 0, 0);
    Rigidbody2D* b = r.shot->Bullet(0);
    b->SetGravityScale(0);
    r.Step();
    b->SetVelocity({});
    const Vec3 at{0, 60, c.z};  // out of everyone's reach
    b->transform()->SetPosition(at);
    GameObject* blade = r.d.world.engine().scene().CreateGameObject("Blade");
    blade->tag = Tags::kWeapon;
    blade->SetLayer(Layers::kWeapon[1]);
    blade->transform()->SetPosition(Vec2{at.x + 1.2f, at.y});
    blade->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    r.Step();
    ASSERT_NEAR(b->velocity().magnitude(), 0, 1e-4f);  // nothing else moves it
    // Touched on its right: pushed left.
    Touch(b->gameObject()->GetComponent<banana>(), blade, Vec2{at.x + 1, at.y});
    r.Step();
    EXPECT_NEAR(b->velocity().x, -300.f * c.factor / b->mass() * Time::fixedDeltaTime(), 0.05f);
    EXPECT_NEAR(b->velocity().y, 0, 0.05f);
  }
}

TEST(BazookaCycle, MirrorsToTheStickSideAndKeepsItAtZero) {
  BazookaRig r;
  BazookaCont* g = r.baz;
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->hj, nullptr);
  const float hx = g->posXHj, sx = g->posSp, ix = g->posspIndic, mx = g->posMuzzle;
  ASSERT_NE(hx, 0.f);
  ASSERT_NE(mx, 0.f);
  struct Case {
    float x;
    float sign;  // expected side after the step
  } cases[] = {{1, 1}, {-0.5f, -1}, {0, -1}, {0.3f, 1}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    r.pd()->direction = {c.x, c.x == 0 ? 0.5f : 0.f};
    r.Step();
    EXPECT_FLOAT_EQ(g->hj->anchor().x, c.sign * hx);
    EXPECT_FLOAT_EQ(g->sp->transform()->localPosition().x, c.sign * sx);
    EXPECT_FLOAT_EQ(g->spIndic->transform()->localPosition().x, c.sign * ix);
    EXPECT_FLOAT_EQ(g->muzzle->localPosition().x, c.sign * mx);
    EXPECT_EQ(g->sp->flipY, c.sign < 0);
    EXPECT_EQ(g->spIndic->flipY, c.sign < 0);
  }
}

TEST(BazookaCycle, AutoFireWhileHeldThroughTheCooldownAndAHiddenIndicator) {
  BazookaRig r;
  BazookaCont* g = r.baz;
  auto* p = g->gameObject()->AddComponent<ShotProbe>();
  p->clock = &r.step;
  g->ConstantShot = p;
  const int R = g->TimeRepeatShoot;
  ASSERT_GT(R, 0);
  const Color ready = g->weapData->colAt(0);
  EXPECT_EQ(g->spIndic->color, ready);
  // Held from the start: nothing before the 100th step, then a shot every R steps, no pause.
  FighterWorld::SetStick(r.pd(), {1, 0});
  r.Step(99);
  EXPECT_TRUE(p->steps.empty());
  r.Step(1 + 6 * R);
  std::vector<int> want;
  for (int i = 0; i <= 6; ++i) want.push_back(100 + i * R);
  EXPECT_EQ(p->steps, want);
  // The release launches a banana; the indicator turns transparent grey for the cooldown while
  // the automatic fire goes on as soon as the stick is held again.
  FighterWorld::SetStick(r.pd(), {});
  r.Step();
  ASSERT_GT(g->TimeAbilityActive, 0);
  EXPECT_EQ(g->spIndic->color, kBazookaCycle.cooldownIndicator);
  EXPECT_EQ(g->spIndic->color.a, 0.f);
  FighterWorld::SetStick(r.pd(), {1, 0});
  const size_t before = p->steps.size();
  r.Step(3 * R);
  EXPECT_EQ(p->steps.size(), before + 3);
  EXPECT_GT(g->TimeAbilityActive, 0);
  r.Step(g->TimeAbilityActive);
  EXPECT_EQ(g->spIndic->color, ready);
}
