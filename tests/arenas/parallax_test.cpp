// Parallax layers: their share of the camera's travel and zoom, the sky tint, and the scene
// values that would spread infinities.
#include <gtest/gtest.h>

#include <cmath>

#include "arenas/parallax/Parallax.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace game;

namespace {

// The constructor puts the camera and the sky in the scene before a test can add a layer, so a
// layer has both there from the moment it is built.
struct ParallaxScene {
  eng::Engine engine;
  GameObject* camGo = nullptr;
  eng::Camera* cam = nullptr;
  eng::LineRenderer* sky = nullptr;
  ParallaxScene() {
    Scene& s = engine.scene();
    camGo = s.CreateGameObject(kParallaxCameraObject);
    cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 5;
    GameObject* skyGo = s.CreateGameObject(kParallaxSkyObject);
    sky = skyGo->AddComponent<eng::LineRenderer>();
    // White to black with full alpha gives a mean of 0.5 per channel and alpha 1, the grey the
    // tree test expects.
    sky->startColor = Color(1, 1, 1, 1);
    sky->endColor = Color(0, 0, 0, 1);
  }
  template <typename T>
  T* Layer(float speed) {
    GameObject* g = engine.scene().CreateGameObject("Layer");
    GameObject* child = engine.scene().CreateGameObject("Part", g->transform());
    // An uneven colour, so a tint or its absence shows in the comparison.
    child->AddComponent<SpriteRenderer>()->color = Color(0.9f, 0.1f, 0.2f, 1);
    T* p = g->AddComponent<T>();
    p->Speed = speed;
    return p;
  }
  void MoveCamera(Vec3 by) { camGo->transform()->Translate(by); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.StepOnce();
  }
};

}  // namespace

TEST(Parallax, DefaultLayerFollowsHalfTheTravelAndAFifthOfTheZoom) {
  ParallaxScene w;
  auto* p = w.Layer<DefaultParallax>(0.5f);
  // One step runs before the start is read, so the difference below holds only the camera's
  // travel.
  w.Step();
  Vec3 start = p->transform()->position();
  w.MoveCamera({4, -2, 0});
  w.Step();
  Vec3 now = p->transform()->position();
  // Half of the camera's (4, -2) is (2, -1).
  EXPECT_NEAR(now.x - start.x, 2.f, 1e-5f);
  EXPECT_NEAR(now.y - start.y, -1.f, 1e-5f);
  w.cam->orthographicSize = 10;  // double the start
  w.Step();
  // Size 10 against the starting 5 is a ratio of 2; a fifth of the extra 1 gives 1 + 0.2 = 1.2.
  EXPECT_NEAR(p->transform()->localScale().x, 1.2f, 1e-5f);
  EXPECT_NEAR(p->newSized.y, 1.2f, 1e-5f);
}

TEST(Parallax, StepLayerMovesAgainstTheCameraAndStaysWithSpeedZero) {
  ParallaxScene w;
  auto* against = w.Layer<Parralax>(2.f);
  auto* fixed = w.Layer<Parralax>(0.f);
  w.Step(2);
  Vec3 a0 = against->transform()->position(), f0 = fixed->transform()->position();
  w.MoveCamera({3, 0, 0});
  w.Step();
  // Only the direction is checked here, not the distance.
  EXPECT_LT(against->transform()->position().x, a0.x);
  EXPECT_FLOAT_EQ(fixed->transform()->position().x, f0.x);
  // The frame layer follows x only.
  auto* two = w.Layer<ParalaxTwo>(1.f);
  w.Step(2);
  Vec3 t0 = two->transform()->position();
  w.MoveCamera({2, 5, 0});
  w.Step();
  EXPECT_GT(two->transform()->position().x, t0.x);
  // The camera also rose 5, so any vertical following would show.
  EXPECT_FLOAT_EQ(two->transform()->position().y, t0.y);
}

TEST(Parallax, TreesTakeTheSkyMeanAndAChildAddedLater) {
  ParallaxScene w;
  auto* t = w.Layer<ParralaxTree>(0.25f);
  t->AdaptColor = true;
  t->ratioColor = 2;
  w.Step();
  auto* sr = t->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
  const Color grey(0.5f, 0.5f, 0.5f, 1);
  // The sky's colours sum to 1 per channel and 2 in alpha; divided by the ratio of 2 that is (0.5,
  // 0.5, 0.5, 1), replacing the sprite's own colour.
  EXPECT_EQ(sr->color, grey);
  // Added after the layer has already tinted once, so a list of children taken only at the start
  // would miss it.
  GameObject* late = w.engine.scene().CreateGameObject("Late", t->transform());
  auto* lateSr = late->AddComponent<SpriteRenderer>();
  w.Step();
  EXPECT_EQ(lateSr->color, grey);
}

// Zero divisors: logged at build, the layer keeps its scale and its colours.
TEST(Parallax, ZeroReferenceSizeOrColourRatioLeavesTheLayerAlone) {
  ParallaxScene w;
  // The size is zero only while the layer is built; it is back at 5 before the first step, so
  // dividing by the starting size would give infinity.
  w.cam->orthographicSize = 0;
  auto* p = w.Layer<DefaultParallax>(0.5f);
  w.cam->orthographicSize = 5;
  w.Step(2);
  EXPECT_FLOAT_EQ(p->transform()->localScale().x, 1.f);
  auto* t = w.Layer<ParralaxTree>(0.f);
  t->AdaptColor = true;
  // This layer is built at size 5, which leaves the ratio as its only zero divisor.
  t->ratioColor = 0;
  w.Step(2);
  auto* sr = t->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sr->color, Color(0.9f, 0.1f, 0.2f, 1));
  EXPECT_TRUE(std::isfinite(t->transform()->localScale().x));
}
