#pragma once
// The dash trail: a streak behind the blade in the holder's colours.
#include "match/combat/EFFECT_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class TrailRenderer;
}

namespace game {

/// A trail template's look: how long the streak lasts, how wide it starts, its draw order and
/// its head colour by team.
struct TrailDef {
  float time = 0.22f;   // s
  float width = 0.45f;  // units
  int order = 5;
  ColorShemeRef colors;
};

class SwordTrail : public EFFECT_CLASS {
 public:
  TrailRenderer* trail = nullptr;
  ColorShemeRef colTeam;  // head colour by team; the tail fades out
  int Team = 0;

  void Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) override;
  void OnEnable() override;
};

/// Builds a trail template named `name` (on the no-contact layer).
GameObject* BuildTrailTemplate(Scene& s, const char* name, const TrailDef& def);

}  // namespace game
