#pragma once
// Tints a sprite with the colour of the team whose weapon layer its object is on.
#include "match/combat/WeaponData.h"
#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class ColorShield : public Component {
 public:
  SpriteRenderer* sp = nullptr;
  /// Entries 0..3: the colours of teams 0..3.
  ColorShemeRef colTeam;

  void OnEnable() override { Tint(); }
  /// By this object's layer: a team's weapon layer picks that team's colour; any other layer
  /// (a weapon in flight, passing through) leaves the sprite as it is.
  void Tint();
};

}  // namespace game
