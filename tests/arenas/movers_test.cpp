// Arena movers: the waypoint platform (an empty list leaves it in place) and the swing's sweeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "arenas/movers/Movers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/combat/ABILITY_CLASS.h"

using namespace game;

TEST(PlatformPathFollow, GoesRoundItsWaypointsAndOneOrNoneKeepsItInPlace) {
  eng::Engine engine;
  Scene& s = engine.scene();
  auto point = [&](float x, float y) {
    GameObject* g = s.CreateGameObject("Waypoint");
    g->transform()->SetPosition(Vec3{x, y, 0});
    return g->transform();
  };
  GameObject* loop = s.CreateGameObject("Loop");
  auto* f = loop->AddComponent<PlatformPathFollow>();
  f->waypoints = {point(0, 0), point(1, 0)};
  GameObject* single = s.CreateGameObject("Single");
  single->AddComponent<PlatformPathFollow>()->waypoints = {point(3, 4)};
  GameObject* none = s.CreateGameObject("None");
  none->transform()->SetPosition(Vec3{-2, 1, 0});
  none->AddComponent<PlatformPathFollow>();  // no waypoint: logged, stays
  float far = 0;
  for (int i = 0; i < 200; ++i) {
    engine.StepOnce();
    far = std::max(far, loop->transform()->position().x);
    EXPECT_EQ(single->transform()->position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(none->transform()->position(), (Vec3{-2, 1, 0}));
  }
  EXPECT_FLOAT_EQ(far, 1.f);  // reached the second waypoint, never past it
  EXPECT_LE(loop->transform()->position().x, 1.f);
}

TEST(RotationCycle, SweepsSeventyFiveThenOneHundredFiftyEachWay) {
  eng::Engine engine;
  GameObject* g = engine.scene().CreateGameObject("Swing");
  auto* r = g->AddComponent<rotationCycle>();
  r->turnSpeed = 1;
  engine.StepOnce();  // starts and takes the first step
  const float sense = r->sens > 0 ? -1.f : 1.f;
  for (int i = 1; i < 75; ++i) engine.StepOnce();
  EXPECT_NEAR(g->transform()->localEulerZ(), 75 * sense, 1e-3f);
  engine.StepOnce();  // the turning step: no turn
  EXPECT_NEAR(g->transform()->localEulerZ(), 75 * sense, 1e-3f);
  for (int i = 0; i < 150; ++i) engine.StepOnce();
  EXPECT_NEAR(g->transform()->localEulerZ(), -75 * sense, 1e-3f);
  for (int i = 0; i < 151; ++i) engine.StepOnce();
  EXPECT_NEAR(g->transform()->localEulerZ(), 75 * sense, 1e-3f);
}

namespace {
// A time bomb in a scene stepped at the physics rate; the shared sound object and, when asked,
// a shown inhibiting sprite.
struct BombScene {
  eng::Engine engine;
  TimeBomb* bomb = nullptr;
  GameObject* blast = nullptr;
  eng::TextMesh* label = nullptr;
  AudioSource* sound = nullptr;
  explicit BombScene(bool inhibited, uint64_t seed) {
    Random::Global().InitState(seed);
    Scene& s = engine.scene();
    sound = s.CreateGameObject(kSharedSoundObject)->AddComponent<AudioSource>();
    if (inhibited) s.CreateGameObject(kTimeBombInhibitor)->AddComponent<SpriteRenderer>();
    GameObject* g = s.CreateGameObject("Bomb");
    g->AddComponent<SpriteRenderer>();
    g->AddComponent<Rigidbody2D>();
    blast = s.CreateGameObject("Blast", g->transform());
    blast->SetActive(false);
    label = s.CreateGameObject("Countdown")->AddComponent<eng::TextMesh>();
    bomb = g->AddComponent<TimeBomb>();
    bomb->Explosion = blast;
    bomb->TimeBombe = label;
    bomb->PowerAbility = eng::ClipLibrary::Get("explosion");
  }
  float Now() const { return eng::Time::time(); }
};
}  // namespace

// The label shows 24 to 28 at 0.1 s; the bomb goes off 25.1 to 29.1 s after creation.
TEST(TimeBomb, CountsDownAndGoesOffOrOnlyVanishesWhenInhibited) {
  std::set<int> shown;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    for (bool inhibited : {false, true}) {
      BombScene b(inhibited, seed);
      const float start = b.Now();
      while (b.label->text.empty()) b.engine.StepOnce();
      EXPECT_NEAR(b.Now() - start, 0.1f, 0.03f);
      const int first = std::stoi(b.label->text);
      shown.insert(first);
      EXPECT_GE(first, 24);
      EXPECT_LE(first, 28);
      while (!b.bomb->explosion && b.Now() - start < 40) b.engine.StepOnce();
      ASSERT_TRUE(b.bomb->explosion);
      EXPECT_NEAR(b.Now() - start, 1.1f + static_cast<float>(first), 0.03f);
      EXPECT_EQ(b.blast->activeSelf(), !inhibited);
      EXPECT_EQ(b.sound->isPlaying(), !inhibited);  // silent when inhibited
      EXPECT_TRUE(b.label->text.empty());
      EXPECT_FALSE(b.bomb->GetComponent<SpriteRenderer>()->enabled());
    }
  }
  EXPECT_GT(shown.size(), 1u);
}

// A repelling block flashes on any touch; a static ground block (no body) is skipped, a loose
// one is thrown back.
TEST(BlockRepul, FlashesFadesAndPushesOnlyWhatHasABody) {
  eng::Engine engine;
  Scene& s = engine.scene();
  GameObject* ground = s.CreateGameObject("Ground");
  ground->tag = Tags::kGround;
  ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* block = s.CreateGameObject("Repel");
  block->transform()->SetPosition(Vec3{0, 1.2f, 0});
  block->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  block->AddComponent<SpriteRenderer>();
  block->AddComponent<Rigidbody2D>();
  auto* rep = block->AddComponent<blockrepul>();
  for (int i = 0; i < 30 && rep->colorIntensity == 0; ++i) engine.StepOnce();
  EXPECT_GT(rep->colorIntensity, 0.9f);  // touched the static ground: flashed, nothing pushed
  for (int i = 0; i < 40; ++i) engine.StepOnce();
  EXPECT_LE(rep->colorIntensity, 0.1f + 1e-4f);
  // A loose ground block falling on it leaves upward.
  block->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
  GameObject* loose = s.CreateGameObject("Loose");
  loose->tag = Tags::kGround;
  loose->transform()->SetPosition(Vec3{0, 3, 0});
  loose->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
  auto* lrb = loose->AddComponent<Rigidbody2D>();
  float best = -1e9f;
  for (int i = 0; i < 60; ++i) {
    engine.StepOnce();
    best = std::max(best, lrb->velocity().y);
  }
  EXPECT_GT(best, 5.f);
}
