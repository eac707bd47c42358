#include <algorithm>
#include <cmath>

#include "effect_fixture.h"
#include "engine/render/ParticleSystem.h"
#include "weapons_standalone/shuriken/ColPerfect.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/effects/Follow.h"
#include "match/effects/JoystickFollow.h"
#include "match/effects/explosion.h"
#include "match/effects/projAutour.h"
#include "match/effects/teleport.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons_standalone/shuriken/Shuriken.h"

using namespace effecttest;

namespace {
float Heading(Vec2 v) { return Mathf::Repeat(Mathf::Atan2Deg(v.y, v.x), 360.f); }
}  // namespace

TEST_F(EffectWorld, RingOfShotsLeavesAtItsAngles) {
  Physics2D::SetGravity({0, 0});
  struct Case {
    int n;
    int spacing;  // degrees: 360 / n, whole
  };
  for (Case c : {Case{8, 45}, Case{7, 51}}) {
    GameObject* ring = Instantiate(EffectPrefab::kRingOfShots, Vec3{0, 10, 0});
    auto* pa = ring->GetComponent<projAutour>();
    pa->proj.resize(static_cast<size_t>(c.n));
    ring->GetComponent<Effect>()->Init(nullptr, nullptr, 1);
    ring->SetActive(true);
    Step(2);  // the copies are made and bound
    for (Rigidbody2D* p : pa->proj) {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->GetComponent<Effect>()->teamEffect, 1);
      EXPECT_EQ(p->gameObject()->layer(), Layers::kWeaponAbility[1]);
    }
    Step(40);  // 0.8 s after the show
    EXPECT_FALSE(ring->activeSelf()) << c.n;
    for (size_t i = 0; i < pa->proj.size(); ++i) {
      Rigidbody2D* p = pa->proj[i];
      EXPECT_TRUE(p->gameObject()->activeSelf());
      // Shot i leaves along the ring's up axis turned by i times the spacing.
      const float want = Mathf::Repeat(90.f + static_cast<float>(c.spacing) * static_cast<float>(i), 360.f);
      EXPECT_NEAR(Mathf::DeltaAngle(Heading(p->velocity()), want), 0.f, 0.5f) << c.n << " shot " << i;
    }
    Destroy(ring);
    for (Rigidbody2D* p : pa->proj) Destroy(p->gameObject());
  }
}

