#pragma once
// The sword: the plainest one-hand blade, carried by the hand alone; one power, the dash.
#include "match/combat/StandardWeaponCont.h"

namespace game {

struct SwordBarTuning {
  float fullScaleY = 1.259323f;   // bar length when full
  float posSlope = -1.1267f;      // bar position per unit of fill
  float posRest = 0.5378f;
  float posZ = -4.165527f;
  Color cooldown{0.9f, 0.9f, 0.9f, 1};
};
inline constexpr SwordBarTuning kSwordBar{};

class SwordCont : public StandardWeaponCont {
 public:
  ColorShemeRef colTeam;       // the blade's side-coloured part, by team
  ColorShemeRef colTeamIndic;  // the ready bar, by team
  SpriteRenderer* spTeam = nullptr;

  SwordCont();
  /// Lays the bar along the blade for a fill of `r` (0 empty, 1 full).
  static void SetBar(SpriteRenderer* bar, float r);

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // the bar keeps the colour given at set-up
  void OnCooldownStep() override;
};

}  // namespace game
