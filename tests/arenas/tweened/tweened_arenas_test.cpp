// The tweened objects in their arenas, with fighters: a rock crushes, a sinking lava platform
// takes its rider into the lava, a sliding platform slides out from under a rider who stands
// still, a trap platform's spin throws its rider off, and a floating stick holds its rider
// over the lava.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/HeadlessMatch.h"
#include "arenas/tweened/FallingRocks.h"
#include "arenas/tweened/LavaFloaters.h"
#include "arenas/tweened/PlatTrap.h"
#include "arenas/tweened/SlidersAndGears.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "scenes/MatchScene.h"

using namespace game;

namespace {

HeadlessOptions Still(int map) {
  HeadlessOptions o;
  o.map = map;
  o.types = std::array<int, 4>{0, 0, -1, -1};  // persons with no input: only the arena acts
  o.healthBars = false;                        // a hazard kills at once
  o.maxSteps = 100000;
  return o;
}

// Puts place 0, standing, with its feet at `feet`.
void Stand(MatchSceneRefs* refs, Vec2 feet) {
  GameObject* f = refs->playDir[0]->gameObject();
  float low = 1e9f;
  for (Rigidbody2D* rb : f->GetComponentsInChildren<Rigidbody2D>()) low = std::min(low, rb->position().y);
  Vec3 at = refs->playDir[0]->transform()->position();
  for (Rigidbody2D* rb : f->GetComponentsInChildren<Rigidbody2D>()) {
    Vec2 p = rb->position();
    rb->SetPosition({p.x - at.x + feet.x, p.y - low + feet.y + 0.2f});
    rb->SetVelocity({0, 0});
  }
}

}  // namespace

TEST(TweenedArenas, EachObjectDoesWhatItsArenaPromises) {
  struct Case {
    int map;
    const char* object;   // where place 0 is put at step 60
    float seconds;        // how long it is watched
    bool dies;            // dead by then (else alive)
    float dx;             // from the object's middle
  };
  const Case cases[] = {
      {32, "RockColumn", 3, true, 0},         // crushed by the first rock
      {17, "LavaPlatform", 14, true, 0},      // taken down into the lava
      {1, "SlidingLeft", 8, true, -2.5f},     // off the floor's end: the platform slides away
      {15, "TrapLeft", 8, true, 0},           // spun off into the lava
      {28, "Stick", 6, false, 0},             // held over the lava by the sinking stick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    HeadlessMatch m(Still(c.map));
    for (int i = 0; i < 60; ++i) m.Step();
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    GameObject* target = eng::Find(c.object);
    ASSERT_NE(target, nullptr) << c.object;
    const Vec3 p = target->transform()->position();
    if (std::string(c.object) == "RockColumn") {
      // On the floor under the rock.
      RaycastHit2D floor = Physics2D::Raycast({p.x, p.y}, {0, -1}, 10, 1u << Layers::kGround);
      ASSERT_TRUE(floor.collider);
      Stand(refs, {p.x, floor.point.y});
    } else {
      Stand(refs, {p.x + c.dx, p.y + 0.4f});  // on its top
    }
    for (int i = 0; i < static_cast<int>(c.seconds * 50) && !refs->health[0]->death; ++i) m.Step();
    EXPECT_EQ(refs->health[0]->death, c.dies);
    EXPECT_FALSE(refs->health[1]->death);  // place 1 stands on the floor, clear of them all
  }
}