TEST_F(EffectWorld, TeleportSendsTheOwnerAndRestoresOnlyItsColliders) {
  MiniFighter f = Fighter(0, 0);
  Collider2D* spare = f.head->gameObject()->AddComponent<BoxCollider2D>();
  spare->SetEnabled(false);
  GameObject* tp = Instantiate(EffectPrefab::kTeleport, Vec3{10, 3, 0});
  tp->GetComponent<Effect>()->Init(f.torso, f.pd, 0);
  tp->SetActive(true);
  auto* t = tp->GetComponent<teleport>();
  Step(33);
  EXPECT_FALSE(f.torso->GetComponent<Collider2D>()->enabled());
  Step(2);
  EXPECT_FALSE(tp->activeSelf());
  EXPECT_TRUE(f.torso->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(f.head->GetComponent<CircleCollider2D>()->enabled());
  EXPECT_FALSE(spare->enabled());
  // Sent next to the teleport: its position plus a tenth of the gap.
  const Vec2 want = Vec2{10, 3} + (Vec2{10, 3} - Vec2{0, 1}) / 10.f;
  EXPECT_LT(Vec2::Distance(f.torso->position(), want), 1.f);
  EXPECT_TRUE(t->exp->gameObject()->activeSelf());

  // Hidden between the two halves: the colliders still come back.
  tp->SetActive(true);
  Step(33);
  ASSERT_FALSE(f.torso->GetComponent<Collider2D>()->enabled());
  tp->SetActive(false);
  EXPECT_TRUE(f.torso->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(spare->enabled());
}

TEST_F(EffectWorld, BlastsRestartWhenShownAgain) {
  GameObject* b = Instantiate(EffectPrefab::kGrowingBlast, Vec3{0, 5, 0});
  const float rest = b->transform()->localScale().x;
  b->SetActive(true);
  Step(3);
  const float grown = b->transform()->localScale().x;
  EXPECT_NEAR(grown, rest + 2.f, 1e-5f);
  b->SetActive(false);
  b->SetActive(true);
  Step(3);
  EXPECT_NEAR(b->transform()->localScale().x, grown, 1e-5f);

  GameObject* hit = Instantiate(EffectPrefab::kExplosion, Vec3{0, 5, 0});
  auto* hb = hit->GetComponent<explosionHitBox>();
  hit->SetActive(true);
  Step(4);
  EXPECT_NEAR(hit->transform()->localScale().x, hb->tailleFixe + 3 * hb->Inc, 1e-5f);
  hit->SetActive(false);
  EXPECT_NEAR(hit->transform()->localScale().x, hb->tailleFixe, 1e-5f);
}

TEST_F(EffectWorld, StarTakesItsThrowersLevel) {
  GameObject* thrower = engine->scene().CreateGameObject("OldShuriken");
  auto* sh = thrower->AddComponent<Shuriken>();
  Step();
  ASSERT_EQ(sh->powerLevel, 2);
  GameObject* star = Instantiate(EffectPrefab::kShurikenStar, Vec3{0, 5, 0});
  auto* cp = star->GetComponent<ColPerfect>();
  cp->shuriken = sh;
  star->SetActive(true);
  EXPECT_FLOAT_EQ(cp->knockBack, 8.f);
  EXPECT_NEAR(cp->colData->DAMAGE, 0.28f, 1e-6f);
  EXPECT_EQ(cp->Health, 6);
}

namespace {
// Runs after the star in each step's fixed phase: sees the velocity the star set before the
// physics solves the step.
class FlingProbe : public Component {
 public:
  ColPerfect* star = nullptr;
  float fastest = 0;
  void FixedUpdate() override {
    if (Rigidbody2D* b = star->collBody.get()) fastest = std::max(fastest, b->velocity().magnitude());
  }
};
}  // namespace

TEST_F(EffectWorld, StarFlingsThePartItStrikes) {
  MiniFighter f = Fighter(1, 0, 0.6f);
  Step(20);
  GameObject* star = Instantiate(EffectPrefab::kShurikenStar, Vec3{-3, 0.9f, 0});
  auto* cp = star->GetComponent<ColPerfect>();
  star->SetActive(true);
  cp->knockBack = 8;  // a level-2 thrower's star
  star->GetComponent<Rigidbody2D>()->SetVelocity({30, 0});
  auto* probe = engine->scene().CreateGameObject("Probe")->AddComponent<FlingProbe>();
  probe->star = cp;
  float after = 0;
  for (int i = 0; i < 30 && star->activeSelf(); ++i) {
    Step();
    after = f.torso->velocity().x;
  }
  EXPECT_FALSE(star->activeSelf());
  // The struck part is flung along the star's flight at 8 x 8 x 2.3 = 147.2 units/s ...
  EXPECT_NEAR(probe->fastest, 147.2f, 0.01f);
  // ... of which one physics step carries at most 2 units (100 units/s at 0.02 s): the engine's
  // own limit on travel, which the fighter's joints then share out.
  EXPECT_LE(after, 2.f / Time::fixedDeltaTime() + 0.01f);
  EXPECT_GT(after, 20.f);
}

TEST_F(EffectWorld, ReturnShotComesHomeButNotTooSoon) {
  Physics2D::SetGravity({0, 0});
  GameObject* home = engine->scene().CreateGameObject("Weapon");
  auto* rb = home->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Static);
  GameObject* shot = Instantiate(EffectPrefab::kReturnShot, Vec3{1, 0, 0});
  shot->GetComponent<Effect>()->Init(rb, nullptr, 0);
  shot->SetActive(true);
  // Within 3 units from the start, yet it cannot end in its first 11 steps.
  Step(11);
  EXPECT_TRUE(shot->activeSelf());
  Step(1);
  EXPECT_FALSE(shot->activeSelf());
  EXPECT_FLOAT_EQ(shot->GetComponent<Follow>()->ca->DAMAGE, 0.f);
}

TEST_F(EffectWorld, SteeredShotFadesOut) {
  Physics2D::SetGravity({0, 0});
  MiniFighter f = Fighter(0, -50);
  f.pd->dirPower = {1, 0};
  GameObject* shot = Instantiate(EffectPrefab::kSteeredShot, Vec3{0, 20, 0});
  shot->GetComponent<DestroyInTime>()->timeToDesactive = 1000;
  shot->GetComponent<Effect>()->Init(nullptr, f.pd, 0);
  shot->SetActive(true);
  auto* jf = shot->GetComponent<JoystickFollow>();
  Step(130);
  EXPECT_FLOAT_EQ(jf->Transparency, 1.f);
  EXPECT_GT(jf->rb->velocity().x, 0.f);
  Step(1);
  EXPECT_NEAR(jf->Transparency, 0.98f, 1e-5f);
  Step(50);
  EXPECT_FLOAT_EQ(jf->Transparency, 0.f);
  EXPECT_FLOAT_EQ(jf->sprite->color.a, 0.f);
}
