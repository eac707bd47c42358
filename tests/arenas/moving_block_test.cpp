// A terrain block that a mover drives carries what stands on it; one left on the static body
// slides out from under its load.
#include <gtest/gtest.h>

#include "arenas/ArenaBlocks.h"
#include "arenas/movers/Movers.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace game;

TEST(MovingBlock, APathPlatformCarriesTheCrateOnIt) {
  for (bool body : {true, false}) {
    SCOPED_TRACE(body);
    eng::Engine engine;
    Scene& s = engine.scene();
    GameObject* plat = MakeTerrainBlock(s, nullptr, "Platform", {0, 0}, {6, 0.6f}, Tags::kGround, Color::white());
    if (body) MakeMovingBlock(plat);
    auto* f = plat->AddComponent<PlatformPathFollow>();
    f->moveSpeed = 3;
    for (float x : {0.f, 20.f}) {
      GameObject* w = s.CreateGameObject("Waypoint");
      w->transform()->SetPosition(Vec3{x, 0, 0});
      f->waypoints.push_back(w->transform());
    }
    GameObject* crate = s.CreateGameObject("Crate");
    crate->transform()->SetPosition(Vec2{0, 0.8f});
    crate->AddComponent<Rigidbody2D>()->SetMass(1);
    crate->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    for (int i = 0; i < 150; ++i) engine.StepOnce();  // 3 s: 9 units along
    const float moved = plat->transform()->position().x;
    ASSERT_GT(moved, 8.f);
    const float left = moved - crate->transform()->position().x;
    if (body) EXPECT_LT(std::fabs(left), 2.f);  // rode along, after a slip at the start
    else EXPECT_GT(left, 6.f);                  // the platform slid away under it
  }
}
