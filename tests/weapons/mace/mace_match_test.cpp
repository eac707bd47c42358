#include <gtest/gtest.h>

#include <map>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/DestroyInTime.h"
#include "support/BotDuel.h"
#include "weapons/mace/IcePath.h"
#include "weapons/mace/MaceAb.h"
#include "weapons/mace/MaceCont.h"

using namespace game;

namespace {
// Shown for `steps` running steps, within a life of `life` (the step it hides on included).
bool end_ok(int steps, int life) { return life > 0 && steps <= life + 1; }
}  // namespace

// Bot duels of the mace against the sword: some slam launches the ice path, the mace's hits and
// spikes are credited to its holder, and neither path nor spike ever shows past its life.
TEST(MaceMatch, IcePathsLaunchAndNothingOutlivesItsLife) {
  int launched = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    testsupport::CreditWatch credits;
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kMace, seed, 3000));
    m.Step();
    auto* mace = m.engine().scene().FindObjectOfType<MaceCont>();
    ASSERT_NE(mace, nullptr);
    PlayerDirection* holder = mace->playDir;
    auto* slam = mace->GetComponent<MaceAb>();
    Ref<MaceAb> held(slam);
    int pathOn = 0;
    std::map<const GameObject*, int> spikeOn;
    bool ok = true;
    while (m.Step() && ok) {
      if (!held) break;
      Rigidbody2D* p = slam->icePath.get();
      if (!p) continue;
      const bool on = p->gameObject()->activeSelf();
      pathOn = on ? pathOn + 1 : 0;
      launched += pathOn == 1;
      auto life = [](const GameObject* g) {
        const auto* end = g->GetComponent<DestroyInTime>();
        return end ? end->timeToDesactive : 0;
      };
      ok = end_ok(pathOn, life(p->gameObject()));
      for (const Ref<GameObject>& s : p->GetComponent<IcePath>()->spykes) {
        const GameObject* g = s.get();
        if (!g) continue;
        int& n = spikeOn[g];
        n = g->activeSelf() ? n + 1 : 0;
        ok = ok && end_ok(n, life(g));
      }
    }
    EXPECT_TRUE(ok) << "at step " << m.steps();
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    EXPECT_EQ(m.Result().places[0].weapon, WeaponNumber::kMace);
  }
  EXPECT_GT(launched, 0);
}
