#pragma once
// Small components the menu scene's objects carry besides the menu controller.
#include <string>

#include "match/common/GameCommon.h"

namespace eng {
class Renderer;
}  // namespace eng

namespace game {

/// Draws a text above or below the sprites around it.
class SetTextOrder : public Component {
 public:
  Renderer* mRend = nullptr;
  int ord = 0;
  void Start() override;
};

/// Switches its own object off for good once the guard object is no longer shown.
class removeQuitButton : public Component {
 public:
  GameObject* IndiCQuit = nullptr;
  void Update() override;
};

/// A diagnostic walk over a code text: logs each character, and puts a marker in front of the
/// text for each 'e' (the characters it adds are not walked).
class TextManip : public Component {
 public:
  static constexpr const char* kMarker = "[e]";
  std::string CodePower;
  std::string newstring;
  void Start() override;
};

/// Components without behaviour that scene objects may carry.
class testIcon : public Component {
 public:
  GameObject* l1 = nullptr;
  GameObject* l2 = nullptr;
};
class ChangeStickman : public Component {
 public:
  GameObject* Stickman = nullptr;
};
class ManageCanv : public Component {};
class skip : public Component {};
class NewBehaviourScript : public Component {};
class RemoveApplEl : public Component {};
class ParamBut : public Component {};
class screenFit : public Component {};

}  // namespace game
