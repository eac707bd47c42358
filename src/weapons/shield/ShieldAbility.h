#pragma once
// What the shield's two own powers share: the shield and its body, the holder's aim taken at
// firing, the running time and the common start of `activated`.
#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class StandardWeaponCont;

class ShieldAbility : public ABILITY_CLASS {
 public:
  StandardWeaponCont* shield = nullptr;
  Rigidbody2D* rbshield = nullptr;
  /// The holder's aim when the power fired.
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;  // steps left
  float TotalTime = 0;
  AudioSource* source = nullptr;
  bool FirstTime = false;  // set at firing, never read

  void Awake() override;

 protected:
  /// Holder, time and aim; stepping on; `clip` plays.
  void Begin(int timeAb, PlayerDirection* playdirPl, const AudioClip* clip);
  /// The hand the shield hangs from, or null before it is fastened.
  Rigidbody2D* Hand() const;
};

}  // namespace game
