// Arena movers: the waypoint platform (an empty list leaves it in place) and the swing's sweeps.
#include <gtest/gtest.h>

#include <cmath>

#include "arenas/movers/Movers.h"
#include "engine/core/Engine.h"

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
