// The pooled shots: slot choice, reuse in turn, placement and push, the timer, and the parts
// that snap back to their first pose.
#include <cmath>
#include <string>
#include <vector>

#include "../effects/effect_fixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"
#include "match/combat/InstantReUsed.h"
#include "match/combat/InstanteProjectil.h"
#include "match/effects/BulletGame.h"
#include "match/effects/InstantI.h"

using namespace effecttest;

namespace {

// A shot that flies until told otherwise: no gravity, a trigger so it meets nothing solid.
GameObject* BuildTestShot(Scene& s, const char* name) {
  GameObject* go = s.CreateGameObject(name);
  go->SetLayer(Layers::kWeapon[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(0.1f);
  go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
  go->GetComponent<CircleCollider2D>()->SetTrigger(true);
  go->AddComponent<Effect>()->GameObjlayer = {go};
  go->SetActive(false);
  return go;
}
const bool kRegA = eng::RegisterPrefab("PoolTestShotA", [](Scene& s) { return BuildTestShot(s, "ShotA"); });
const bool kRegB = eng::RegisterPrefab("PoolTestShotB", [](Scene& s) { return BuildTestShot(s, "ShotB"); });

const ParticleConteneurRef kShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{"PoolTestShotA", "PoolTestShotB"}});

class PooledShot : public EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    Scene& s = engine->scene();
    s.CreateGameObject(kSharedSoundObject)->AddComponent<AudioSource>();
    AudioSystem::Get().nullBackend()->recording = true;
    holder = Fighter(0, -5).pd;
    holder->dirPower = {1, 0};
    gun = s.CreateGameObject("Gun");
    gun->transform()->SetPosition(Vec2{0, 3});
    gunBody = gun->AddComponent<Rigidbody2D>();
    gunBody->SetGravityScale(0);
    muzzle = s.CreateGameObject("Muzzle", gun->transform());
    muzzle->transform()->SetLocalPosition(Vec3{1, 0, 0});
    clip = ClipLibrary::Get("hit");
  }
  template <typename T>
  T* Ability(int pool) {
    auto* a = gun->AddComponent<T>();
    a->arme = gun;
    a->rb = gunBody;
    a->SpawnPoint = muzzle->transform();
    a->ListPrefabEffect = kShots;
    a->bullets.assign(static_cast<size_t>(pool), {});
    a->shot = clip;
    a->SpeedBullet = 2;
    a->SetEnabled(false);
    return a;
  }
  // Slots switched on, in slot order.
  static std::vector<bool> Flying(const PooledShotAbility& a) {
    std::vector<bool> out;
    for (int i = 0; i < static_cast<int>(a.bullets.size()); ++i) out.push_back(a.Bullet(i) && !a.IsIdle(a.Bullet(i)));
    return out;
  }
  static size_t Plays() { return AudioSystem::Get().nullBackend()->history().size(); }

  PlayerDirection* holder = nullptr;
  GameObject* gun = nullptr;
  Rigidbody2D* gunBody = nullptr;
  GameObject* muzzle = nullptr;
  const AudioClip* clip = nullptr;
};

}  // namespace

