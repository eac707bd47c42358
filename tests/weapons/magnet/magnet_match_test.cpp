#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "weapons/magnet/LaunchMagnet.h"
#include "weapons/magnet/magnetCont.h"
#include "weapons/magnet/magnetGrab.h"
#include "weapons/magnet/polariseMagnet.h"

using namespace game;

// Bot matches of the magnet against the sword: between them the three powers are fired, its
// hits are credited to its holder, and whenever a match ends the magnet is in its holder's
// hand unless a throw is still out.
TEST(MagnetMatch, EveryPowerFiresHitsCountAndTheMagnetEndsInHand) {
  std::array<int, 3> fired{};
  float dealt = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o;
    o.types = std::array<int, 4>{PlaceType::kBotHard, PlaceType::kBotHard, PlaceType::kEmpty, PlaceType::kEmpty};
    o.weapons = std::array<int, 4>{WeaponNumber::kMagnet, WeaponNumber::kSword, 0, 0};
    o.seed = seed;
    o.maxSteps = 4000;
    HeadlessMatch m(o);
    m.Step();
    auto* magnet = FindObjectOfType<magnetCont>();
    ASSERT_NE(magnet, nullptr);
    const std::array<ABILITY_CLASS*, 3> powers{magnet->GetComponent<LaunchMagnet>(),
                                               magnet->GetComponent<magnetGrab>(),
                                               magnet->GetComponent<polariseMagnet>()};
    std::array<bool, 3> was{};
    while (m.Step()) {
      for (size_t p = 0; p < 3; ++p) {
        if (powers[p]->enabled() && !was[p]) ++fired[p];
        was[p] = powers[p]->enabled();
      }
    }
    dealt += m.Result().places.at(0).damageDealt;
    if (powers[0]->enabled()) continue;  // a throw still out
    EXPECT_TRUE(magnet->hj->enabled());
    EXPECT_EQ(magnet->hj->connectedBody(), magnet->rbAttached);
    EXPECT_LT((magnet->Rb->position() - magnet->rbAttached->position()).magnitude(), 1.5f);
  }
  for (size_t p = 0; p < 3; ++p) EXPECT_GT(fired[p], 0) << "power " << p;
  EXPECT_GT(dealt, 0.f);
}
