// The ball shot: how long it lives past its first contact, its burst, the shots that vanish on
// the ground, and a pooled shot fired again.
#include "effect_fixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/Effect.h"
#include "match/combat/InstantReUsed.h"
#include "match/effects/ball.h"

using namespace effecttest;

namespace {

// A weightless ball with its burst as a child, as a weapon's shot template carries them.
GameObject* BuildBallShot(Scene& s) {
  GameObject* go = s.CreateGameObject("BallShot");
  go->SetLayer(Layers::kWeapon[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(0.1f);
  go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  go->AddComponent<Effect>()->GameObjlayer = {go};
  GameObject* burst = s.CreateGameObject("Burst", go->transform());
  auto* ps = burst->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.1f;  // over before the same shot can burst again
  ps->startLifetime = 0.1f;
  ps->rateOverTime = 0;
  ps->burstCount = 12;
  burst->SetActive(false);
  go->AddComponent<ball>()->shootExplosion = burst;
  return go;
}
const bool kReg = eng::RegisterPrefab("BallTestShot", BuildBallShot);

const ParticleConteneurRef kShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{"BallTestShot"}});

class BallShot : public EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    fighters.clear();  // the table tests build a fresh world per case
    Scene& s = engine->scene();
    holder = Fighter(0, -5).pd;
    holder->dirPower = {1, 0};
    gun = s.CreateGameObject("Gun");
    gun->transform()->SetPosition(Vec2{0, 3});
    auto* body = gun->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    GameObject* muzzle = s.CreateGameObject("Muzzle", gun->transform());
    muzzle->transform()->SetLocalPosition(Vec3{1, 0, 0});
    shots = gun->AddComponent<InstantReUsed>();
    shots->arme = gun;
    shots->rb = body;
    shots->SpawnPoint = muzzle->transform();
    shots->ListPrefabEffect = kShots;
    shots->bullets.assign(1, {});
    shots->num = 3;  // at the muzzle
    shots->SpeedBullet = 2;
    shots->SetEnabled(false);
  }
  /// Fires the pool's one ball along +x and returns it.
  ball* Fire() {
    shots->activated(100, holder, 0, 0);
    Rigidbody2D* b = shots->Bullet(0);
    return b ? b->GetComponent<ball>() : nullptr;
  }
  /// A ball switched on far from everything, still.
  ball* Loose() {
    ball* b = Fire();
    b->transform()->SetPosition(Vec2{0, 40});
    b->GetComponent<Rigidbody2D>()->SetVelocity({});
    return b;
  }
  GameObject* Wall(const char* tag, float x) {
    GameObject* w = engine->scene().CreateGameObject("Wall");
    w->SetLayer(Layers::kGround);
    w->tag = tag;
    w->transform()->SetPosition(Vec2{x, 3});
    w->AddComponent<BoxCollider2D>()->SetSize({1, 6});
    return w;
  }
  /// Steps until `b` switches off; the step count, or 0 when it still flies after `limit`.
  int StepsToEnd(ball* b, int limit = 20) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (!b->gameObject()->activeSelf()) return i;
    }
    return 0;
  }
  static ParticleSystem* BurstOf(ball* b) { return b->shootExplosion->GetComponent<ParticleSystem>(); }

  PlayerDirection* holder = nullptr;
  GameObject* gun = nullptr;
  InstantReUsed* shots = nullptr;
};

// A contact of `b` with `other`, as the physics delivers it.
void Touch(ball* b, GameObject* other) {
  Collision2D c;
  c.collider = other->GetComponent<Collider2D>();
  c.gameObject = other;
  c.contacts.push_back({other->transform()->position(), {-1, 0}, 0});
  b->OnCollisionEnter2D(c);
}

}  // namespace

