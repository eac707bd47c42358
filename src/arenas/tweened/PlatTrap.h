#pragma once
// Trap platforms on a fixed timeline: the two side platforms flash red and then spin a double
// turn (each its own way); the middle one fades out and back, then shrinks away for a while.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

/// The middle platform's scale while it shows.
inline constexpr float kTrapMiddleScale = 0.77f;

class PlatTrap : public Component {
 public:
  Ref<GameObject> leftPlatf, rightPlatf, midPlatf;

  void Start() override;
  void OnDestroy() override;

  // The left cycle (5.62 s): red, white, red, white, again; the spin is issued with it.
  void PlatformQuickTurnLeft();
  void PlatformRedToWhite();
  void PlatformWhiteToRed();
  void PlatformRedToWhiteTwo();
  // The right cycle: the same, turning the other way.
  void PlatformQuickTurnRight();
  void PlatformRedToWhite2();
  void PlatformWhiteToRed2();
  void PlatformRedToWhiteTwo2();
  // The middle cycle (16 s).
  void MidPlatformDissapear();
  void MidPlatformFadeIn();
};

}  // namespace game
