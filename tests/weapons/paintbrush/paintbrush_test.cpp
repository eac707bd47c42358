#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/effects/Encre.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/paintbrush/PaintbrushCont.h"
#include "weapons/paintbrush/PaintbrushInk.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// A paintbrush in the first fighter's hand, the other fighter far off; its shots are heard
// on a speaker of their own.
struct Brush : testsupport::WeaponDuel {
  Brush() : WeaponDuel({.prefabs = {"Paintbrush", ""}, .spacing = 40.f}) {
    cont = weaponAs<PaintbrushCont>(0);
    if (!cont) return;
    ink = dynamic_cast<PaintbrushInk*>(cont->DashAttack);
    AudioSystem::Get().nullBackend()->recording = true;
    ink->source = world.engine().scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
  }
  int InkSounds() const {
    int n = 0;
    for (const auto& r : AudioSystem::Get().nullBackend()->history()) n += r.clip == ink->ink->name ? 1 : 0;
    return n;
  }
  int ShotsOut() const {
    int n = 0;
    for (const auto& b : ink->bullets) n += b && !PooledShotAbility::IsIdle(b.get()) ? 1 : 0;
    return n;
  }
  void Fire(Vec2 aim) {
    pd(0)->dirPower = aim;
    ink->activated(cont->weapData->ActiveDurationAt(0), pd(0), cont->TypeWeapon, team[0]);
  }

  PaintbrushCont* cont = nullptr;
  PaintbrushInk* ink = nullptr;
};

}  // namespace

// Set-up: the handle hangs from the hand beside the brush, on the team's weapon layer, and
// takes the weapon's scale 0.1 s later, not at once; the brush carries the ink line's joint.
TEST(PaintbrushSetUp, HandleBesideTheBrushScaledLater) {
  testsupport::WeaponDuel d({.prefabs = {"Paintbrush", "Paintbrush"}, .teams = {0, 3}, .spacing = 40.f});
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* c = d.weaponAs<PaintbrushCont>(i);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->TemplateComplete());
    Transform* handle = c->rbManche->transform();
    EXPECT_EQ(handle->parent(), c->transform()->parent());
    EXPECT_EQ(c->hj->transform(), handle);
    EXPECT_EQ(c->hj->connectedBody(), d.pd(i)->mainsR[0]);
    EXPECT_EQ(handle->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(d.team[i])]);
    EXPECT_NE(c->gameObject()->GetComponent<DistanceJoint2D>(), nullptr);
    EXPECT_EQ(c->gameObject()->GetComponent<DistanceJoint2D>()->connectedBody(), nullptr);
  }
  auto* c = d.weaponAs<PaintbrushCont>(0);
  const Vec3 scale{0.5f, 0.5f, 1};
  c->transform()->SetLocalScale(scale);
  d.Step(4);  // 0.08 s
  EXPECT_NE(c->rbManche->transform()->localScale(), scale);
  d.Step(2);
  EXPECT_EQ(c->rbManche->transform()->localScale(), scale);
}

// Loaded from set-up to the first firing (drops shown, both in col 0); the firing hides the
// drops and paints the indicator white; the cooldown's end loads it again.
TEST(PaintbrushCont, LoadedUntilFiredAndAgainAtTheCooldownEnd) {
  Brush b;
  ASSERT_NE(b.cont, nullptr);
  const Color ready = b.cont->weapData->colAt(0);
  auto loaded = [&] {
    return b.cont->Loaded() && b.cont->spParticles->startColor == ready && b.cont->spIndic->color == ready;
  };
  EXPECT_TRUE(loaded());
  for (int i = 0; i < 110; ++i) {
    b.Step();
    ASSERT_TRUE(loaded()) << "step " << i;
  }
  b.world.PushAndRelease(b.pd(0), {1, 0});
  EXPECT_EQ(b.ShotsOut(), 1);
  EXPECT_EQ(b.cont->AbilityActive, 0);
  EXPECT_FALSE(b.cont->Loaded());
  EXPECT_EQ(b.cont->spIndic->color, Color::white());
  EXPECT_EQ(b.cont->TimeAbilityActiveMax, b.cont->weapData->CooldownAt(0));
  b.Step(b.cont->TimeAbilityActive - 1);
  EXPECT_FALSE(b.cont->Loaded());
  b.Step();
  EXPECT_TRUE(loaded());
}

