/*
 * Opens and closes the settings panel and the consent popup by starting tweens and delayed
 * switches, with times and positions taken from kPanel. The methods do not wait for the motion;
 * what must happen later runs in Invoke callbacks, which test their pointers when they fire.
 * Opening the settings also shrinks the consent popup.
 */
#include "menus/SettingsPanels.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {
struct PanelTuning {
  float buttonGrow = 0.33f, firstDelay = 0.1f, delayStep = 0.1f;
  float openX = 88.1f, closedX = 300.f, slide = 0.16f, swapWait = 0.05f, popupShrink = 0.1f;
  float gdprGrow = 0.62f, gdprShrink = 0.4f;
};
constexpr PanelTuning kPanel{};
}  // namespace

void SettingsMenu::ShowSettingsPanel() {
  // Button i starts 0.1 + 0.1 * i seconds after the call, so the first starts at 0.1 s and the
  // eighth at 0.8 s. A null slot still uses up its turn, which leaves a gap in the cascade.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i])
      Tween::Scale(buttons[i], Vec3{buttonScale, buttonScale, 0}, kPanel.buttonGrow)
          .SetDelay(kPanel.firstDelay + kPanel.delayStep * static_cast<float>(i))
          .SetEase(Ease::OutBack);
  if (settingsPanel) {
    settingsPanel->SetActive(true);
    Tween::MoveLocalX(settingsPanel, kPanel.openX, kPanel.slide);
  }
  Invoke("SwapButtons", kPanel.swapWait, [this] {
    if (settingsButton) settingsButton->SetActive(false);
    if (croixButton) croixButton->SetActive(true);
  });
  if (gdprPopup) Tween::Scale(gdprPopup, Vec3{0, 0, 0}, kPanel.popupShrink);
}

void SettingsMenu::HideSettingsPanel() {
  if (settingsPanel) Tween::MoveLocalX(settingsPanel, kPanel.closedX, kPanel.slide);
  Invoke("SwapButtons", kPanel.swapWait, [this] {
    if (croixButton) croixButton->SetActive(false);
    if (settingsButton) settingsButton->SetActive(true);
  });
}

void ParamGDPR::ShowGDPRMenu() {
  if (gdprMenu) Tween::Scale(gdprMenu, Vec3{menuScale, menuScale, menuScale}, kPanel.gdprGrow).SetEase(Ease::OutCubic);
  if (gdprBackImage) gdprBackImage->SetActive(true);
  if (gdprSecurity) gdprSecurity->SetActive(false);
}

void ParamGDPR::HideGDPRMenu() {
  if (gdprMenu) Tween::Scale(gdprMenu, Vec3{0, 0, 0}, kPanel.gdprShrink).SetEase(Ease::InBack);
  if (gdprSecurity) gdprSecurity->SetActive(true);
  // Uses the same time as the shrink above, so the back image does not vanish before the popup has
  // closed.
  Invoke("HideBack", kPanel.gdprShrink, [this] {
    if (gdprBackImage) gdprBackImage->SetActive(false);
  });
}

}  // namespace game
