#include "physics_fixture.h"

namespace physics_test {

// A trigger switched on over a body that has gone to sleep still reports the body.
TEST_F(PhysicsTest, TriggerAppearingOverASleepingBodyEnters) {
  Floor();
  GameObject* crate = Crate({0, 0.5f});
  Step(200);  // settles and sleeps
  ASSERT_FALSE(crate->GetComponent<Rigidbody2D>()->IsAwake());
  GameObject* zone = Object("zone", {0, 0.5f});
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize({3, 3});
  box->SetTrigger(true);
  auto* probe = crate->AddComponent<ContactProbe>();
  box->SetEnabled(false);
  Step(2);
  box->SetEnabled(true);
  Step(2);
  EXPECT_EQ(probe->tEnter, 1);
}

}  // namespace physics_test
