#include "engine/physics/HingeJoint2D.h"
#include "health_fixture.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/health/TournateState.h"
#include "match/fighter/TraverseCol.h"
#include "match/health/congelation.h"

using namespace game;

namespace {
// The parts the freeze and the spin switch: balance, legs and feet on the fighter's parts.
struct Status {
  TournateState* spin;
  congelation* freeze;
  std::vector<Component*> control;  // the seven components a freeze takes away
};

Status AddStatus(MiniFighter& f) {
  Status s;
  auto* eq1 = f.parts[0]->gameObject()->AddComponent<Equilibre>();
  auto* eq2 = f.parts[1]->gameObject()->AddComponent<Equilibre>();
  f.pd->corps = {eq1, eq2};
  f.pd->pieds = {f.parts[2]->gameObject()->AddComponent<Pied>(), f.parts[2]->gameObject()->AddComponent<Pied>()};
  f.pd->jambes = {f.parts[2]->gameObject()->AddComponent<Jambe>(), f.parts[2]->gameObject()->AddComponent<Jambe>()};
  for (Component* c : f.pd->pieds) c->SetEnabled(false);
  for (Component* c : f.pd->jambes) c->SetEnabled(false);
  for (Component* c : f.pd->corps) c->SetEnabled(false);
  s.spin = f.root->AddComponent<TournateState>();
  s.spin->Corps1 = f.parts[0];
  s.spin->Corps2 = f.parts[1];
  s.spin->Equil1 = eq1;
  s.spin->Equil2 = eq2;
  s.freeze = f.root->AddComponent<congelation>();
  s.freeze->charData = f.hp;
  s.freeze->relativeRot.assign(f.parts.size(), 0.f);
  f.hp->stunTurn = s.spin;
  f.hp->congel = s.freeze;
  s.control = {eq1, eq2, f.pd->pieds[0], f.pd->pieds[1], f.pd->jambes[0], f.pd->jambes[1], f.pd};
  return s;
}

// Everything the freeze switches, turned on as a live fighter has them.
void Live(const Status& s) {
  for (Component* c : s.control) c->SetEnabled(true);
}
bool AllOff(const Status& s) {
  for (Component* c : s.control)
    if (c->enabled()) return false;
  return true;
}
bool AllOn(const Status& s) {
  for (Component* c : s.control)
    if (!c->enabled()) return false;
  return true;
}
}  // namespace

TEST_F(HealthTest, FreezeHoldsThePoseAndEnds) {
  Manager();
  MiniFighter f = Fighter();
  Status s = AddStatus(f);
  Steps(1);
  Live(s);
  // The pose is kept relative to the reference part while it turns.
  f.parts[1]->SetRotation(30.f);
  f.parts[2]->SetRotation(-20.f);
  f.hp->congelat(20);
  const float rel1 = f.parts[1]->rotation() - f.parts[0]->rotation();
  const float rel2 = f.parts[2]->rotation() - f.parts[0]->rotation();
  EXPECT_TRUE(AllOff(s));
  // Parts pushed to turn keep their angle to the reference part.
  f.parts[1]->SetAngularVelocity(300.f);
  f.parts[2]->SetAngularVelocity(-300.f);
  Steps(10);
  const float ref = f.parts[0]->rotation();
  EXPECT_NEAR(f.parts[1]->rotation() - ref, rel1, 1.f);
  EXPECT_NEAR(f.parts[2]->rotation() - ref, rel2, 1.f);
  Steps(10);
  EXPECT_FALSE(s.freeze->enabled());
  EXPECT_TRUE(AllOn(s));
  // A freeze of one step lasts one step.
  f.hp->congelat(1);
  EXPECT_TRUE(AllOff(s));
  Steps(1);
  EXPECT_TRUE(AllOn(s));
}

TEST_F(HealthTest, FreezeEndLeavesTheDeadAndTheStoppedStill) {
  Manager();
  MiniFighter a = Fighter(0), b = Fighter(5), c = Fighter(10);
  Status sa = AddStatus(a), sb = AddStatus(b), sc = AddStatus(c);
  Steps(1);
  Live(sa);
  Live(sb);
  Live(sc);
  a.hp->congelat(10);
  b.hp->congelat(10);
  a.hp->ApplyDamage(2.f);  // dies frozen
  Steps(12);
  EXPECT_FALSE(sa.freeze->enabled());
  EXPECT_TRUE(AllOff(sa));
  EXPECT_TRUE(AllOn(sb));
  // The match ended while b was frozen: the referee stopped every fighter.
  b.hp->congelat(10);
  c.hp->congelat(10);
  over() = true;
  Steps(12);
  EXPECT_TRUE(AllOff(sb));
  EXPECT_TRUE(AllOff(sc));
}

