#pragma once
// The spin: both blades whirl about the holder (twice as fast apart as joined) inside a field
// effect each, after one throw of the whole fighter along the aim.
#include <array>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

class SaberCont;

struct SaberRotateTuning {
  int joinedMult = 30;  // units/s of each blade along its right axis, joined
  int dualMult = 60;    // the same, dual
  float throwGain = 10.f;  // units/s added to every body of the holder per unit of aim
};
inline constexpr SaberRotateTuning kSaberRotate{};

class saberRotate : public ABILITY_CLASS {
 public:
  SaberCont* saberC = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  AudioSource* source = nullptr;
  ParticleConteneurRef ListPrefabEffect;  // entry 0 the field effect
  bool FirstTime = false;
  std::array<Ref<GameObject>, 2> Champ{};
  int stanceMult = 0;
  Vec2 fieldOffset{};  // where each field rides on its blade

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
};

}  // namespace game
