// Tweened arena objects on their timelines, stepped at the physics rate in tiny scenes: trap
// platforms, rocks, sliding platforms, gears, the lava platform and the floating stick; their
// tweens end with their objects and a scene reload starts them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arenas/tweened/FallingRocks.h"
#include "arenas/tweened/LavaFloaters.h"
#include "arenas/tweened/PlatTrap.h"
#include "arenas/tweened/SlidersAndGears.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

using namespace game;

namespace {

constexpr float kStep = 0.02f;
// A tween made in a component's Start first advances on the next frame: what its timeline does
// at T seconds shows one step later.
constexpr float At(float seconds) { return seconds + kStep; }

// A scene stepped one physics step and one frame at a time; t() is the seconds stepped.
struct Timeline {
  eng::Engine engine;
  int steps = 0;
  float t() const { return static_cast<float>(steps) * kStep; }
  void RunTo(float seconds, const std::function<void()>& each = {}) {
    while (t() < seconds - 1e-4f) {
      engine.StepOnce();
      ++steps;
      if (each) each();
    }
  }
  GameObject* Sprite(const char* name, Transform* parent = nullptr) {
    GameObject* g = engine.scene().CreateGameObject(name, parent);
    g->AddComponent<SpriteRenderer>()->color = Color(1, 1, 1, 1);
    return g;
  }
};

// The times (s) at which `value` first comes within `eps` of `target` after being away from it.
struct Arrivals {
  explicit Arrivals(float to, float within = 1e-3f) : target(to), eps(within) {}
  float target, eps;
  bool at = false;
  std::vector<float> times;
  void See(float t, float value) {
    bool now = std::fabs(value - target) <= eps;
    if (now && !at) times.push_back(t);
    at = now;
  }
};

// A trap with its three platforms.
struct Trap {
  PlatTrap* trap;
  GameObject *left, *right, *mid;
  explicit Trap(Timeline& tl) {
    trap = tl.engine.scene().CreateGameObject("PlatTrap")->AddComponent<PlatTrap>();
    left = tl.Sprite("Left");
    right = tl.Sprite("Right");
    mid = tl.Sprite("Middle");
    mid->transform()->SetLocalScale(Vec3{kTrapMiddleScale, kTrapMiddleScale, 0});
    trap->leftPlatf = left;
    trap->rightPlatf = right;
    trap->midPlatf = mid;
  }
};

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want, float slack = 0.05f) {
  ASSERT_GE(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], slack) << "arrival " << i;
}

}  // namespace

// The left platform starts reddening at 2.62 s and is red at 3.62; it starts its double turn at
// 5 s and has turned +720 at 7; the right one turns -720 at the same times; the warnings come
// every 5.62 s. The middle one is gone (alpha, then scale) and back in 16 s cycles.
TEST(PlatTrap, RedAtTwoSixtyTwoSpinAtFiveMiddleGoneAndBack) {
  Timeline tl;
  Trap t(tl);
  GameObject *left = t.left, *right = t.right, *mid = t.mid;
  auto* lsr = left->GetComponent<SpriteRenderer>();
  auto* rsr = right->GetComponent<SpriteRenderer>();
  auto* msr = mid->GetComponent<SpriteRenderer>();
  Arrivals red{0.f, 1e-4f};
  float firstTurn = -1;
  auto watch = [&] {
    red.See(tl.t(), lsr->color.g);
    if (firstTurn < 0 && left->transform()->localEulerZ() != 0) firstTurn = tl.t();
    EXPECT_EQ(lsr->color, rsr->color);  // both warn together
    EXPECT_NEAR(left->transform()->localEulerZ(), -right->transform()->localEulerZ(), 1e-3f);
  };
  tl.RunTo(At(2.62f), watch);
  EXPECT_EQ(lsr->color, Color(1, 1, 1, 1));
  tl.RunTo(At(2.72f), watch);
  EXPECT_NEAR(lsr->color.g, 0.9f, 0.021f);
  EXPECT_EQ(lsr->color.r, 1.f);
  tl.RunTo(At(3.62f), watch);
  EXPECT_NEAR(lsr->color.g, 0, 0.021f);
  tl.RunTo(At(4.62f), watch);
  EXPECT_NEAR(lsr->color.g, 1, 0.021f);  // white again, red again at 5.12
  tl.RunTo(At(7.f), watch);
  EXPECT_NEAR(firstTurn, At(5.f), 0.03f);
  EXPECT_NEAR(left->transform()->localEulerZ(), 720, 0.5f);
  EXPECT_NEAR(right->transform()->localEulerZ(), -720, 0.5f);
  // The middle platform: faded out at 7 s, back at 8 s, shrunk at 9 s, grown back at 16 s.
  EXPECT_NEAR(msr->color.a, 0, 0.021f);
  tl.RunTo(At(7.98f), watch);
  EXPECT_NEAR(msr->color.a, 1, 0.021f);
  EXPECT_NEAR(mid->transform()->localScale().x, kTrapMiddleScale, 1e-4f);
  tl.RunTo(At(9.02f), watch);
  EXPECT_EQ(mid->transform()->localScale(), (Vec3{0, 0, 0}));
  tl.RunTo(At(15.f), watch);
  EXPECT_EQ(mid->transform()->localScale(), (Vec3{0, 0, 0}));
  tl.RunTo(At(16.02f), watch);
  EXPECT_NEAR(mid->transform()->localScale().x, kTrapMiddleScale, 1e-3f);
  EXPECT_NEAR(msr->color.a, 1, 1e-4f);
  tl.RunTo(At(21.f), watch);
  // Three double turns done (7, 12.62, 18.24), the fourth starts at 21.86.
  EXPECT_NEAR(left->transform()->localEulerZ(), 3 * 720, 0.5f);
  tl.RunTo(At(22.5f), watch);
  EXPECT_LT(msr->color.a, 1.f);  // the next middle cycle fades from 22 s
  // Full red every 5.62 s, each time twice (3.62, 5.12, 9.24, 10.74, ...).
  ExpectTimes(red.times, {At(3.62f), At(5.12f), At(9.24f), At(10.74f), At(14.86f), At(16.36f), At(20.48f)});
}