TEST_F(HealthTest, SpinningStun) {
  Manager();
  MiniFighter f = Fighter();
  Status s = AddStatus(f);
  Steps(1);
  Live(s);
  f.hp->StunTurnante(2.f);
  EXPECT_TRUE(s.spin->Active);
  EXPECT_TRUE(std::abs(s.spin->rotSide) == 500.f);
  EXPECT_FLOAT_EQ(f.parts[0]->drag(), 100.f);
  EXPECT_FALSE(s.control[0]->enabled());
  EXPECT_FALSE(s.control[1]->enabled());
  Steps(50);
  // A second call during the spin neither restarts nor extends it.
  const float side = s.spin->rotSide;
  f.hp->StunTurnante(2.f);
  EXPECT_EQ(s.spin->rotSide, side);
  EXPECT_NE(f.parts[0]->angularVelocity(), 0.f);
  EXPECT_GT(f.parts[0]->angularVelocity() * side, 0.f);  // turns the way it was pushed
  Steps(49);
  EXPECT_TRUE(s.spin->Active);
  Steps(2);
  EXPECT_FALSE(s.spin->Active);
  EXPECT_FALSE(s.spin->enabled());
  EXPECT_FLOAT_EQ(f.parts[1]->drag(), 0.f);
  EXPECT_TRUE(s.control[0]->enabled());
  EXPECT_TRUE(s.control[1]->enabled());
}

TEST_F(HealthTest, PassThroughGuard) {
  // Balance stun from a weapon hit by squared relative speed.
  struct Case {
    float speedSq, stun;
  };
  for (Case c : {Case{0, 136.f}, Case{2500, 2500.f / 29 + 136}, Case{5916, 340.f}, Case{10000, 340.f}}) {
    SCOPED_TRACE(c.speedSq);
    EXPECT_NEAR(TraverseCol::StunFromSpeedSq(c.speedSq), c.stun, 0.05f);
  }
  Manager();
  MiniFighter f = Fighter(), other = Fighter(5);
  Status s = AddStatus(f);
  auto* guard = f.parts[1]->gameObject()->AddComponent<TraverseCol>();
  guard->equil1 = static_cast<Equilibre*>(s.control[0]);
  guard->equil2 = static_cast<Equilibre*>(s.control[1]);
  f.hp->InitPlayer(0, 0);
  other.hp->InitPlayer(1, 1);
  Steps(3);  // the guard records its layer 0.04 s after the start
  EXPECT_EQ(guard->layer, 8);
  Collision2D bump;
  bump.collider = other.parts[0]->GetComponent<eng::BoxCollider2D>();
  bump.gameObject = other.parts[0]->gameObject();
  // Three bumps and a weapon hit: the part keeps colliding, the balance is stunned.
  for (int i = 0; i < 3; ++i) guard->OnCollisionEnter2D(bump);
  EXPECT_EQ(f.parts[1]->gameObject()->layer(), 8);
  Collision2D hit;
  hit.gameObject = other.weaponPart;
  hit.relativeVelocity = {50, 0};
  guard->OnCollisionEnter2D(hit);
  EXPECT_NEAR(guard->equil1->stun, 2500.f / 29 + 136, 0.05f);
  EXPECT_NEAR(guard->equil2->stun, 2500.f / 29 + 136, 0.05f);
  EXPECT_EQ(f.parts[1]->gameObject()->layer(), 8);
  // The fourth bump starts a pass-through of 80 steps.
  guard->OnCollisionEnter2D(bump);
  EXPECT_EQ(f.parts[1]->gameObject()->layer(), Layers::kPassing);
  EXPECT_TRUE(guard->enabled());
  Steps(79);
  EXPECT_EQ(f.parts[1]->gameObject()->layer(), Layers::kPassing);
  Steps(1);
  EXPECT_EQ(f.parts[1]->gameObject()->layer(), 8);
  EXPECT_FALSE(guard->enabled());
  EXPECT_EQ(guard->invincib, 0);
}
