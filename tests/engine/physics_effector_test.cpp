// Effectors: point and area pushes, filtered by mask, once per body.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {

TEST_F(PhysicsTest, PointEffectorPushesAwayWhatItsMaskAllows) {
  Physics2D::SetGravity({0, 0});
  GameObject* burst = Object("Burst", {0, 0}, 9);
  auto* zone = burst->AddComponent<CircleCollider2D>();
  zone->SetRadius(3);
  zone->SetTrigger(true);
  auto* fx = burst->AddComponent<PointEffector2D>();
  fx->forceMagnitude = 100;
  fx->SetColliderMask(Physics2D::LayerBit(8));
  GameObject* right = Ball({1, 0}, 0.25f, 8);
  GameObject* up = Ball({0, 1.5f}, 0.25f, 8);
  GameObject* other = Ball({-1, 0}, 0.25f, 11);
  GameObject* far = Ball({10, 0}, 0.25f, 8);
  // a body with two colliders inside is pushed once
  GameObject* twin = Ball({0, -1}, 0.25f, 8);
  twin->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  Step();
  // radial push, at once on the step it is inside
  EXPECT_GT(right->GetComponent<Rigidbody2D>()->velocity().x, 0.5f);
  EXPECT_GT(up->GetComponent<Rigidbody2D>()->velocity().y, 0.5f);
  EXPECT_EQ(other->GetComponent<Rigidbody2D>()->velocity(), (Vec2{}));
  EXPECT_EQ(far->GetComponent<Rigidbody2D>()->velocity(), (Vec2{}));
  float v1 = right->GetComponent<Rigidbody2D>()->velocity().x;
  EXPECT_NEAR(-twin->GetComponent<Rigidbody2D>()->velocity().y, v1, 1e-3f);
  EXPECT_NEAR(v1, 100 * Dt(), 1e-3f);  // mass 1
  // negative magnitude attracts
  fx->forceMagnitude = -100;
  GameObject* pulled = Ball({2, 0}, 0.25f, 8);
  Step();
  EXPECT_LT(pulled->GetComponent<Rigidbody2D>()->velocity().x, 0);
  // disabled: nothing
  fx->SetEnabled(false);
  GameObject* calm = Ball({-2, 0}, 0.25f, 8);
  Step();
  EXPECT_EQ(calm->GetComponent<Rigidbody2D>()->velocity(), (Vec2{}));
}

TEST_F(PhysicsTest, AreaEffectorPushesAlongItsAngle) {
  Physics2D::SetGravity({0, 0});
  GameObject* wind = Object("Wind", {0, 0});
  wind->transform()->SetEulerZ(90);
  auto* zone = wind->AddComponent<BoxCollider2D>();
  zone->SetSize({4, 4});
  zone->SetTrigger(true);
  auto* fx = wind->AddComponent<AreaEffector2D>();
  fx->forceMagnitude = 50;
  fx->forceAngle = 0;  // local: the object's 90 degrees, so up
  GameObject* a = Ball({0, 0}, 0.25f);
  Step();
  Vec2 v = a->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 0, 1e-4f);
  EXPECT_NEAR(v.y, 50 * Dt(), 1e-3f);
  // world angle
  fx->useGlobalAngle = true;
  a->GetComponent<Rigidbody2D>()->SetVelocity({});
  Step();
  v = a->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 50 * Dt(), 1e-3f);
}

}  // namespace physics_test
