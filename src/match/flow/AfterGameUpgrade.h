#pragma once
// The after-match screen: coins, second currency, level and gains. Labels are kept as the
// texts they show until the screen's controls exist.
#include <array>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

struct AfterGameUpgradeTuning {
  float levelShowDelay = 1.f;    // s: ExpF shows the level
  float coinStep1Delay = 1.f;    // s: first coin count-up step
  float coinStep2Delay = 1.1f;   // s: second one
  float expStepDelay = 1.7f;     // s: experience step
  float levelUpDelay = 2.5f;     // s: level-up panel shows
};
inline constexpr AfterGameUpgradeTuning kAfterGameUpgrade{};

class AfterGameUpgrade : public Component {
 public:
  static constexpr const char* kLevelPrefix = "LVL ";
  static constexpr const char* kGainPrefix = "+";
  static constexpr const char* kExpSuffix = " XP";

  std::vector<GameObject*> coinsType;  // 0 the coin display, 1 the second-currency display
  GameObject* wifiWarning = nullptr;
  GameObject* levelUpPanel = nullptr;

  // What the labels show (two of each).
  std::array<std::string, 2> goldText, moaiText, levelText, gainText, expGainText, levelUpText;
  float levelFill = 0;   // the level bar's fill
  int levelMin = 0;      // experience at the start of the level
  int levelMax = 0;      // experience at the start of the next
  int nextLevel = 0;     // remembered by ExpF
  int coinSteps = 0;     // count-up steps run
  int expSteps = 0;

  /// Experience at which `level` begins: integer part of (level / 0.3)².
  static int LevelThreshold(int level);

  void GoldF(int value);
  void GoldM(int value);
  void ExpF(int value);
  void changeLevel();
  void levelCalc(int level, int exp);
  void addGoldF(int value);
  void addExpF(int value);
  void LevelUp(int newLevel);
};

}  // namespace game
