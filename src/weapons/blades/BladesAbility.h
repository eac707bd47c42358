#pragma once
// The throw: blade 0 if it is in hand, else blade 1; with both out the release does nothing.
#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class BladesCont;

struct BladesThrowTuning {
  float impulseFactor = 1.3f;  // impulse = aim x LaunchSpeed x this
  float torqueFactor = 5.f;    // torque = LaunchSpeed x this, over one step
};
inline constexpr BladesThrowTuning kBladesThrow{};

class BladesAbility : public ABILITY_CLASS {
 public:
  BladesCont* blades = nullptr;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* lance = nullptr;
  bool FirstTime = false;
  float LaunchSpeed = 0;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
