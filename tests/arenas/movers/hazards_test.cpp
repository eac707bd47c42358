// The station's warnings, the shrinking block, the dropping plate, and the arenas that carry
// them: trains and blasts that kill, a station whose floor is swept.
#include <gtest/gtest.h>

#include <set>

#include "app/HeadlessMatch.h"
#include "arenas/movers/MoverPlacement.h"
#include "arenas/movers/Movers.h"
#include "arenas/movers/Station.h"
#include "arenas/movers/Traps.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/endgame.h"
#include "match/health/CharHP.h"
#include "match/scenery/MovibleObject.h"
#include "scenes/MatchScene.h"

using namespace game;

namespace {

// Two still trains (no leg speed) whose counters the test sets, their zones and alarm lights.
struct StationScene {
  eng::Engine engine;
  GareManager* gare = nullptr;
  StationScene() {
    Scene& s = engine.scene();
    gare = s.CreateGameObject("Station")->AddComponent<GareManager>();
    auto train = [&](const char* name) {
      GameObject* g = s.CreateGameObject(name);
      auto* m = g->AddComponent<MovibleObject>();
      m->preset = true;
      m->time1Max = m->time2Max = 2000;
      m->timePauseMax = 100;
      return m;
    };
    auto zone = [&](const char* name) {
      GameObject* z = s.CreateGameObject(name);
      z->AddComponent<SpriteRenderer>();
      z->SetActive(false);
      return z;
    };
    gare->TainHaut = train("Upper");
    gare->TainBas = train("Lower");
    gare->Train1 = gare->TainHaut->gameObject();
    gare->Train2 = gare->TainBas->gameObject();
    gare->ZoneDangeHaut = zone("UpperZone");
    gare->ZoneDangeBas = zone("LowerZone");
    gare->AlarmeHaut = s.CreateGameObject("UpperAlarm")->AddComponent<SpriteRenderer>();
    gare->AlarmeBas = s.CreateGameObject("LowerAlarm")->AddComponent<SpriteRenderer>();
  }
};

bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// A zone shows on the step its train has 900 steps left in either leg, and stays shown
// through the rest of the leg, the pause and the next cycle.
TEST(GareManager, DangerZoneShowsAtNineHundredStepsLeftAndStays) {
  struct Case {
    int state, left;  // the upper train's counters before the step
    bool shown;       // after it
  } cases[] = {{1, 902, false}, {1, 901, true}, {2, 901, true}, {3, 901, false}, {1, 900, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.left);
    StationScene st;
    MovibleObject* up = st.gare->TainHaut;
    up->state = c.state;
    up->time1Actual = up->time2Actual = up->timePauseActual = c.left;
    st.gare->TainBas->state = 3;
    st.gare->TainBas->timePauseActual = 5000;
    st.engine.StepOnce();  // the mover counts down, then the frame looks
    EXPECT_EQ(st.gare->ZoneDangeHaut->activeSelf(), c.shown);
    EXPECT_FALSE(st.gare->ZoneDangeBas->activeSelf());
    if (!c.shown) continue;
    for (int i = 0; i < 4000; ++i) st.engine.StepOnce();
    EXPECT_TRUE(st.gare->ZoneDangeHaut->activeSelf());
  }
  // The lower train shows only its own zone.
  StationScene st;
  st.gare->TainHaut->state = 3;
  st.gare->TainHaut->timePauseActual = 5000;
  st.gare->TainBas->state = 2;
  st.gare->TainBas->time2Actual = 901;
  st.engine.StepOnce();
  EXPECT_TRUE(st.gare->ZoneDangeBas->activeSelf());
  EXPECT_FALSE(st.gare->ZoneDangeHaut->activeSelf());
}

TEST(GareManager, AlarmIsRedWhileItsTrainIsWithinEightyOfTheCentre) {
  const Color red(1, 0, 0, 0.3f), green(0, 0.2f, 0, 0.3f);
  struct Case {
    float x;
    bool red;
  } cases[] = {{0, true}, {80, true}, {-80, true}, {80.5f, false}, {-81, false}, {300, false}};
  StationScene st;
  for (MovibleObject* m : {st.gare->TainHaut, st.gare->TainBas}) {
    m->state = 3;
    m->timePauseActual = 100000;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    st.gare->Train1->transform()->SetPosition(Vec3{c.x, 10, 0});
    st.gare->Train2->transform()->SetPosition(Vec3{c.x > 0 ? -200.f : 200.f, 0, 0});  // the other far away
    st.engine.StepOnce();
    EXPECT_TRUE(SameColour(st.gare->AlarmeHaut->color, c.red ? red : green));
    EXPECT_TRUE(SameColour(st.gare->AlarmeBas->color, green));
  }
}

// A block falling on the trap starts it; it shrinks from 5.48, its collider too, and is gone
// 272 steps after the first contact, whatever touches it on the way.
TEST(Chutebloc, VanishesTwoHundredSeventyTwoStepsAfterTheFirstContact) {
  eng::Engine engine;
  Scene& s = engine.scene();
  GameObject* trap = s.CreateGameObject("Trap");
  trap->AddComponent<BoxCollider2D>()->SetSize({1, 0.12f});
  trap->transform()->SetLocalScale(Vec3{5.48f, 5.48f, 5.48f});
  auto* c = trap->AddComponent<chutebloc>();
  GameObject* box = s.CreateGameObject("Box");
  box->transform()->SetPosition(Vec3{0, 1.5f, 0});
  box->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  box->AddComponent<Rigidbody2D>();
  for (int i = 0; i < 200; ++i) {
    engine.StepOnce();
    EXPECT_EQ(trap->transform()->localScale().x, 5.48f);  // resting: untouched
    if (c->time != 0) break;
  }
  ASSERT_NE(c->time, 0.f);
  const Vec2 nearEnd{2.5f, 0};  // inside the full-size block, 2.74 each side
  EXPECT_NE(Physics2D::OverlapPoint(nearEnd), nullptr);
  int steps = 0;
  while (trap->activeSelf() && steps < 400) {
    engine.StepOnce();
    ++steps;
    if (steps == 100) {
      const float t = c->time;
      c->OnCollisionEnter2D(Collision2D{});  // a second touch does not restart it
      EXPECT_EQ(c->time, t);
      EXPECT_NEAR(trap->transform()->localScale().x, 5.48f - 0.02f * 99, 1e-3f);
      EXPECT_EQ(Physics2D::OverlapPoint(nearEnd), nullptr);  // the collider shrinks with it
    }
  }
  EXPECT_EQ(steps, 272);
}

// 0.2 s in, a plate has dropped 8 to 10 whole units, come 30 forward and turned 45 degrees.
TEST(Plate, DropsIntoPlaceAfterAFifthOfASecond) {
  std::set<int> drops;
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    Random::Global().InitState(seed);
    eng::Engine engine;
    GameObject* g = engine.scene().CreateGameObject("Plate");
    g->transform()->SetPosition(Vec3{2, 5, -30});
    g->transform()->SetEulerZ(-45);
    g->AddComponent<plate>();
    const float start = eng::Time::time();
    while (eng::Time::time() - start < 0.17f) {
      engine.StepOnce();
      EXPECT_EQ(g->transform()->position(), (Vec3{2, 5, -30}));
    }
    while (eng::Time::time() - start < 0.25f) engine.StepOnce();
    const Vec3 p = g->transform()->position();
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.z, 0);
    EXPECT_NEAR(g->transform()->eulerZ(), 0, 1e-3f);
    const int drop = static_cast<int>(std::lround(p.y - 5));
    EXPECT_NEAR(p.y - 5, static_cast<float>(drop), 1e-4f);
    EXPECT_GE(drop, -10);
    EXPECT_LE(drop, -8);
    drops.insert(drop);
  }
  EXPECT_EQ(drops.size(), 3u);
}

