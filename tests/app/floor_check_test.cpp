// Where four-bot matches end: no living fighter's part (weapon included) rests with its centre
// inside the ground, a wall or a platform, 100 steps after the match is decided. STICKDUEL_FLOOR_SEEDS=first-last widens the run (e.g. 101-1100).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace game;

namespace {
void SeedRange(uint64_t& first, uint64_t& last) {
  first = 101;
  last = 108;
  if (const char* s = std::getenv("STICKDUEL_FLOOR_SEEDS")) {
    unsigned long long a = 0, b = 0;
    if (std::sscanf(s, "%llu-%llu", &a, &b) == 2 && a <= b) {
      first = a;
      last = b;
    }
  }
}

// The solid scenery whose inside holds the point: no trigger, no moving (dynamic) body.
const eng::Collider2D* SceneryAt(eng::Vec2 p) {
  for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(p, eng::Physics2D::kAllLayers, false)) {
    const eng::Rigidbody2D* rb = c->attachedRigidbody();
    if (!rb || rb->bodyType() != eng::BodyType::Dynamic) return c;
  }
  return nullptr;
}
}  // namespace

TEST(FloorCheck, NoLivingFighterEndsInsideTheGroundOrAWall) {
  uint64_t first = 0, last = 0;
  SeedRange(first, last);
  int sunk = 0;
  for (uint64_t seed = first; seed <= last; ++seed) {
    HeadlessOptions o;
    o.types = std::array<int, 4>{3, 3, 3, 3};
    o.teams = std::array<int, 4>{0, 1, 2, 3};
    o.weapons = std::array<int, 4>{1, 1, 1, 1};
    o.seed = seed;
    HeadlessMatch m(o);
    m.Run();
    // Past the deciding blow, so a part merely pressed in for a step by a swing has come out.
    for (int i = 0; i < 100; ++i) m.engine().StepOnce();
    for (eng::Rigidbody2D* b : m.LivingFighterBodies()) {
      const eng::Vec3 p = b->transform()->position();
      if (const eng::Collider2D* c = SceneryAt({p.x, p.y})) {
        ++sunk;
        ADD_FAILURE() << "seed " << seed << ": " << b->gameObject()->name << " at (" << p.x << ", " << p.y
                      << ") inside " << c->gameObject()->name << " (top " << c->bounds().max.y << ")";
      }
    }
  }
  std::printf("floor check: seeds %llu-%llu, %d parts inside the scenery\n", static_cast<unsigned long long>(first),
              static_cast<unsigned long long>(last), sunk);
}
