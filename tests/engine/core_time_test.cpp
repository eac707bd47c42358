#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

using namespace eng;

namespace {
struct Host : Component {};

class TimeTest : public ::testing::Test {
 protected:
  Engine engine;
  Host* Make(const char* name) { return engine.scene().CreateGameObject(name)->AddComponent<Host>(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.StepOnce();
  }
};

Routine Ticker(int* count) {
  for (;;) {
    ++*count;
    co_await WaitSeconds(0.1f);
  }
}

Routine EveryStep(int* count) {
  for (;;) {
    co_await WaitFixedUpdate();
    ++*count;
  }
}
}  // namespace

TEST_F(TimeTest, DelayedCalls) {
  Host* h = Make("h");
  std::vector<std::string> order;
  h->Invoke("second", 0.1f, [&] { order.push_back("second"); });
  h->Invoke("first", 0.05f, [&] { order.push_back("first"); });
  h->Invoke("third", 0.1f, [&] { order.push_back("third"); });
  EXPECT_TRUE(h->IsInvoking("first"));
  Steps(2);
  EXPECT_TRUE(order.empty());
  Steps(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  // Calls due together run in the order issued.
  Steps(3);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(h->IsInvoking("first"));

  // They keep running while the component is disabled or its object inactive.
  int fired = 0;
  h->Invoke("JumpStop", 0.1f, [&] { ++fired; });
  h->SetEnabled(false);
  h->gameObject()->SetActive(false);
  Steps(6);
  EXPECT_EQ(fired, 1);

  // Cancel by name; repeating calls with a first delay and a period.
  h->gameObject()->SetActive(true);
  int reps = 0;
  h->InvokeRepeating("rep", 0.1f, 0.2f, [&] { ++reps; });
  h->Invoke("gone", 0.1f, [&] { reps += 100; });
  h->CancelInvoke("gone");
  Steps(5 + 10 + 10);  // 0.1 s, 0.3 s, 0.5 s
  EXPECT_EQ(reps, 3);
  h->CancelInvoke();
  Steps(20);
  EXPECT_EQ(reps, 3);

  // They die with a destroyed component.
  Host* d = Make("d");
  int dead = 0;
  d->Invoke("x", 0.05f, [&] { ++dead; });
  Destroy(d->gameObject());
  Steps(10);
  EXPECT_EQ(dead, 0);
}

TEST_F(TimeTest, CallNamesMatchByTextNotByWhereTheTextLives) {
  Host* h = Make("h");
  Host* other = Make("other");
  int fired = 0;
  std::string built = std::string("Time") + "RetriveGoDown";  // longer than a short string
  h->Invoke(built, 0.05f, [&] { ++fired; });
  other->Invoke("TimeRetriveGoDown", 0.05f, [&] { fired += 10; });
  EXPECT_TRUE(h->IsInvoking("TimeRetriveGoDown"));
  EXPECT_FALSE(h->IsInvoking("NeverIssued"));
  h->CancelInvoke("NeverIssued");  // a name never used cancels nothing
  h->CancelInvoke(std::string("TimeRetrive") + "GoDown");
  EXPECT_FALSE(h->IsInvoking("TimeRetriveGoDown"));
  EXPECT_TRUE(other->IsInvoking("TimeRetriveGoDown"));  // only the owner's call goes
  Steps(5);
  EXPECT_EQ(fired, 10);
}

TEST_F(TimeTest, RoutinesStopOnDeactivation) {
  Host* h = Make("h");
  int ticks = 0;
  h->StartCoroutine(Ticker(&ticks));
  EXPECT_EQ(ticks, 1);  // runs at once up to its first wait
  Steps(5);
  EXPECT_EQ(ticks, 2);
  // Disabling the component does not stop it; deactivating the object does, for good.
  h->SetEnabled(false);
  Steps(5);
  EXPECT_EQ(ticks, 3);
  h->gameObject()->SetActive(false);
  h->gameObject()->SetActive(true);
  Steps(20);
  EXPECT_EQ(ticks, 3);
  // Routines die with their object.
  int steps = 0;
  Host* g = Make("g");
  g->StartCoroutine(EveryStep(&steps));
  Steps(3);
  EXPECT_EQ(steps, 3);
  Destroy(g->gameObject());
  Steps(3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
  Host* h = Make("h");
  (void)h;
  // Catch-up is capped at 1/3 s of frame time: a 2 s stall gives 16 steps of 0.02 s, not 100.
  engine.Frame(2.0f);
  EXPECT_EQ(Time::fixedStepCount(), 16u);
  // Time scale 0: no steps, unscaled time still moves.
  Time::SetTimeScale(0);
  float u = Time::unscaledTime();
  engine.Frame(0.1f);
  EXPECT_EQ(Time::fixedStepCount(), 16u);
  EXPECT_GT(Time::unscaledTime(), u);
  // Half speed: 0.04 s of frames make one step.
  Time::SetTimeScale(0.5f);
  engine.Frame(0.02f);
  engine.Frame(0.02f);
  EXPECT_EQ(Time::fixedStepCount(), 17u);
  // A slow-motion step length changes the count of steps per second.
  Time::SetTimeScale(1);
  Time::SetFixedDeltaTime(0.01f);
  engine.Frame(0.1f);
  EXPECT_EQ(Time::fixedStepCount(), 28u);  // 0.1 s plus the 0.0133 s left over
}

TEST(RandomTest, DrawBounds) {
  Random r(42);
  bool sawLow = false, sawTop = false;
  for (int i = 0; i < 20000; ++i) {
    // Integer draws exclude the upper bound.
    int v = r.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    sawLow |= v == 0;
    sawTop |= v == 3;
    // Float draws include both ends.
    float f = r.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
    float u = r.value();
    ASSERT_GE(u, 0.f);
    ASSERT_LE(u, 1.f);
    ASSERT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0001f);
  }
  EXPECT_TRUE(sawLow && sawTop);
  // An empty or reversed integer range gives its lower bound.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  // Float draws reach both ends: find the draws whose raw value is the lowest and the highest of
  // the 2^24 + 1 steps (about one in 16.8 million each) and replay them through Range.
  {
    Random probe(42);
    bool low = false, high = false;
    for (uint32_t i = 0; i < 200000000u && !(low && high); ++i) {
      Random before = probe;
      const uint32_t raw = probe.NextU32() % ((1u << 24) + 1u);
      if (raw == 0 && !low) {
        EXPECT_EQ(before.Range(-1.f, 1.f), -1.f);
        low = true;
      } else if (raw == (1u << 24) && !high) {
        EXPECT_EQ(before.Range(-1.f, 1.f), 1.f);
        high = true;
      }
    }
    EXPECT_TRUE(low && high);
  }
  // Same seed, same sequence.
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU32(), b.NextU32());
  // Normalising a tiny vector gives zero.
  EXPECT_EQ(Vec2(1e-6f, 0).normalized(), Vec2(0, 0));
}
