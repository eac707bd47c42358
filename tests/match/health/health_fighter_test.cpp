// Health on the real fighter prefab, in the shared headless world.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/fighter/Equilibre.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/controls/humCont.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

namespace {
// Stands in for the referee: the living fighters, restored afterwards.
struct Referee {
  static inline std::vector<PlayerDirection*> targets;
  decltype(RefereeLink::addTarget) add = RefereeLink::addTarget;
  decltype(RefereeLink::removeTarget) remove = RefereeLink::removeTarget;
  Referee() {
    targets.clear();
    RefereeLink::addTarget = [](PlayerDirection* p) { targets.push_back(p); };
    RefereeLink::removeTarget = [](PlayerDirection* p) {
      std::erase(targets, p);
      return static_cast<int>(targets.size());
    };
  }
  ~Referee() {
    RefereeLink::addTarget = add;
    RefereeLink::removeTarget = remove;
  }
};

void MatchWithBars(FighterWorld& w) {
  w.manager()->HealthBar = true;
  w.manager()->Mode = 1;
  for (int i = 0; i < 2; ++i) w.fighter(i)->CharData->InitPlayer(i, 0);
}
}  // namespace

TEST(HealthFighter, TheDeadFighterStopsAndLosesItsBody) {
  Referee ref;
  FighterWorld w({.fighters = 2});
  MatchWithBars(w);
  w.Step(50);
  ASSERT_EQ(Referee::targets.size(), 2u);
  PlayerDirection* dead = w.fighter(0);
  PlayerDirection* alive = w.fighter(1);
  CharHP* hp = dead->CharData;
  ASSERT_NE(hp, nullptr);
  // A person steers the fighter that will die: its control is on and its stick shown.
  auto* person = dead->GetComponent<humCont>();
  person->SetEnabled(true);
  w.Step(2);  // its stick choice is made 0.02 s after it starts
  GameObject* stick = w.engine().scene().CreateGameObject("Stick");
  person->JoystickInput = stick;
  w.Step(1);
  ASSERT_TRUE(stick->activeSelf());
  hp->ApplyDamage(0.4f);
  EXPECT_NEAR(hp->Hp, 0.6f, 1e-5);
  hp->ApplyDamage(0.7f);
  ASSERT_TRUE(hp->death);
  EXPECT_FALSE(dead->enabled());
  // The person control stays on but hides the dead fighter's stick and holds it at rest.
  w.Step(1);
  EXPECT_FALSE(stick->activeSelf());
  EXPECT_EQ(dead->directionJoy, Vec2{});
  // The same stick moves the living fighter's hand and not the dead one's.
  const float deadHand = dead->rb->position().x, aliveHand = alive->rb->position().x;
  FighterWorld::SetStick(dead, {1, 0});
  FighterWorld::SetStick(alive, {1, 0});
  w.Step(10);
  EXPECT_GT(alive->rb->position().x - aliveHand, 0.8f);
  EXPECT_LT(dead->rb->position().x - deadHand, 0.2f) << dead->rb->position().x - deadHand;
  // 3 s after the death its colliders go, 6 s after it its physics.
  w.Step(140);
  for (Collider2D* c : dead->gameObject()->GetComponentsInChildren<Collider2D>(true)) EXPECT_FALSE(c->enabled());
  for (Rigidbody2D* rb : dead->gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) EXPECT_TRUE(rb->simulated());
  w.Step(150);
  for (Rigidbody2D* rb : dead->gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) EXPECT_FALSE(rb->simulated());
  for (Collider2D* c : alive->gameObject()->GetComponentsInChildren<Collider2D>()) EXPECT_TRUE(c->enabled());
}

TEST(HealthFighter, FreezeAndGrowthOnTheFighter) {
  Referee ref;
  FighterWorld w({.fighters = 2});
  MatchWithBars(w);
  w.Step(50);
  PlayerDirection* pd = w.fighter(0);
  CharHP* hp = pd->CharData;
  const auto& rbs = hp->allRb;
  ASSERT_GE(rbs.size(), 10u);
  // Frozen: the stick does nothing and the pose holds; then control comes back.
  hp->congelat(40);
  std::vector<float> rel;
  for (Rigidbody2D* rb : rbs) rel.push_back(rb->rotation() - rbs[0]->rotation());
  FighterWorld::SetStick(pd, {0, 1});
  w.Step(20);
  EXPECT_FALSE(pd->enabled());
  for (size_t i = 1; i < rbs.size(); ++i) EXPECT_NEAR(rbs[i]->rotation() - rbs[0]->rotation(), rel[i], 8.f) << i;
  w.Step(20);
  EXPECT_TRUE(pd->enabled());
  for (Equilibre* e : pd->corps) EXPECT_TRUE(e->enabled());
  // Growth scales every body part and slows the hand; the shrink undoes both.
  const float speed = pd->speed;
  hp->Bigger();
  EXPECT_FLOAT_EQ(pd->speed, speed * 0.75f);
  for (Rigidbody2D* rb : rbs) EXPECT_FLOAT_EQ(rb->transform()->localScale().x, 1.5f) << rb->gameObject()->name;
  hp->BiggerReverseTimer(0.5f);
  w.Step(26);
  EXPECT_NEAR(pd->speed, speed, 1e-4);
  for (Rigidbody2D* rb : rbs) EXPECT_NEAR(rb->transform()->localScale().x, 1.f, 1e-5);
}

// A fighter that left the arena downwards (colliders off over a gap, a portal, a sink) dies, so
// the match can end; one just falling from a height does not.
TEST(HealthFighter, FallingOutOfTheArenaKills) {
  Referee ref;
  FighterWorld w({.fighters = 2});
  MatchWithBars(w);
  w.Step(10);
  PlayerDirection* lost = w.fighter(0);
  for (Rigidbody2D* rb : lost->gameObject()->GetComponentsInChildren<Rigidbody2D>())
    rb->SetPosition(rb->position() + Vec2{0, -400});
  w.Step(1);
  EXPECT_TRUE(lost->CharData->death);
  EXPECT_EQ(Referee::targets.size(), 1u);
  EXPECT_FALSE(w.fighter(1)->CharData->death);
}
