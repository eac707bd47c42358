#pragma once
// The sliding settings panel with its cascade of buttons, and the consent popup's animation.
#include <array>

#include "match/common/GameCommon.h"

namespace game {

class SettingsMenu : public Component {
 public:
  GameObject* settingsPanel = nullptr;
  GameObject* settingsButton = nullptr;  // opens
  GameObject* croixButton = nullptr;     // closes
  GameObject* gdprPopup = nullptr;
  /// audio, tiktok, youtube, discord, instagram, twitter, consent, exit: they pop in this order.
  std::array<GameObject*, 8> buttons{};
  float buttonScale = 1.f;  // the scale a button grows to

  void ShowSettingsPanel();
  void HideSettingsPanel();
};

class ParamGDPR : public Component {
 public:
  GameObject* gdprMenu = nullptr;
  GameObject* gdprBackImage = nullptr;
  GameObject* gdprSecurity = nullptr;  // shown while the popup is closed
  float menuScale = 1.f;

  void ShowGDPRMenu();
  void HideGDPRMenu();
};

}  // namespace game
