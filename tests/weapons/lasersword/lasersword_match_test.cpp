#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/lasersword/LaserFlash.h"
#include "weapons/lasersword/LaserswordAbilities.h"
#include "weapons/lasersword/LaserswordCont.h"
#include "weapons/lasersword/LaserswordLaunch.h"

using namespace game;

// Bot matches of the laser sword against the sword: every power is fired; every throw ends in
// the hand, caught near it or at it after the time-out (one still out at the end is younger
// than the time-out); and the beam has a length whenever its collider is on.
TEST(LaserswordMatch, ThrowsComeBackAndTheBeamNeverStrikesWithoutLength) {
  std::array<int, 3> fired{};
  int throws = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kLaserSword, seed, 3000));
    m.Step();
    auto* laser = m.engine().scene().FindObjectOfType<LaserswordCont>();
    ASSERT_NE(laser, nullptr);
    auto* shots = laser->GetComponent<LaserswordAbilities>();
    auto* toss = laser->GetComponent<LaserswordLaunch>();
    bool shotOn = false, out = false;
    int outFor = 0;
    while (m.Step()) {
      if (shots->enabled() && !shotOn) ++fired[static_cast<size_t>(shots->numAb == 0 ? 0 : 1)];
      shotOn = shots->enabled();
      if (toss->enabled()) {
        if (!out) ++fired[2], ++throws;
        ++outFor;
        ASSERT_LE(outFor, kLaserswordLaunch.flightTimeout) << "at step " << m.steps();
      } else if (out) {
        EXPECT_TRUE(laser->hj->enabled()) << "at step " << m.steps();
        EXPECT_LT((laser->Rb->position() - laser->rbAttached->position()).sqrMagnitude(), kLaserswordLaunch.catchSqr)
            << "at step " << m.steps();
        outFor = 0;
      }
      out = toss->enabled();
      if (Rigidbody2D* beam = shots->Bullet(1); beam && !PooledShotAbility::IsIdle(beam)) {
        auto* flash = beam->GetComponent<LaserFlash>();
        if (flash->col->enabled()) {
          EXPECT_GT(beam->transform()->localScale().y, 0.f) << "at step " << m.steps();
        }
      }
    }
  }
  for (size_t p = 0; p < 3; ++p) EXPECT_GT(fired[p], 0) << "power " << p;
  EXPECT_GT(throws, 0);
}