namespace {
HeadlessOptions StandingStill(int map) {
  HeadlessOptions o;
  o.map = map;
  o.types = std::array<int, 4>{0, 0, 0, 0};  // nobody moves: only the arena acts on them
  o.healthBars = false;
  o.maxSteps = 100000;
  return o;
}
}  // namespace

// The station's trains are lava to fighters and bots; the lower one sweeps the floor, so the
// fighters standing there die on its first pass, and its zone was shown before it came.
TEST(StationArena, TheLowerTrainSweepsTheFloor) {
  HeadlessMatch m(StandingStill(18));
  m.Step();
  auto* gare = FindObjectOfType<GareManager>();
  ASSERT_NE(gare, nullptr);
  for (GameObject* t : {gare->Train1, gare->Train2}) {
    EXPECT_EQ(t->layer(), Layers::kLava);
    EXPECT_NE(t->GetComponent<endgame>(), nullptr);
  }
  MatchSceneRefs* refs = MatchSceneRefs::Find();
  ASSERT_NE(refs, nullptr);
  int zoneAt = -1, steps = 0;
  while (!refs->health[0]->death && steps < 2000) {
    m.Step();
    ++steps;
    if (zoneAt < 0 && gare->ZoneDangeBas->activeSelf()) zoneAt = steps;
    if (gare->Train2->transform()->position().x < -60) {
      EXPECT_FALSE(refs->health[0]->death);
    }
  }
  EXPECT_TRUE(refs->health[0]->death);
  ASSERT_GE(zoneAt, 0);
  EXPECT_LT(zoneAt + 100, steps);  // a warning well ahead
}

// The bridge's bomb goes off 25 to 29 s in; its blast reaches the fighters under the bridge.
TEST(BombArena, TheBombGoesOffAndItsBlastKills) {
  HeadlessMatch m(StandingStill(14));
  m.Step();
  auto* bomb = FindObjectOfType<TimeBomb>();
  ASSERT_NE(bomb, nullptr);
  int steps = 1;
  while (!bomb->explosion && steps < 1600) {
    m.Step();
    ++steps;
  }
  ASSERT_TRUE(bomb->explosion);
  EXPECT_GE(steps, 25 * 50);
  EXPECT_LE(steps, 30 * 50);
  for (int i = 0; i < 20; ++i) m.Step();
  MatchSceneRefs* refs = MatchSceneRefs::Find();
  ASSERT_NE(refs, nullptr);
  // Those standing under the bridge are caught, those beside the pillars are not.
  EXPECT_TRUE(refs->health[2]->death);
  EXPECT_TRUE(refs->health[3]->death);
  EXPECT_FALSE(refs->health[0]->death);
  EXPECT_FALSE(refs->health[1]->death);
}
