/*
 * Turns match results into label texts, a level bar fill and delayed reveals. The calls that take
 * values write strings or set up timers with Invoke; the timed methods then show hidden labels,
 * refresh totals or play a sound. The two halves share their state through members, so a timed
 * method uses what the members hold when it fires, not when it was scheduled.
 */
#include "match/flow/AfterGameUpgrade.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/state/GameManager.h"

namespace game {

// Level 1 starts at 11, level 2 at 44 and level 3 at 100. The added 1e-9 keeps a square that lands
// just under a whole number from being floored one too low.
int AfterGameUpgrade::LevelThreshold(int level) {
  const double r = level / 0.3;
  // Past the largest experience an int holds the threshold stays there.
  return static_cast<int>(std::min(std::floor(r * r + 1e-9), static_cast<double>(INT_MAX)));
}

void AfterGameUpgrade::Awake() {
  if (GameObject* s = Find(kSharedSoundObject))
    if (auto* shared = s->GetComponent<AudioSource>()) source = shared;
  GameObject* m = Find(GameManager::kObjectName);
  // The instance is used just when no object has the name. An object without the component leaves
  // Gmanag null, and timeAff then tries the instance again.
  Gmanag = m ? m->GetComponent<GameManager>() : GameManager::instance.get();
  for (Renderer* r : firstPlan)
    if (r) r->sortingOrder = kAfterGameUpgrade.frontOrder;
  for (Renderer* r : seconPlan)
    if (r) r->sortingOrder = kAfterGameUpgrade.backOrder;
}

void AfterGameUpgrade::GoldF(int value) { goldText.fill(std::to_string(value)); }

void AfterGameUpgrade::GoldM(int value) { moaiText.fill(std::to_string(value)); }

void AfterGameUpgrade::ExpF(int value) {
  levelNext = value;
  Invoke("changeLevel", kAfterGameUpgrade.levelShowDelay, [this] { changeLevel(); });
}

void AfterGameUpgrade::changeLevel() { levelText.fill(kLevelPrefix + std::to_string(levelNext)); }

void AfterGameUpgrade::levelCalc(int level, int exp) {
  expLastLevelTot = LevelThreshold(level);
  expNextLevelTot = LevelThreshold(level + 1);
  const double span = static_cast<double>(expNextLevelTot) - expLastLevelTot;
  // Level 2 with 60 experience gives (60 - 44) / (100 - 44), about 0.29. The span is 0 when both
  // thresholds sit at INT_MAX, and the fill is then 0 instead of a division by zero. levelFill
  // keeps the raw ratio; the clamp applies to the bar alone.
  levelFill = span > 0 ? static_cast<float>((static_cast<double>(exp) - expLastLevelTot) / span) : 0.f;
  if (LevelBar) LevelBar->fillAmount = Mathf::Clamp01(levelFill);
}

void AfterGameUpgrade::addGoldF(int value) {
  std::string gain(kGainPrefix);  // not `prefix + to_string`: a false -Wrestrict in GCC 12
  gain += std::to_string(value);
  gainText.fill(gain);
  Invoke("timeAff", kAfterGameUpgrade.totalsDelay, [this] { timeAff(); });
  Invoke("soundCoin", kAfterGameUpgrade.coinSoundDelay, [this] { soundCoin(); });
}

void AfterGameUpgrade::addExpF(int value) {
  Invoke("timeAffExp", kAfterGameUpgrade.expStepDelay, [this] { timeAffExp(); });
  Log::Debug("AfterGameUpgrade: experience gain ", value);
  std::string gain(kGainPrefix);
  gain += std::to_string(value);
  gain += kExpSuffix;
  expGainText.fill(gain);
}

void AfterGameUpgrade::LevelUp(int newLevel) {
  levelUpText.fill(std::to_string(newLevel));
  Invoke("activateLevelUp", kAfterGameUpgrade.levelUpDelay, [this] { activateLevelUp(); });
}

void AfterGameUpgrade::timeAff() {
  if (!Gmanag) Gmanag = GameManager::instance.get();
  if (GameManager* g = Gmanag) {
    GoldF(g->coins);
    GoldM(g->moaiCoins);
  }
  if (goldGainLabel) goldGainLabel->SetActive(true);
}

void AfterGameUpgrade::timeAffExp() {
  if (expGainLabel) expGainLabel->SetActive(true);
}

void AfterGameUpgrade::activateLevelUp() {
  if (levelUpPanel) levelUpPanel->SetActive(true);
  if (source && levelUpSound) source->PlayOneShot(levelUpSound, kAfterGameUpgrade.soundVolume);
}

void AfterGameUpgrade::soundCoin() {
  if (source && coin) source->PlayOneShot(coin, kAfterGameUpgrade.soundVolume);
}

}  // namespace game
