#pragma once
// Presentation pieces of the menu and match scenes: the black cover between scenes, a sprite
// that fades in or flashes when switched on, the quit popup's animation, a pulsing button.
#include "match/common/GameCommon.h"

namespace game {

/// Colour of the object's sprite, else of its interface graphic; white without either.
Color FadeTargetColor(GameObject* go);
void SetFadeTargetColor(GameObject* go, Color c);

/// Black cover: fades out when its scene opens, back in whenever it is switched on again.
class TransisionScene : public Component {
 public:
  float Transparent = 1.f;   // alpha of the cover
  float SpeedTrans = 0.05f;  // alpha per physics step
  bool Transition = false;   // fading in

  void OnEnable() override { Transition = true; }
  void Start() override { Transition = false; }
  void FixedUpdate() override;
};

/// A sprite that fades in once and stays (`OneTime`), or flashes each time it is switched on.
class transitionInScene : public Component {
 public:
  float Transparent = 0.f;
  float SpeedTrans = 0.05f;
  bool Transition = false;
  bool OneTime = false;

  void OnEnable() override { Transition = true; }
  void Start() override { Transition = OneTime; }
  void FixedUpdate() override;
};

/// The quit popup's grow and shrink.
class quitMenuTweening : public Component {
 public:
  GameObject* quitMenu = nullptr;
  GameObject* quitMenuImageBack = nullptr;  // dark image behind the popup
  GameObject* quitMenuSecurity = nullptr;   // shown while the popup is closed

  void ShowQuitMenu();
  void HideQuitMenu();
};

/// A button that swings in size between its size / 1.1 and 1.1 × it, shrinking first.
class makeview : public Component {
 public:
  float taille = 1.f;
  float normaltaille = 1.f;
  float Maxtaille = 1.1f;
  float Mintaille = 1.f / 1.1f;
  bool grow = false;
  bool newButtonGrwo = false;  // the height follows half the size plus 0.1

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