// A pool of k fires k shots in a row; with every shot out the next firing fires none, and
// its sound still plays. Each shot is bound to the ability and to the holder's side.
TEST(PaintbrushInk, PoolOfKFiresKThenNone) {
  Brush b;
  ASSERT_NE(b.ink, nullptr);
  const int k = static_cast<int>(b.ink->bullets.size());
  ASSERT_GT(k, 0);
  for (int i = 1; i <= k; ++i) {
    b.Fire({1, 0});
    EXPECT_EQ(b.ShotsOut(), i);
    EXPECT_EQ(b.InkSounds(), i);
  }
  b.Fire({1, 0});
  EXPECT_EQ(b.ShotsOut(), k);
  EXPECT_EQ(b.InkSounds(), k + 1);
  for (const auto& shot : b.ink->bullets) {
    EXPECT_EQ(shot->transform()->parent(), nullptr);
    EXPECT_EQ(shot->GetComponent<Encre>()->inkAb, b.ink);
    EXPECT_EQ(shot->GetComponent<Effect>()->playDir.get(), b.pd(0));
    EXPECT_EQ(shot->gameObject()->layer(), Layers::kWeaponAbility[0]);
  }
}

// A shot is turned to the aim's angle plus `defaultRot` (aim (1, 0): 90 degrees) and pushed
// along the aim with `SpeedBullet`; a shot back from the pool leaves the same way, whatever
// it was doing when it went back.
TEST(PaintbrushInk, TurnedToTheAimAndPushedAlongIt) {
  Brush b;
  ASSERT_NE(b.ink, nullptr);
  EXPECT_EQ(b.ink->defaultRot, 90.f);
  struct Case {
    Vec2 aim;
    float eulerZ;
  };
  const Case cases[] = {{{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}, {{0.6f, -0.8f}, 36.8699f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eulerZ);
    for (const auto& shot : b.ink->bullets) {
      if (!shot) continue;  // the pool is made at the first firing
      shot->SetVelocity({7, 7});  // as a shot going back mid-flight
      shot->gameObject()->SetActive(false);
    }
    b.Fire(c.aim);
    Rigidbody2D* shot = b.ink->Bullet(0);
    ASSERT_FALSE(PooledShotAbility::IsIdle(shot));
    EXPECT_NEAR(shot->transform()->eulerZ(), c.eulerZ, 1e-3f);
    const Vec2 v = shot->velocity();
    const Vec2 want = c.aim * (b.ink->SpeedBullet / shot->mass());
    EXPECT_NEAR(v.x, want.x, 1e-3f);
    EXPECT_NEAR(v.y, want.y, 1e-3f);
    EXPECT_EQ(Vec2(shot->transform()->position()), Vec2(b.ink->SpawnPoint->position()));
  }
}

// A shot never meets its own brush or handle (it would tie the brush to itself) nor its pool
// mates (both would set into ink).
TEST(PaintbrushInk, ShotsPassThroughTheirOwnBrushAndOneAnother) {
  Brush b;
  ASSERT_NE(b.ink, nullptr);
  b.Fire({1, 0});
  const auto& pool = b.ink->bullets;
  for (size_t i = 0; i < pool.size(); ++i) {
    const Collider2D* shot = pool[i]->GetComponent<Collider2D>();
    for (Rigidbody2D* body : {b.cont->Rb, b.cont->rbManche})
      for (const Collider2D* c : body->attachedColliders()) EXPECT_TRUE(Physics2D::GetIgnoreCollision(shot, c)) << i;
    for (size_t j = 0; j < pool.size(); ++j)
      if (j != i) {
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(shot, pool[j]->GetComponent<Collider2D>())) << i << j;
      }
  }
}
