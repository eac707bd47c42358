#include "match/flow/AfterGameUpgrade.h"

#include <cmath>

namespace game {

int AfterGameUpgrade::LevelThreshold(int level) {
  const double r = level / 0.3;
  return static_cast<int>(std::floor(r * r + 1e-9));
}

void AfterGameUpgrade::GoldF(int value) { goldText.fill(std::to_string(value)); }

void AfterGameUpgrade::GoldM(int value) { moaiText.fill(std::to_string(value)); }

void AfterGameUpgrade::ExpF(int value) {
  nextLevel = value;
  Invoke("changeLevel", kAfterGameUpgrade.levelShowDelay, [this] { changeLevel(); });
}

void AfterGameUpgrade::changeLevel() { levelText.fill(kLevelPrefix + std::to_string(nextLevel)); }

void AfterGameUpgrade::levelCalc(int level, int exp) {
  levelMin = LevelThreshold(level);
  levelMax = LevelThreshold(level + 1);
  const int span = levelMax - levelMin;
  levelFill = span > 0 ? static_cast<float>(exp - levelMin) / static_cast<float>(span) : 0.f;
}

void AfterGameUpgrade::addGoldF(int value) {
  std::string gain(kGainPrefix);  // not `prefix + to_string`: a false -Wrestrict in GCC 12
  gain += std::to_string(value);
  gainText.fill(gain);
  Invoke("addGold1", kAfterGameUpgrade.coinStep1Delay, [this] { ++coinSteps; });
  Invoke("addGold2", kAfterGameUpgrade.coinStep2Delay, [this] { ++coinSteps; });
}

void AfterGameUpgrade::addExpF(int value) {
  std::string gain(kGainPrefix);
  gain += std::to_string(value);
  gain += kExpSuffix;
  expGainText.fill(gain);
  Invoke("addExp1", kAfterGameUpgrade.expStepDelay, [this] { ++expSteps; });
}

void AfterGameUpgrade::LevelUp(int newLevel) {
  levelUpText.fill(std::to_string(newLevel));
  Invoke("LevelUpShow", kAfterGameUpgrade.levelUpDelay, [this] {
    if (levelUpPanel) levelUpPanel->SetActive(true);
  });
}

}  // namespace game
