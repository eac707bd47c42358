// The fighter's body on flat ground: standing, walking, recovering from a shove, balance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/physics/Rigidbody2D.h"
#include "match/Equilibre.h"
#include "match/Jambe.h"
#include "match/PlayerDirection.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

TEST(FighterBody, StandsUprightForTenSeconds) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  const float x0 = FighterWorld::X(pd);
  float worst = 0;
  for (int i = 0; i < 500; ++i) {
    w.Step();
    // The first ten steps are left out, so the lean while the body settles cannot break the limit.
    if (i >= 10) worst = std::max(worst, FighterWorld::TorsoLean(pd));
  }
  std::printf("stand: worst torso lean %.1f deg, drift %.2f units, torso height %.2f\n", worst,
              FighterWorld::X(pd) - x0, FighterWorld::TorsoHeight(pd));
  EXPECT_LT(worst, 15.f);
  EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);  // on its feet, not lying
  EXPECT_LT(std::fabs(FighterWorld::X(pd) - x0), 1.5f);
}

TEST(FighterBody, WalksBothWaysWithAlternatingLegs) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(50);
  // The walk left starts where the walk right and its 75 idle steps ended, so position, leg states
  // and counters are taken afresh for each side.
  for (float side : {1.f, -1.f}) {
    const float x0 = FighterWorld::X(pd);
    int flips[2] = {0, 0};
    int last[2] = {pd->jambes[0]->state, pd->jambes[1]->state};
    int opposite = 0;
    float worst = 0;
    FighterWorld::SetStick(pd, {side, 0});
    const int steps = 150;  // 3 s
    for (int i = 0; i < steps; ++i) {
      w.Step();
      for (int l = 0; l < 2; ++l) {
        // A flip is a state that differs from the step before; last is refreshed every step, so
        // one reversal counts once.
        if (pd->jambes[l]->state != last[l]) ++flips[l];
        last[l] = pd->jambes[l]->state;
      }
      if (pd->jambes[0]->direction != pd->jambes[1]->direction) ++opposite;
      worst = std::max(worst, FighterWorld::TorsoLean(pd));
    }
    // Dividing by 150 * 0.02 = 3 s gives a signed speed. Multiplying by side below makes a walk
    // left positive too: -15 units in 3 s is -5, times -1 is 5.
    const float pace = (FighterWorld::X(pd) - x0) / (steps * 0.02f);
    std::printf("walk %s: %.2f units/s, leg flips %d and %d, legs opposite %d%% of steps, worst lean %.1f deg\n",
                side > 0 ? "right" : "left", pace, flips[0], flips[1], opposite * 100 / steps, worst);
    EXPECT_GT(pace * side, 3.f);
    EXPECT_LT(pace * side, 9.f);
    // each leg reverses again and again, and mostly against the other
    EXPECT_GE(flips[0], 4);
    EXPECT_GE(flips[1], 4);
    EXPECT_GT(opposite, steps * 3 / 4);
    EXPECT_LT(worst, 45.f);
    FighterWorld::SetStick(pd, {});
    w.Step(75);
  }
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
}

TEST(FighterBody, RecoversFromAHardShove) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(50);
  pd->corpsR->AddForce({250, 0}, ForceMode2D::Impulse);
  pd->tete->AddForce({100, 0}, ForceMode2D::Impulse);
  float worst = 0;
  int upright = -1;
  for (int i = 0; i < 100; ++i) {  // 2 s
    w.Step();
    float lean = std::fabs(FighterWorld::Lean(pd->corpsR));
    worst = std::max(worst, lean);
    // worst already includes this step, so a lean under 15 counts only once an earlier step has
    // passed 60. The first such step is kept, counted from 1; -1 remains if the body never tipped
    // or never came back, and the assertion below then fails.
    if (worst > 60 && upright < 0 && lean < 15) upright = i + 1;
  }
  std::printf("shove: tipped to %.1f deg, upright again after %d steps\n", worst, upright);
  EXPECT_GT(worst, 60.f);
  ASSERT_GT(upright, 0);
  w.Step(25);
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
  EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);
}

TEST(FighterBody, BalanceTurnsBackTheShortWay) {
  struct Case {
    float lean, expected;
  } cases[] = {
      {0, 0},             // upright: no correction
      {90, -3535.53f},    // on its side: about 3536 deg/s back
      {-10, 435.78f},     // leaning right a little
      {350, 435.78f},     // the same lean read unwrapped: still the short way
      {190, 4980.98f},    // just past upside down, leaning left: keeps turning left
      {-190, -4980.98f},
  };
  // The rows fit -5000 * sin(half the lean), with the lean first wrapped to -180..180. For 190
  // that is -170, half is -85, and the result is about +4981; 350 wraps to -10 and so shares its
  // value.
  for (const Case& c : cases) EXPECT_NEAR(Equilibre::CorrectionFor(c.lean), c.expected, 0.1f) << c.lean;
}
