/*
 * Checks what a hit does to the burst object, the glove and the body behind it, and which layer a
 * bullet ends up on under the wall setting. The first test passes hand-made contacts to the
 * handler and reads the results before any further step; the second runs a few frames first.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/AdaptCollision.h"
#include "match/state/GameManager.h"
#include "match/combat/KnockBackWeapon.h"

using namespace game;

TEST(KnockBackWeapon, BurstOnBodiesRecoilOnWeapons) {
  eng::Engine engine;
  // Without gravity, any velocity read below comes from the recoil alone.
  Physics2D::SetGravity({0, 0});
  Scene& s = engine.scene();
  GameObject* boom = s.CreateGameObject("boom");
  GameObject* push = s.CreateGameObject("push", boom->transform());
  auto* eff = push->AddComponent<PointEffector2D>();
  // Starts switched off, so finding it active later shows that the hit switched it on.
  boom->SetActive(false);
  GameObject* arm = s.CreateGameObject("arm");
  GameObject* body = s.CreateGameObject("body");
  auto* corps = body->AddComponent<Rigidbody2D>();
  GameObject* glove = s.CreateGameObject("glove");
  auto* own = glove->AddComponent<Rigidbody2D>();
  auto* kb = glove->AddComponent<KnockBackWeapon>();
  kb->explosion = boom;
  kb->bras = arm->transform();
  kb->corps = corps;
  auto target = [&](const char* tag, Vec2 at) {
    GameObject* go = s.CreateGameObject(tag);
    go->tag = tag;
    go->transform()->SetPosition(at);
    go->AddComponent<eng::BoxCollider2D>();
    return go;
  };
  GameObject* head = target(Tags::kHead, {3, 0});
  GameObject* blade = target(Tags::kWeapon, {0, 2});
  engine.StepOnce();
  auto hit = [&](GameObject* go, Vec2 p) {
    Collision2D c;
    c.collider = go->GetComponent<Collider2D>();
    c.gameObject = go;
    c.contacts.push_back({p, {0, 1}, 0});
    kb->OnCollisionEnter2D(c);
  };
  // A body part: the burst at the contact with the knock force; no recoil.
  hit(head, {2.5f, 0.5f});
  EXPECT_TRUE(boom->activeSelf());
  EXPECT_EQ(boom->transform()->position(), (Vec3{2.5f, 0.5f, 0}));
  EXPECT_FLOAT_EQ(eff->forceMagnitude, 1000);
  // Has to be read before the weapon hit, which sets this body moving.
  EXPECT_EQ(own->velocity(), Vec2{});
  // A weapon: a burst without force, and both bodies recoil away from it.
  hit(blade, {0, 1.5f});
  EXPECT_FLOAT_EQ(eff->forceMagnitude, 0);
  // The blade is above, at y = 2, so away from it is -y. Velocity is impulse over mass: with a
  // mass of 2, the glove's 30 would give -15.
  EXPECT_NEAR(own->velocity().y, -30 / own->mass(), 1e-4f);
  EXPECT_NEAR(corps->velocity().y, -100 / corps->mass(), 1e-4f);
}

TEST(AdaptCollision, AbilityLayerWhenBulletsHitWalls) {
  for (bool walls : {false, true}) {
    // A new engine per pass keeps the first pass's manager and flag out of the second.
    eng::Engine engine;
    Scene& s = engine.scene();
    s.CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>()->bulletColWall = walls;
    GameObject* bullet = s.CreateGameObject("bullet");
    bullet->SetLayer(Layers::kWeapon[2]);
    bullet->AddComponent<AdaptCollision>();
    for (int i = 0; i < 3; ++i) engine.StepOnce();
    EXPECT_EQ(bullet->layer(), walls ? Layers::kWeaponAbility[2] : Layers::kWeapon[2]);
  }
}