TEST_F(PooledShot, FirstIdleSlotThenNothingButSoundAndRecoil) {
  auto* a = Ability<InstanteProjectil>(2);
  a->Recoil = true;
  a->recoilForce = 50;
  const size_t plays0 = Plays();
  // Two shots in flight fill the pool.
  a->activated(10, holder, 0, 0);
  EXPECT_EQ(Flying(*a), (std::vector<bool>{true, false}));
  Step();
  a->activated(10, holder, 0, 0);
  EXPECT_EQ(Flying(*a), (std::vector<bool>{true, true}));
  Step();
  const Vec2 p0 = a->Bullet(0)->position(), p1 = a->Bullet(1)->position();
  const float gunX = gunBody->position().x;
  // The third: no shot (nobody is pulled back), but the sound and the recoil along +aim.
  a->activated(10, holder, 0, 0);
  Step();
  EXPECT_EQ(Plays() - plays0, 3u);
  EXPECT_GT(gunBody->position().x, gunX + 0.5f);
  EXPECT_LT(a->Bullet(0)->position().x, p0.x);  // still flying away, along -aim
  EXPECT_LT(a->Bullet(1)->position().x, p1.x);
  // A shot that switched itself off is taken before any higher slot.
  a->Bullet(0)->gameObject()->SetActive(false);
  a->activated(10, holder, 0, 0);
  EXPECT_EQ(Flying(*a), (std::vector<bool>{true, true}));
  EXPECT_NEAR(a->Bullet(0)->transform()->position().x, muzzle->transform()->position().x, 1e-4f);
}

TEST_F(PooledShot, PoolIsBuiltOnceFromTheFirstCallsTemplateAndBoundToTheTeam) {
  auto* a = Ability<InstanteProjectil>(3);
  EXPECT_TRUE(a->PoolTemplateReady(1));
  a->activated(5, holder, 1, 2);  // template 1, team 2
  ASSERT_TRUE(a->FirstTime);
  std::vector<GameObject*> built;
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(a->Bullet(i), nullptr);
    GameObject* go = a->Bullet(i)->gameObject();
    built.push_back(go);
    EXPECT_EQ(go->name, "ShotB");
    EXPECT_EQ(go->transform()->parent(), gun->transform());  // under the weapon
    EXPECT_EQ(go->layer(), Layers::kWeapon[2]);              // moved to team 2's side
    EXPECT_EQ(go->GetComponent<Effect>()->teamEffect, 2);
    EXPECT_EQ(go->GetComponent<Effect>()->rbLink.get(), gunBody);
  }
  // Another ability number later: the same projectiles.
  a->activated(5, holder, 0, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a->Bullet(i)->gameObject(), built[static_cast<size_t>(i)]);
  EXPECT_EQ(a->numAb, 0);
  // Not parented to the weapon: the pool lives at the scene root.
  auto* b = Ability<InstanteProjectil>(1);
  b->parentWeap = false;
  b->activated(5, holder, 0, 0);
  EXPECT_EQ(b->Bullet(0)->transform()->parent(), nullptr);
}

