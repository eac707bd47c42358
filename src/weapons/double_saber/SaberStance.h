#pragma once
// The stance switch: joins the second blade to the far end of the first, or gives it back to
// the second hand, and holds both blades on their hands' rotation while it runs.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/RotationLocks.h"

namespace eng {
struct AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

class SaberCont;

struct SaberStanceTuning {
  Vec2 joinedAnchor{0, 1.45f};  // on blade 0: its far end, behind the grip
  Vec2 dualAnchor{0, -0.95f};   // on the second hand: the hold past the wrist
  float joinedLimit = 180.f;    // degrees: blade 1 held straight opposite blade 0
  float dualLimit = 10.f;       // degrees either way of the hand
  float freeTurn = 360.f;       // degrees either way of blade 0 while joined
  float dualAngularDrag = 0.05f;
  float volume = 0.1f;
};
inline constexpr SaberStanceTuning kSaberStance{};

class saberStance : public ABILITY_CLASS {
 public:
  SaberCont* saberC = nullptr;
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* soundMono = nullptr;
  const AudioClip* soundDual = nullptr;

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void OnDisable() override { hands_.Release(); }

 private:
  /// Blade 0 on the first hand's rotation, blade 1 opposite it or on the second hand's.
  void TurnBlades(bool moved);
  /// The hands' rotation this switch froze.
  RotationLocks hands_;
};

}  // namespace game
