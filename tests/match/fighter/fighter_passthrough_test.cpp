// A fighter whose parts pass through other fighters after repeated bumps keeps standing on the
// ground: passing through the floor would drop it out of the arena and the match would never end.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/TraverseCol.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

TEST(FighterPassThrough, PassingPartsMissFightersButStandOnTheGround) {
  FighterWorld w({.fighters = 2, .spacing = 6.f});
  PlayerDirection* pd = w.fighter(0);
  w.Step(60);
  // Four bumps from the other fighter's body on every part: the whole fighter passes through.
  Collision2D bump;
  bump.gameObject = w.fighter(1)->corpsR->gameObject();
  bump.collider = bump.gameObject->GetComponent<Collider2D>();
  auto guards = pd->gameObject()->GetComponentsInChildren<TraverseCol>(true);
  ASSERT_FALSE(guards.empty());
  for (TraverseCol* g : guards)
    for (int i = 0; i < 4; ++i) g->OnCollisionEnter2D(bump);
  for (TraverseCol* g : guards) ASSERT_EQ(g->gameObject()->layer(), Layers::kPassing) << g->gameObject()->name;

  // What the passing layer meets: terrain and lava, and no fighter, weapon or ability.
  struct Case {
    int layer;
    bool collides;
  } cases[] = {{Layers::kGround, true}, {Layers::kLooseBlocks, true}, {Layers::kLava, true},
               {Layers::kPassing, false}, {Layers::kNothing, false}};
  for (const Case& c : cases) EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(Layers::kPassing, c.layer), c.collides) << c.layer;
  for (size_t t = 0; t < 4; ++t) {
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::kPassing, Layers::kBody[t]));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::kPassing, Layers::kWeapon[t]));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::kPassing, Layers::kWeaponAbility[t]));
  }

  // The 80 steps of the pass-through, pushed down by the stick: the body stays above the floor.
  FighterWorld::SetStick(pd, {0.3f, -0.95f});
  float lowest = 1e9f;
  for (int i = 0; i < 80; ++i) {
    w.Step();
    for (Rigidbody2D* rb : pd->gameObject()->GetComponentsInChildren<Rigidbody2D>()) lowest = std::min(lowest, rb->position().y);
  }
  EXPECT_GT(lowest, -0.5f);  // the floor's top is at 0
  for (TraverseCol* g : guards) EXPECT_NE(g->gameObject()->layer(), Layers::kPassing) << g->gameObject()->name;
}
