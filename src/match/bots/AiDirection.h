#pragma once
// A weighted random brain: every 0.8 s it draws one of four stick actions (follow an opponent,
// a random stick, hold down, hold up); 0.1 s later it may release the stick to fire.
#include <vector>

#include "match/combat/WeaponList.h"
#include "match/common/GameCommon.h"

namespace game {

class PlayerDirection;
class Human;

struct AiDirectionTuning {
  float initDelay = 0.02f, weaponTypeDelay = 0.05f;  // s after the scene start
  float firstChoice = 0.06f, choicePeriod = 0.8f;    // s
  float abilityDelay = 0.1f, restoreDelay = 0.1f;    // s
  float avoidTime = 1.2f;                            // s
  float nearSq = 200;                                // squared distance that counts as near
  int defaultLevel = 5;
};
inline constexpr AiDirectionTuning kAiDirection{};

/// The four action weights for a level, the shield option and nearness.
struct AiWeights {
  int Cherche, Random, Shield, Jump;
  int sum() const { return Cherche + Random + Shield + Jump; }
};
AiWeights AiActionWeights(int level, bool energyShield, bool near, bool survival);

/// The bot's class of a weapon number (no class outside 1..45).
AiWeaponClass AiClassOfWeapon(int weapon);

class AiDirection : public Component {
 public:
  int Level = 5;
  int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0;
  Vec2 DirPlayer{};
  PlayerDirection* Playdir = nullptr;
  bool OnePlayerOrSurvival = false;
  Transform* PlayerOne = nullptr;
  std::vector<Human*> OtherStickman;
  bool IsAvoiding = false;
  bool Close = false, Range = false, Escape = false;
  bool IsFollowing = false;
  bool near = false;
  bool AI_SurvivalMode = false;

  void Start() override;
  void InitAi();
  void WeaponType();
  void ChooseAction();
  void WeaponAbility();
  void WaitForAvoid();
  void AvoidEnd() { IsAvoiding = false; }
  void afterAbility();
};

}  // namespace game