// Each rock lands (local y 0.8) 1 s after its first delay and every 7 s after; its eyelids are
// shut on landing and open while it waits up.
TEST(FallingRocks, LandAtTwoThreeFourThenEverySevenSeconds) {
  struct Case {
    const char* name;
    float firstLanding;
  };
  const Case cases[] = {{"Rock1Moving", 2}, {"Rock2Moving", 3}, {"Rock3Moving", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Timeline tl;
    GameObject* rock = tl.Sprite("Rock");
    rock->transform()->SetLocalPosition(Vec3{0, kRockUpY, 0});
    GameObject* lids = tl.Sprite("Eyelids", rock->transform());
    lids->transform()->SetLocalPosition(Vec3{0, 0.421f, 0});
    if (std::string(c.name) == "Rock1Moving") rock->AddComponent<Rock1Moving>()->paupieresRock1 = lids;
    else if (std::string(c.name) == "Rock2Moving") rock->AddComponent<Rock2Moving>()->paupieresRock = lids;
    else rock->AddComponent<Rock3Moving>()->paupieresRock = lids;
    Arrivals landed{kRockDownY}, up{kRockUpY};
    std::vector<float> lidsAtLanding;
    tl.RunTo(c.firstLanding + 14.1f, [&] {
      const float y = rock->transform()->localPosition().y;
      size_t before = landed.times.size();
      landed.See(tl.t(), y);
      up.See(tl.t(), y);
      if (landed.times.size() > before) lidsAtLanding.push_back(lids->transform()->localPosition().y);
    });
    const float f = c.firstLanding;
    ExpectTimes(landed.times, {At(f), At(f + 7), At(f + 14)});
    // Up from the start, and again 3 s after each landing.
    ExpectTimes(up.times, {At(0), At(f + 3), At(f + 10)});
    for (float l : lidsAtLanding) EXPECT_NEAR(l, 0.218f, 1e-3f);
    // Waiting up there, the eyes are open.
    tl.RunTo(At(f + 14 + 3 + 2));
    EXPECT_NEAR(lids->transform()->localPosition().y, 0.421f, 1e-3f);
  }
}

// The sliding platforms go out, in, out and in again every 8 s; the left one's inner stop
// alternates between -15 and -15.162, the right one stays at 20.21.
TEST(LeanMovePlatform, InnerStopsAlternateAndTheCycleRepeats) {
  Timeline tl;
  GameObject* holder = tl.engine.scene().CreateGameObject("Sliders");
  GameObject* left = tl.Sprite("Left");
  GameObject* right = tl.Sprite("Right");
  left->transform()->SetPosition(Vec3{-15.162f, 0, 0});
  right->transform()->SetPosition(Vec3{20.21f, 0, 0});
  auto* lean = holder->AddComponent<LeanMovePlatform>();
  lean->platformLeft = left;
  lean->platformRight = right;
  std::vector<Vec2> stops;  // (left x, right x) every 8 s
  for (int i = 1; i <= 8; ++i) {
    tl.RunTo(8.f * static_cast<float>(i) + 0.04f);
    stops.push_back({left->transform()->position().x, right->transform()->position().x});
  }
  const float want[8][2] = {{-26.8f, 32}, {-15, 20.21f}, {-26.8f, 32}, {-15.162f, 20.21f},
                            {-26.8f, 32}, {-15, 20.21f}, {-26.8f, 32}, {-15.162f, 20.21f}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(stops[i].x, want[i][0], 1e-3f) << "stop " << i;
    EXPECT_NEAR(stops[i].y, want[i][1], 1e-3f) << "stop " << i;
  }
}

// A gear turns a full turn one way in 8 s, then back, and so on; the right-hand one mirrors it.
TEST(Gears, FullTurnsOneWayThenTheOther) {
  Timeline tl;
  GameObject* a = tl.Sprite("GearA");
  GameObject* b = tl.Sprite("GearB");
  a->AddComponent<LeanRotateArround>();
  b->AddComponent<LeanRotateRight>();
  const float want[6] = {360, 0, 360, 0, 360, 0};
  for (int i = 0; i < 6; ++i) {
    tl.RunTo(8.f * static_cast<float>(i + 1) + 0.04f);
    EXPECT_NEAR(a->transform()->localEulerZ(), want[i], 1e-2f) << "turn " << i;
    EXPECT_NEAR(b->transform()->localEulerZ(), -want[i], 1e-2f) << "turn " << i;
  }
  // In-cubic: a quarter of the way into a turn it has turned 1/64 of it.
  tl.RunTo(48.f + 2.04f);
  EXPECT_NEAR(a->transform()->localEulerZ(), 360.f / 64, 0.5f);
}

// The lava platform waits 5 s, sinks to -26.66 in 8 s, waits 5 s, rises to -7.85 in 8 s: 26 s.
TEST(MovePlatLava, SinksAndRisesEveryTwentySixSeconds) {
  Timeline tl;
  GameObject* p = tl.Sprite("LavaPlatform");
  p->transform()->SetLocalPosition(Vec3{0, kLavaPlatformUpY, 0});
  p->AddComponent<MovePlatLava>();
  auto y = [&] { return p->transform()->localPosition().y; };
  struct Check {
    float t, y;
    bool exact;  // there, or on the way (halfway in-out, an eighth of the way out-cubic)
  };
  const Check checks[] = {{5, kLavaPlatformUpY, true}, {9, -17.255f, false}, {13, -26.66f, true},
                          {18, -26.66f, true},         {19, -20.459f, false},   {26, kLavaPlatformUpY, true},
                          {31, kLavaPlatformUpY, true}, {39, -26.66f, true},  {52, kLavaPlatformUpY, true}};
  for (const Check& c : checks) {
    tl.RunTo(At(c.t));
    if (c.exact) EXPECT_NEAR(y(), c.y, 1e-3f) << "at " << c.t;
    else EXPECT_NEAR(y(), c.y, 0.15f) << "at " << c.t;  // a step of motion
  }
  // It starts sinking right after its wait, slowly (in-out).
  tl.RunTo(At(57.2f));
  EXPECT_LT(y(), kLavaPlatformUpY - 1e-4f);
  EXPECT_GT(y(), kLavaPlatformUpY - 0.1f);
}

// The stick bobs to 6.82 at 15 s and 7.62 at 30 s; each bubble rises to 9.78, pops, goes back
// to its own start and shrinks, and rises again with the next bob.
TEST(VarnFlottant, StickBobsAndBubblesRiseEachHalf) {
  Timeline tl;
  GameObject* holder = tl.engine.scene().CreateGameObject("FloatingStick");
  auto* v = holder->AddComponent<VarnFlottant>();
  v->varnFlottant = tl.Sprite("Stick", holder->transform());
  v->varnFlottant->transform()->SetLocalPosition(Vec3{0, kStickHighY, 0});
  GameObject* bubbles[3];
  for (size_t i = 0; i < 3; ++i) {
    bubbles[i] = tl.Sprite("Bubble", holder->transform());
    bubbles[i]->transform()->SetLocalPosition(Vec3{0, kBubbleStartY[i], 0});
    bubbles[i]->transform()->SetLocalScale(Vec3{0, 0, 0});
    bubbles[i]->GetComponent<SpriteRenderer>()->color.a = 0;
  }
  v->bubbleOne = bubbles[0];
  v->bubbleTwo = bubbles[1];
  v->bubbleThree = bubbles[2];
  auto stick = [&] { return v->varnFlottant->transform()->localPosition().y; };
  auto by = [&](size_t i) { return bubbles[i]->transform()->localPosition().y; };
  // Bubble tops: one at 1 + 11 s, two at 2 + 8, three at 3 + 6.2, and 15 s later again.
  const float tops[3] = {12, 10, 9.2f};
  float grown[3] = {0, 0, 0};
  auto each = [&] {
    for (size_t i = 0; i < 3; ++i) grown[i] = std::max(grown[i], bubbles[i]->transform()->localScale().x);
  };
  for (float cycle : {0.f, 15.f}) {
    for (size_t i : {size_t{2}, size_t{1}, size_t{0}}) {
      tl.RunTo(At(cycle + tops[i] - 0.5f), each);
      EXPECT_LT(by(i), 9.78f - 1e-3f) << "bubble " << i << " cycle " << cycle;
      tl.RunTo(At(cycle + tops[i]), each);
      EXPECT_NEAR(by(i), 9.78f, 1e-3f) << "bubble " << i << " cycle " << cycle;
      EXPECT_NEAR(bubbles[i]->GetComponent<SpriteRenderer>()->color.a, 1, 1e-3f);
    }
    // The stick: low at 15 s, high at 30 s.
    tl.RunTo(At(cycle + 15), each);
    EXPECT_NEAR(stick(), cycle == 0 ? kStickLowY : kStickHighY, 1e-3f);
  }
  EXPECT_NEAR(grown[0], 2.22f, 1e-3f);
  EXPECT_NEAR(grown[1], 2.62f, 1e-3f);
  EXPECT_NEAR(grown[2], 2.f, 1e-3f);
  // After its pop a bubble is back at its start, invisible, and shrinks to nothing a second on.
  tl.RunTo(At(30 + 12 + 0.1f + 0.05f));
  EXPECT_NEAR(by(0), kBubbleStartY[0], 1e-3f);
  EXPECT_NEAR(bubbles[0]->GetComponent<SpriteRenderer>()->color.a, 0, 1e-3f);
  tl.RunTo(At(30 + 12 + 0.15f + 1.2f));
  EXPECT_EQ(bubbles[0]->transform()->localScale(), (Vec3{0, 0, 0}));
}

// Tweens end with their objects: a destroyed platform stops its own cycle while the others go
// on; a destroyed trap or rock leaves no tween that calls back into it (the sanitizers would
// see a freed component), and its objects keep still.
TEST(TweenedObjects, NoTweenOutlivesItsObjectOrItsComponent) {
  Timeline tl;
  Trap t(tl);
  GameObject *left = t.left, *right = t.right, *mid = t.mid;
  GameObject* rock = tl.Sprite("Rock");
  rock->AddComponent<Rock1Moving>();  // no eyelids: the rock alone
  tl.RunTo(3.f);
  Destroy(left);  // mid-warning
  tl.RunTo(8.f);
  EXPECT_FALSE(Tween::IsTweening(left));
  EXPECT_NEAR(right->transform()->localEulerZ(), -720, 1e-2f);  // the right one went on
  // The trap component goes while its platforms are mid-cycle; the rock object mid-rise.
  Destroy(t.trap);
  Destroy(rock);
  tl.RunTo(8.2f);
  EXPECT_FALSE(Tween::IsTweening(right));
  EXPECT_FALSE(Tween::IsTweening(mid));
  EXPECT_EQ(Tween::ActiveCount(), 0u);
  const float angle = right->transform()->localEulerZ();
  const Color c = right->GetComponent<SpriteRenderer>()->color;
  tl.RunTo(20.f);
  EXPECT_EQ(right->transform()->localEulerZ(), angle);
  EXPECT_EQ(right->GetComponent<SpriteRenderer>()->color, c);
}

// A scene reload (a new round) starts every timeline again from its beginning.
TEST(TweenedObjects, ASceneReloadStartsTheTimelinesAgain) {
  Timeline tl;
  Engine::RegisterScene(31, "test.tweened", [](Scene& s) {
    GameObject* rock = s.CreateGameObject("Rock");
    rock->transform()->SetLocalPosition(Vec3{0, kRockUpY, 0});
    rock->AddComponent<Rock1Moving>();
    GameObject* gear = s.CreateGameObject("Gear");
    gear->AddComponent<LeanRotateArround>();
  });
  auto landing = [&] {
    Arrivals landed{kRockDownY};
    const float from = tl.t();
    tl.RunTo(from + 2.5f, [&] { landed.See(tl.t() - from, eng::Find("Rock")->transform()->localPosition().y); });
    return landed.times;
  };
  tl.engine.LoadScene("test.tweened");
  tl.engine.StepOnce();  // the load happens at the end of this frame
  const size_t perScene = (tl.RunTo(0.1f), Tween::ActiveCount());
  ExpectTimes(landing(), {2.f}, 0.1f);
  tl.RunTo(5.5f);  // mid-rise, mid-turn
  tl.engine.LoadScene("test.tweened");
  tl.engine.StepOnce();
  EXPECT_NEAR(eng::Find("Rock")->transform()->localPosition().y, kRockUpY, 1e-4f);
  EXPECT_NEAR(eng::Find("Gear")->transform()->localEulerZ(), 0, 1e-3f);
  tl.RunTo(tl.t() + 0.1f);
  EXPECT_EQ(Tween::ActiveCount(), perScene);  // the old scene's tweens are gone
  ExpectTimes(landing(), {1.9f}, 0.1f);
}
