#pragma once
// A ring of projectiles: 0.8 s after it is shown it fires its shots outward, evenly spaced,
// and hides. The copies of the first shot are made on the first show.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class Effect;

struct ProjAutourTuning {
  float fireDelay = 0.8f;   // s after being shown
  float setupDelay = 0.02f; // s: the copies are made once the ring is bound
  float impulse = 400.f;    // along each shot's up direction
};
inline constexpr ProjAutourTuning kProjAutour{};

class projAutour : public Component {
 public:
  /// Entry 0 is authored; the others are filled with copies of it.
  std::vector<Rigidbody2D*> proj;
  AudioSource* source = nullptr;
  const AudioClip* explose = nullptr;
  Effect* eff = nullptr;
  bool FirstTime = false;

  void OnEnable() override;
  void OnDisable() override;

  void InitEff();
  void expl();
};

}  // namespace game
