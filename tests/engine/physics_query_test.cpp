// Queries: ray casts (inside start, triggers, masks, order) and overlaps.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {

TEST_F(PhysicsTest, RaycastHitsFirstColliderAndStartsInside) {
  Wall({5, 0}, {2, 2}, 3);
  Wall({10, 0}, {2, 2}, 4);
  GameObject* zone = Wall({2, 0}, {1, 4}, 5);
  zone->GetComponent<Collider2D>()->SetTrigger(true);
  Step();
  // first solid hit along +x; triggers skipped by default
  RaycastHit2D h = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(h);
  EXPECT_NEAR(h.distance, 4, 0.02f);
  EXPECT_NEAR(h.point.x, 4, 0.02f);
  EXPECT_NEAR(h.normal.x, -1, 1e-4f);
  EXPECT_EQ(h.collider->gameObject()->layer(), 3);
  // triggers when asked
  h = Physics2D::Raycast({0, 0}, {1, 0}, INFINITY, Physics2D::kAllLayers, true);
  EXPECT_EQ(h.collider, zone->GetComponent<Collider2D>());
  // starting inside a collider: hit at distance 0
  h = Physics2D::Raycast({5, 0}, {1, 0});
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider->gameObject()->layer(), 3);
  EXPECT_FLOAT_EQ(h.distance, 0);
  EXPECT_EQ(h.point, (Vec2{5, 0}));
  // layer mask skips the first wall; distance limit stops short of the second
  h = Physics2D::Raycast({0, 0}, {1, 0}, INFINITY, Physics2D::LayerBit(4));
  ASSERT_TRUE(h);
  EXPECT_NEAR(h.distance, 9, 0.02f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 8.5f, Physics2D::LayerBit(4)));
  // all hits, nearest first
  auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, INFINITY, Physics2D::kAllLayers, true).size(), 3u);
  // bad input: nothing, no crash
  EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(PhysicsTest, Overlaps) {
  Wall({0, 0}, {2, 2}, 1);
  Wall({3, 0}, {2, 2}, 2);
  GameObject* t = Wall({6, 0}, {2, 2}, 1);
  t->GetComponent<Collider2D>()->SetTrigger(true);
  Step();
  EXPECT_NE(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, Physics2D::LayerBit(2)), nullptr);
  // circle between the first two walls touches both
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.6f).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.4f).size(), 0u);
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.6f, Physics2D::LayerBit(2))->gameObject()->layer(), 2);
  // a long thin box reaches both walls lying, neither standing
  EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 0}, {1.4f, 0.1f}, 0).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 0}, {1.4f, 0.1f}, 90).size(), 0u);
  // the trigger only when asked
  EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({6, 0}, Physics2D::kAllLayers, true), nullptr);
  EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {10, 1}, 30, Physics2D::kAllLayers, true).size(), 3u);
}

}  // namespace physics_test
