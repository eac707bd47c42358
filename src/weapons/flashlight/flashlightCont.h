#pragma once
// The flashlight: a one-hand torch with two powers, a pushing beam and a blinking light, drawn
// after each cooldown and shown on its two indicator bands.
#include "match/combat/PowerRoll.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

struct FlashlightContTuning {
  float drawVolume = 0.4f;  // the new-power sound
};
inline constexpr FlashlightContTuning kFlashlightCont{};

/// `Abilities` holds the beam (power 0) and the light (power 1); `Rb` and `maniement` are the
/// torch body and its handling.
class flashlightCont : public PowerRollCont {
 public:
  /// The second indicator band; `sp` is the first.
  SpriteRenderer* sp2 = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* activeSound = nullptr;

  flashlightCont() : PowerRollCont(kFlashlightRoll) {}
  void Awake() override;

 protected:
  void ShowPower(Color c) override;
  void OnPowerDrawn() override;
};

}  // namespace game
