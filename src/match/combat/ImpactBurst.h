#pragma once
// The impact burst a hit detector shows at a contact: particles in the side's colour and a
// short radial push (its first child's point effector) on what the side may push.
#include "match/common/GameCommon.h"

namespace game {

inline constexpr const char* kImpactBurstPrefab = "ImpactBurst";

struct ImpactBurstTuning {
  float pushRadius = 1.2f;   // units
  float pushForce = 160.f;   // N on each body inside, per step
  int life = 6;              // physics steps the burst stays shown
  int particles = 14;
  float duration = 0.3f;     // s of the emission cycle
};
inline constexpr ImpactBurstTuning kImpactBurst{};

/// Builds the burst, hidden, authored for team 0 (pushes every team but 0).
GameObject* BuildImpactBurst(Scene& scene);

}  // namespace game
