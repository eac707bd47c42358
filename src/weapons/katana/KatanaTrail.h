#pragma once
// The slash's streak behind the blade, in the holder's colours.
#include "match/combat/EFFECT_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class TrailRenderer;
}

namespace game {

class KatanaTrail : public EFFECT_CLASS {
 public:
  TrailRenderer* trail = nullptr;
  ColorShemeRef colTeam;  // head colour by team; the tail fades out
  int Team = 0;

  void Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) override;
  void OnEnable() override;
};

}  // namespace game