TEST_F(BallShot, EndsOnTheStepByWhatItTouchedAndLaterContactsDoNotLengthenIt) {
  struct Case {
    const char* tag;
    bool instant, violet;
    int steps;  // after the contact, until it vanishes
    bool burst;
  } cases[] = {
      {Tags::kWall, false, false, 4, true},     // a wall
      {"Untagged", false, false, 4, true},      // anything
      {Tags::kLimb, false, false, 4, true},     // a fighter
      {Tags::kWeapon, false, false, 3, true},   // a weapon
      {Tags::kWall, true, false, 1, true},      // InstantDestroy
      {Tags::kWeapon, true, false, 1, true},
      {Tags::kWall, false, true, 4, false},     // IsViolet: no burst
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tag << " instant " << c.instant << " violet " << c.violet);
    TearDown();
    SetUp();
    ball* b = Loose();
    ASSERT_NE(b, nullptr);
    b->InstantDestroy = c.instant;
    b->IsViolet = c.violet;
    b->col = Color(0, 0.5f, 1, 1);
    b->sizeChild = 3;
    GameObject* other = Wall(c.tag, 30);
    other->SetLayer(Layers::kNothing);  // only the contacts given by hand
    Step();
    Touch(b, other);
    // Touched again each step: the countdown goes on from the first contact.
    int vanished = 0;
    for (int i = 1; i <= 10 && !vanished; ++i) {
      Step();
      if (!b->gameObject()->activeSelf()) vanished = i;
      else Touch(b, other);
    }
    EXPECT_EQ(vanished, c.steps);
    GameObject* burst = b->shootExplosion.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->activeSelf(), c.burst);
    if (!c.burst) continue;
    EXPECT_TRUE(BurstOf(b)->isPlaying());
    EXPECT_GT(BurstOf(b)->particleCount(), 0);
    EXPECT_EQ(BurstOf(b)->startColor, Color(0, 0.5f, 1, 1));
    EXPECT_EQ(burst->transform()->localScale(), (Vec3{3, 3, 1}));
    EXPECT_NEAR(burst->transform()->position().x, b->transform()->position().x, 1e-4f);
    EXPECT_NEAR(burst->transform()->position().y, 40.f, 1e-4f);
  }
}

// The whole path with real contacts: fired from the pool into a wall, the fourth step after
// the contact ends it in a burst by the wall, which stays there when the shot is fired again;
// fired again while it counts down, it starts from 0 and flies on.
TEST_F(BallShot, PooledShotBurstsByTheWallAndStartsAfreshWhenFiredAgain) {
  Wall(Tags::kWall, 6);
  ball* b = Fire();
  ASSERT_NE(b, nullptr);
  GameObject* burst = b->shootExplosion.get();
  ASSERT_NE(burst, nullptr);
  EXPECT_NE(burst->transform()->parent(), b->transform());  // beside the shot, not under it
  EXPECT_FALSE(burst->activeSelf());
  int contactStep = 0;
  for (int i = 1; i <= 60 && !contactStep; ++i) {
    Step();
    if (b->TimeDestroy > 0) contactStep = i;
  }
  ASSERT_GT(contactStep, 0) << "never reached the wall";
  EXPECT_EQ(b->TimeDestroy, kBall.hitLife);
  EXPECT_EQ(StepsToEnd(b), 4);
  ASSERT_TRUE(burst->activeSelf());
  const Vec3 at = burst->transform()->position();
  EXPECT_GT(at.x, 4.5f);
  EXPECT_LT(at.x, 6.f);

  // Fired again: the burst stays by the wall while the shot leaves the muzzle.
  b = Fire();
  EXPECT_EQ(b->TimeDestroy, 0);
  Step(8);
  EXPECT_EQ(burst->transform()->position(), at);
  EXPECT_FALSE(BurstOf(b)->isPlaying());  // the first burst is over, its object still shown
  // Into the wall again: the same burst plays once more.
  EXPECT_GT(StepsToEnd(b, 60), 0);
  EXPECT_TRUE(BurstOf(b)->isPlaying());
  EXPECT_GT(BurstOf(b)->particleCount(), 0);
  // Hit once more, then fired again before its end: a fresh flight, no burst on the old count.
  b = Fire();
  contactStep = 0;
  for (int i = 1; i <= 60 && !contactStep; ++i) {
    Step();
    if (b->TimeDestroy > 0) contactStep = i;
  }
  ASSERT_GT(contactStep, 0);
  Step();
  b = Fire();
  b->transform()->SetPosition(Vec2{0, 40});  // clear of the wall from here on
  b->GetComponent<Rigidbody2D>()->SetVelocity({});
  EXPECT_EQ(b->TimeDestroy, 0);
  EXPECT_EQ(StepsToEnd(b), 0);
  EXPECT_LT(b->TimeDestroy, 0);  // counting down harmlessly
}

TEST_F(BallShot, SurfaceShotVanishesAtOnceOnTheGroundOnly) {
  struct Case {
    const char* tag;
    bool atOnce;
  } cases[] = {{Tags::kGround, true},  {Tags::kWall, true},  {Tags::kThirdSurface, true},
               {Tags::kLimb, false},   {Tags::kWeapon, false}, {Tags::kMovable, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    TearDown();
    SetUp();
    ball* b = Loose();
    b->xTimeShot = true;
    GameObject* other = Wall(c.tag, 30);
    other->SetLayer(Layers::kNothing);
    Step();
    Touch(b, other);
    EXPECT_EQ(!b->gameObject()->activeSelf(), c.atOnce);
    if (c.atOnce) {
      Step(6);
      EXPECT_FALSE(b->shootExplosion->activeSelf());  // gone without a burst
    } else {
      EXPECT_GT(StepsToEnd(b), 0);
      EXPECT_TRUE(b->shootExplosion->activeSelf());
    }
  }
}
