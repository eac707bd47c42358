// The arena of a mode page: stepping through the battle, saved and survival arenas, the random
// pool, buying locked arenas, and the tower's start group.
#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "menus/MenuManager.h"
#include "menus/Unlockables.h"
#include "menus/switchMaps.h"

namespace game {

namespace {
// Steps a mode page through its arenas and keeps the page's buttons in line with the arena on
// show. mapMinus and mapPlus move one of two counters, mapSurvival in survival and mapBattle
// otherwise, then call SetMap, which redraws the page from that counter. The random pool and the
// purchase act on the same counters and keep their results in unlocks. switchMaps turns a held
// arrow into repeated calls of the same two step methods.
bool InSurvival(const GameManager* gm) { return gm && gm->Survival; }
}  // namespace

// Longer names get smaller letters: 2 characters give 130 / 2 = 65, 5 give 26, and from 7 on the
// floor of 20 applies. An empty name counts as one character, which avoids a division by zero and
// ends at the cap of 100.
int MenuManager::LevelNameFontSize(const std::string& name) {
  const int n = std::max(static_cast<int>(name.size()), 1);
  return std::clamp(130 / n, 20, 100);
}

void MenuManager::SetLevelNames(const std::string& text) {
  for (Text* t : MapEdit) {
    if (!t) continue;
    t->text = text;
    if (!text.empty()) t->fontSize = static_cast<float>(LevelNameFontSize(text));
  }
}

namespace {
// kFirstEdited is entry 0 of the list; a number below it or past the end gives an empty string.
std::string LevelName(const std::vector<std::string>& saveMaps, int arena) {
  const int i = arena - ArenaNumber::kFirstEdited;
  return i >= 0 && i < static_cast<int>(saveMaps.size()) ? saveMaps[static_cast<size_t>(i)] : std::string();
}
}  // namespace

void MenuManager::mapMinus() {
  Play(ButtonPress7);
  SetLevelNames(MenuTexts::kBlank);
  if (InSurvival(Gmanaj)) {
    // Survival arenas form a ring of negative numbers: -1, -2, -3, then -1 again. mapPlus walks it
    // the other way.
    mapSurvival = mapSurvival - 1 < -3 ? -1 : mapSurvival - 1;
  } else {
    const int L = static_cast<int>(saveMaps.size());
    mapBattle -= 1;
    // Stepping below 0 lands on the last saved level, or on kLastNumbered when there are none.
    if (mapBattle < 0) mapBattle = L + ArenaNumber::kLastNumbered;
    if (mapBattle > ArenaNumber::kLastNumbered) SetLevelNames(LevelName(saveMaps, mapBattle));
  }
  SetMap(mapBattle, 0);
}

void MenuManager::mapPlus() {
  Play(ButtonPress7);
  SetLevelNames(MenuTexts::kBlank);
  if (InSurvival(Gmanaj)) {
    mapSurvival = mapSurvival + 1 >= 0 ? -3 : mapSurvival + 1;
  } else {
    const int L = static_cast<int>(saveMaps.size());
    mapBattle += 1;
    if (mapBattle > L + ArenaNumber::kLastNumbered) mapBattle = 0;
    else if (mapBattle > ArenaNumber::kLastNumbered) SetLevelNames(LevelName(saveMaps, mapBattle));
  }
  SetMap(mapBattle, 0);
}

void MenuManager::SetMap(int NumMap, int) {
  const bool survival = InSurvival(Gmanaj);
  if (survival) {
    for (GameObject* g : {randomTxt, dice, toggleCheck, toggleCheckBan, mapRandButton}) Show(g, false);
    // Offered only for an arena not owned yet.
    Show(buyMapButton, unlocks && !unlocks->OwnsSurvival(mapSurvival));
  } else {
    Show(buyMapButton, false);
    if (mapBattle == ArenaNumber::kRandom) {
      Show(randomTxt, true);
      for (GameObject* g : {dice, toggleCheck, toggleCheckBan, mapRandButton}) Show(g, false);
    } else {
      Show(randomTxt, false);
      if (mapBattle <= ArenaNumber::kLastNumbered) {
        Show(dice, true);
        Show(mapRandButton, true);
        getRandomMap(ArenaNumber::PoolFlagOf(mapBattle));
      } else {
        for (GameObject* g : {dice, mapRandButton, toggleCheck, toggleCheckBan}) Show(g, false);
      }
    }
    if (unlocks && std::find(unlocks->lockedMap.begin(), unlocks->lockedMap.end(), mapBattle) != unlocks->lockedMap.end())
      Show(buyMapButton, unlocks->IsMapLocked(mapBattle));
  }
  // In survival the argument is ignored and mapSurvival decides. The search has to include hidden
  // objects, because the arena to show now was normally hidden by an earlier call.
  for (map* m : FindObjectsOfType<map>(true)) Show(m->gameObject(), m->MapNum == (survival ? mapSurvival : NumMap));
  if (mapBattle > ArenaNumber::kLastNumbered)
    SetLevelNames(survival ? std::string(MenuTexts::kBlank) : LevelName(saveMaps, mapBattle));
}

// Reads the pool flag and shows one of the two marks. A flag out of range, or no unlocks, counts
// as not in the pool.
void MenuManager::getRandomMap(int flag) {
  const bool in = unlocks && flag >= 0 && static_cast<size_t>(flag) < unlocks->Maps.size() &&
                  unlocks->Maps[static_cast<size_t>(flag)];
  Show(toggleCheck, in);
  Show(toggleCheckBan, !in);
}

void MenuManager::setRandMap() {
  if (unlocks && mapBattle <= ArenaNumber::kLastNumbered && !InSurvival(Gmanaj)) {
    const int f = ArenaNumber::PoolFlagOf(mapBattle);
    if (f >= 0 && static_cast<size_t>(f) < unlocks->Maps.size()) {
      unlocks->Maps[static_cast<size_t>(f)] = !unlocks->Maps[static_cast<size_t>(f)];
      getRandomMap(f);
    }
  }
  Play(clickSound1, 0.4f);
  if (unlocks) unlocks->SaveMap();
}

void MenuManager::buyMap() {
  Log::Debug("MenuManager: buy arena ", InSurvival(Gmanaj) ? mapSurvival : mapBattle);
  if (!Gmanaj || !unlocks) return;
  GameManager& gm = *Gmanaj;
  // Does not check the balance, so both branches compare coins with the price before calling it.
  auto pay = [&] {
    gm.coins -= kMenu.mapPrice;
    Prefs::SetInt(Keys::kCoins, gm.coins);
    Prefs::Save();
    Show(buyMapButton, false);
    showGold();
  };
  if (InSurvival(Gmanaj)) {
    // Nothing to pay for an arena already owned.
    const size_t flag = static_cast<size_t>(std::abs(mapSurvival + 1));
    // Arenas -1, -2 and -3 use flags 0, 1 and 2. The sign test is needed because abs would give
    // arena 0 flag 1, the one of arena -2.
    if (mapSurvival > -1 || flag >= unlocks->SurvivalMap.size()) return;  // no such arena to sell
    if (unlocks->OwnsSurvival(mapSurvival) || gm.coins < kMenu.mapPrice) return;
    pay();
    unlocks->addUnlockedSurvival(std::abs(mapSurvival + 1));
    return;
  }
  if (!unlocks->IsMapLocked(mapBattle)) return;  // not for sale, or bought already
  if (gm.coins >= kMenu.mapPrice) {
    unlocks->addUnlockedMap(mapBattle);
    pay();
    Play(Coin, 0.4f);
  } else {
    PlayWrong();
  }
}

void MenuManager::tourChange(int num) {
  Log::Debug("MenuManager: tower group ", towerLevel, " + ", num);
  const int p = std::max(Prefs::GetInt(Keys::kTowerStage, 0), 0);
  // Five stages make a group: stage 12 allows groups 1 to 12 / 5 + 1 = 3. A num of 0 just
  // refreshes the arrows and the label.
  towerLevel = std::clamp(towerLevel + num, 1, p / 5 + 1);
  Play(clickSound1);
  Show(tourArrow[0], towerLevel > 1);
  Show(tourArrow[1], p / 5 >= towerLevel);
  if (tourTxt) tourTxt->text = MenuTexts::kTowerPrefix + std::to_string(towerLevel);
}

void MenuManager::SetArrowMap(bool state) {
  for (GameObject* g : ArrowMap) Show(g, state);
}

// --- the held arrows -----------------------------------------------------------------------------

void switchMaps::onPress(int buttonNum) {
  // The first step happens at once; the countdown delays the repeats.
  startClick = true;
  timeClick = timeClickMax = TIME_CLICK_MAX;
  buttonCLick = buttonNum;
  StepHeld();
}

void switchMaps::onRelease(int) {
  startClick = false;
  timeClickMax = TIME_CLICK_MAX;
}

void switchMaps::FixedUpdate() {
  if (!startClick) return;
  timeClick -= 1;
  if (timeClick > 0) return;
  // Each repeat comes 5 fixed steps sooner, down to 10. The upper bound is at least 10 because
  // std::clamp needs ordered bounds.
  timeClickMax = std::clamp(timeClickMax - 5, 10, std::max(TIME_CLICK_MAX, 10));
  timeClick = timeClickMax;
  StepHeld();
}

void switchMaps::StepHeld() {
  if (!mm) return;
  if (buttonCLick == -1) mm->mapMinus();
  else if (buttonCLick == 1) mm->mapPlus();
}

}  // namespace game