TEST_F(PooledShot, OrientationAndPushByAimOrByMuzzle) {
  struct Case {
    const char* what;
    bool dirArme;
    float muzzleRot, defaultRot;
    Vec2 aim, defaultpos, ratio;
    float wantRot;
    Vec2 wantDir;  // direction of the launch velocity
    Vec2 wantOffset;  // from the muzzle
  } cases[] = {
      {"aim (1, 0), turned 90, pushed to -x", false, 0, 90, {1, 0}, {}, {}, 90, {-1, 0}, {}},
      {"aim up, no extra turn", false, 0, 0, {0, 1}, {}, {}, 90, {0, -1}, {}},
      {"offset in the shot's own axes", false, 0, 90, {1, 0}, {0.5f, 0}, {}, 90, {-1, 0}, {0, 0.5f}},
      {"by the muzzle: its rotation plus defaultRot, pushed along own (x, y)", true, 30, 90, {1, 0}, {},
       {0, 1}, 120, {-0.8660254f, -0.5f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    muzzle->transform()->SetEulerZ(c.muzzleRot);
    auto* a = Ability<InstanteProjectil>(1);
    a->DirArme = c.dirArme;
    a->defaultRot = c.defaultRot;
    a->defaultpos = c.defaultpos;
    a->xRatioRel = c.ratio.x;
    a->yRatioRel = c.ratio.y;
    holder->dirPower = c.aim;
    a->activated(5, holder, 0, 0);
    Rigidbody2D* b = a->Bullet(0);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(Mathf::DeltaAngle(b->transform()->eulerZ(), c.wantRot), 0, 1e-3f);
    Vec3 m = muzzle->transform()->position(), p = b->transform()->position();
    EXPECT_NEAR(p.x - m.x, c.wantOffset.x, 1e-4f);
    EXPECT_NEAR(p.y - m.y, c.wantOffset.y, 1e-4f);
    Vec2 v = b->velocity().normalized();
    EXPECT_NEAR(v.x, c.wantDir.x, 1e-4f);
    EXPECT_NEAR(v.y, c.wantDir.y, 1e-4f);
    EXPECT_NEAR(b->velocity().magnitude(), a->SpeedBullet / b->mass(), 1e-3f);
    b->gameObject()->SetActive(false);
  }
}

TEST_F(PooledShot, ReusedFiresInTurnAndPullsAFlyingShotBack) {
  auto* a = Ability<InstantReUsed>(3);
  std::vector<int> fired;
  for (int k = 0; k < 4; ++k) {
    const int slot = a->numObj;
    a->activated(5, holder, 0, 0);
    fired.push_back(slot);
    Step(3);
  }
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(Flying(*a), (std::vector<bool>{true, true, true}));
  // Slot 0 was pulled back 2 units behind the muzzle on scene -x and flies along +aim again,
  // its old velocity kept on top of the new push: twice slot 2's speed.
  Rigidbody2D* b0 = a->Bullet(0);
  Rigidbody2D* b2 = a->Bullet(2);
  EXPECT_GT(b2->velocity().x, 0);
  EXPECT_NEAR(b0->velocity().x, 2 * b2->velocity().x, 1e-3f);
  const float start = muzzle->transform()->position().x - InstantReUsed::kPlacementOffset;
  EXPECT_NEAR(b0->position().x, start + 3 * Time::fixedDeltaTime() * b0->velocity().x, 1e-3f);
}

TEST_F(PooledShot, ReusedPlacementModes) {
  gun->transform()->SetEulerZ(90);  // the ability's own object faces up
  muzzle->transform()->SetEulerZ(0);
  const Vec3 m = muzzle->transform()->position();  // (0, 4): the muzzle turned with the gun
  struct Case {
    int num;
    float muzzleRot;
    Vec2 wantOffset;
    float wantRot;
  } cases[] = {
      {0, 0, {-2, 0}, 0},
      {1, 90, {0, -2}, 270},  // along the muzzle's -x, then turned round
      {2, 0, {0, -2}, 0},     // along this object's -x, unturned
      {7, 0, {0, 0}, 0},      // at the muzzle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    muzzle->transform()->SetEulerZ(c.muzzleRot);
    auto* a = Ability<InstantReUsed>(1);
    a->num = c.num;
    a->activated(5, holder, 0, 0);
    Transform* t = a->Bullet(0)->transform();
    EXPECT_NEAR(t->position().x - m.x, c.wantOffset.x, 1e-4f);
    EXPECT_NEAR(t->position().y - m.y, c.wantOffset.y, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(t->eulerZ(), c.wantRot), 0, 1e-3f);
  }
}

TEST_F(PooledShot, EmptyPoolFiresNothing) {
  // Neither ability may index an empty pool; both still play and count down.
  auto* a = Ability<InstantReUsed>(0);
  auto* b = Ability<InstanteProjectil>(0);
  EXPECT_FALSE(a->PoolTemplateReady());
  const size_t plays0 = Plays();
  a->activated(3, holder, 0, 0);
  b->activated(3, holder, 0, 0);
  EXPECT_EQ(a->numObj, 0);
  EXPECT_EQ(Plays() - plays0, 2u);
  Step(3);
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(b->enabled());
}

TEST_F(PooledShot, TimerEndsTheAbilityOnItsLastStep) {
  for (bool reused : {false, true}) {
    SCOPED_TRACE(reused);
    PooledShotAbility* a = reused ? static_cast<PooledShotAbility*>(Ability<InstantReUsed>(1))
                                  : static_cast<PooledShotAbility*>(Ability<InstanteProjectil>(1));
    a->activated(10, holder, 0, 0);
    EXPECT_TRUE(a->enabled());
    Step(9);
    EXPECT_TRUE(a->enabled());
    Step(1);
    EXPECT_FALSE(a->enabled());
  }
}

TEST_F(PooledShot, SnapBackPartKeepsItsFirstPoseAndTheOwnersLayer) {
  Scene& s = engine->scene();
  // A part under an effect of team 2: on team 2's weapon layer, not team 1's.
  GameObject* fx = s.CreateGameObject("Fx");
  auto* eff = fx->AddComponent<Effect>();
  eff->Init(nullptr, holder, 2);
  GameObject* part = s.CreateGameObject("Part", fx->transform());
  part->transform()->SetLocalPosition(Vec3{1, 2, 0});
  part->transform()->SetEulerZ(30);
  auto* ii = part->AddComponent<InstantI>();
  ii->weapon = true;
  Step();
  EXPECT_TRUE(ii->FirstApp);
  EXPECT_EQ(part->layer(), Layers::kWeapon[2]);
  // Moved while shown, then switched off: back to the first pose.
  part->transform()->SetLocalPosition(Vec3{4, 5, 0});
  part->transform()->SetEulerZ(100);
  part->SetActive(false);
  EXPECT_EQ(part->transform()->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_NEAR(Mathf::DeltaAngle(part->transform()->eulerZ(), 30), 0, 1e-4f);
  // The body layer when it is not a weapon part.
  GameObject* bodyPart = s.CreateGameObject("BodyPart", fx->transform());
  bodyPart->AddComponent<InstantI>();
  Step();
  EXPECT_EQ(bodyPart->layer(), Layers::kBody[2]);
  // Switched off before its first start: left where it is.
  GameObject* early = s.CreateGameObject("Early", fx->transform());
  auto* ie = early->AddComponent<InstantI>();
  early->transform()->SetLocalPosition(Vec3{3, 3, 0});
  early->SetActive(false);
  early->transform()->SetLocalPosition(Vec3{6, 6, 0});
  EXPECT_FALSE(ie->FirstApp);
  EXPECT_EQ(early->transform()->localPosition(), (Vec3{6, 6, 0}));
  // No owner at all: the layer stays.
  GameObject* loose = s.CreateGameObject("Loose");
  loose->SetLayer(Layers::kGround);
  loose->AddComponent<InstantI>();
  Step();
  EXPECT_EQ(loose->layer(), Layers::kGround);
}

TEST_F(PooledShot, BulletListHolderFindsTheStateAndTouchesNothing) {
  gm->bulletColWall = true;
  GameObject* b = engine->scene().CreateGameObject("B");
  b->SetLayer(Layers::kWeapon[0]);
  auto* bg = engine->scene().CreateGameObject("Holder")->AddComponent<BulletGame>();
  bg->bullet = {b};
  Step();
  EXPECT_EQ(bg->GameManag, gm);
  EXPECT_EQ(b->layer(), Layers::kWeapon[0]);
}

TEST_F(PooledShot, ShotsUnderTheWeaponFlyOnTheirOwn) {
  // The pool hangs under the weapon, but a shot in flight must not be dragged by it.
  auto* a = Ability<InstanteProjectil>(1);
  a->activated(5, holder, 0, 0);
  Rigidbody2D* b = a->Bullet(0);
  Step(2);
  const Vec2 v = b->velocity();
  const Vec2 p = b->position();
  gunBody->SetVelocity({0, 30});
  Step(5);
  EXPECT_NEAR(b->position().x, p.x + 5 * Time::fixedDeltaTime() * v.x, 1e-3f);
  EXPECT_NEAR(b->position().y, p.y, 1e-3f);
  EXPECT_GT(gunBody->position().y, 5.f);
}
