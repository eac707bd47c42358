/*
 * Sets up the four places when the match scene starts: it initialises the fighters, draws and
 * fastens their weapons, removes empty places, and switches on the human or bot control of the
 * others. InitWeapon builds the pool for random draws, weapSel turns a stored choice into a list
 * index, and MakeWeapon fastens the prefab and records it in `made`. Start depends on this order,
 * since bots are told whether they are armed from `made`. Stored weapon numbers start at 1, while
 * indices start at 0 with -1 for no weapon.
 */
#include "match/flow/weaponChoose.h"

#include "match/common/SetupLink.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/SaveFile.h"
#include "match/bots/BotAi.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/tower/zert1.h"
#include "match/combat/WeaponKit.h"
#include "match/combat/WeaponList.h"

namespace game {

weaponChoose::weaponChoose() : weapon(WeaponList::Prefabs()) {}

// Guards each access to `weapon` by index, and also refuses an entry whose prefab does not exist.
bool weaponChoose::IndexUsable(int index) const {
  return index >= 0 && index < static_cast<int>(weapon.size()) && PrefabExists(weapon[static_cast<size_t>(index)]);
}

void weaponChoose::InitWeapon() {
  const size_t n = weapon.size();
  std::vector<bool> locks(n, false);
  // Default flags for when none are saved: with `unlockedWeapon` 2, entries 0 to 2 are true.
  for (size_t i = 0; i < n; ++i) locks[i] = static_cast<int>(i) <= unlockedWeapon;
  weaponLocks = SaveFile::LoadBoolArray(Keys::kWeaponLocks, locks);
  weapRandom = SaveFile::LoadBoolArray(Keys::kWeapRandom, std::vector<bool>(n, true));
  weaponAvailable.clear();
  for (size_t i = 0; i < weaponLocks.size(); ++i) {
    // A flag list shorter than the locks, or a weapon not built yet, adds nothing.
    if (i >= weapRandom.size() || !weapRandom[i]) continue;
    if (IndexUsable(static_cast<int>(i))) weaponAvailable.push_back(static_cast<int>(i));
  }
}

int weaponChoose::weapSel(int SelectWeap) {
  // A number from 1 up is a fixed choice, so 3 gives index 2. Zero or less draws from
  // `weaponAvailable`. An unavailable fixed choice gives -1 and is not replaced by a random one.
  if (SelectWeap >= 1) {
    int index = SelectWeap - 1;
    if (!IndexUsable(index)) {
      Log::Info("weaponChoose: weapon ", SelectWeap, " (", WeaponList::Name(SelectWeap),
                ") is not available; no weapon given");
      return -1;
    }
    return index;
  }
  if (weaponAvailable.empty()) return -1;
  int at = Random::Global().Range(0, static_cast<int>(weaponAvailable.size()));
  return weaponAvailable[static_cast<size_t>(at)];
}

GameObject* weaponChoose::MakeWeapon(int place, int index, Rigidbody2D* limb, int equipedPart) {
  size_t p = static_cast<size_t>(place);
  // The place must be 0 to 3, as it indexes the arrays unchecked, and `gManag` must be set; Start
  // ensures both.
  GameObject* root = player[p];
  if (!root || !IndexUsable(index)) return nullptr;
  WEAPON_CLASS* cont =
      WeaponKit::Fasten(weapon[static_cast<size_t>(index)], playDir[p], gManag->TeamPl[p], limb, equipedPart);
  if (!cont) return nullptr;
  GameObject* w = cont->gameObject();
  made[p].push_back(w);
  return w;
}

void weaponChoose::MakeExtra(int place, int number, Rigidbody2D* limb, int equipedPart) {
  int index = number - 1;
  if (!limb || !IndexUsable(index)) {
    Log::Info("weaponChoose: extra weapon ", number, " of place ", place, " is not available");
    return;
  }
  MakeWeapon(place, index, limb, equipedPart);
}

void weaponChoose::Start() {
  if (GameObject* m = Find(GameManager::kObjectName)) gManag = m->GetComponent<GameManager>();
  if (!gManag) gManag = GameManager::instance.get();
  if (!gManag) {
    Log::Warn("weaponChoose: no game state; fighters left as they are");
    return;
  }
  GameManager& gm = *gManag;
  InitWeapon();

  // Teams and types are given to the fighters before any weapon is fastened to them.
  for (size_t i = 0; i < 4; ++i)
    if (PlayersChar[i]) PlayersChar[i]->InitPlayer(gm.TeamPl[i], gm.TypePl[i]);

  std::array<int, 4> idx{};
  idx[0] = weapSel(gm.weaponB);
  // Copies the result of a single draw: calling weapSel for each place could give different
  // weapons when the choice is random.
  if (gm.RandomSameWeapon) {
    idx[1] = idx[2] = idx[3] = idx[0];
  } else {
    idx[1] = weapSel(gm.weaponR);
    idx[2] = weapSel(gm.weaponG);
    idx[3] = weapSel(gm.weaponP);
  }
  Choose1 = idx[0];
  Choose2 = idx[1];
  Choose3 = idx[2];
  Choose4 = idx[3];

  for (size_t i = 0; i < 4; ++i) {
    if (gm.TypePl[i] == PlaceType::kEmpty) continue;
    PlayerDirection* pd = playDir[i];
    if (idx[i] != -1) {
      // A place without a PlayerDirection is given an empty limb list, so it ends in the warning
      // below.
      if (Rigidbody2D* hand = WeaponKit::LimbAt(pd ? pd->mainsR : std::vector<Rigidbody2D*>{}, 0))
        MakeWeapon(static_cast<int>(i), idx[i], hand, 0);
      else
        Log::Warn("weaponChoose: place ", i, " has no hand to hold a weapon");
    }
    // The tower's opponent also gets its second-hand and foot weapons.
    if (i == 2 && gm.Mode == GameMode::kTower && tower && pd) {
      // Here 0 means no extra weapon. The last argument tells the limb apart: 0 for the main hand
      // above, 1 for the second hand, 2 for the foot.
      if (tower->a2 != 0) MakeExtra(2, tower->a2, WeaponKit::LimbAt(pd->mainsR, 1), 1);
      if (tower->a3 != 0) MakeExtra(2, tower->a3, WeaponKit::LimbAt(pd->PiedsR, 0), 2);
    }
  }

  const auto& k = kWeaponChoose;
  const bool labelsShown = GameMode::IsBattle(gm.Mode) || gm.Mode == GameMode::kMiniGame;
  for (size_t i = 0; i < 4; ++i) {
    // The `continue` also skips the label and control setup, so an empty place never counts as a
    // player.
    if (gm.TypePl[i] == PlaceType::kEmpty) {
      if (player[i]) Destroy(player[i]);
      continue;
    }
    if (player[i]) player[i]->SetActive(true);
    if (TextMesh* label = score[i]) {
      if (labelsShown) {
        label->gameObject()->SetActive(true);
        label->text = std::to_string(gm.VictoryPl[i]);
        if (scoreOutline[i]) scoreOutline[i]->text = label->text;
      }
      int team = gm.TeamPl[i];
      // The range test protects the colour table; with another team number the label keeps its
      // colour.
      if (team >= 0 && team <= 3) label->color = k.teamColors[static_cast<size_t>(team)];
      if (playDir[i] && playDir[i]->tete) {
        Vec3 pos = playDir[i]->tete->transform()->position() + k.labelOffset;
        if (i == 2) pos += k.labelOffsetPlace2;
        label->transform()->SetPosition(pos);
      }
    }
    switch (gm.TypePl[i]) {
      case 0:
        if (humanCont[i]) humanCont[i]->SetEnabled(true);
        ++numPlayer;
        break;
      case 1:
      case 2:
      case 3:
        if (BotAi* bot = BotCont[i]) {
          // Types 1 to 3 become bot levels 0 to 2. Level and `armed` are set before enabling, so
          // the bot has both when it starts to run.
          bot->level = gm.TypePl[i] - 1;
          bot->armed = !made[i].empty();
          bot->SetEnabled(true);
        }
        break;
      default:
        Log::Warn("weaponChoose: place ", i, " has an unknown type ", gm.TypePl[i]);
        break;
    }
  }

  // Must follow the loop, which has just placed these two labels by the fighters' heads.
  if (gm.Mode == GameMode::kMiniGame) {
    if (score[0]) score[0]->transform()->SetPosition(k.miniGameLabel0);
    if (score[1]) score[1]->transform()->SetPosition(k.miniGameLabel1);
  }
  // `numPlayer` counted the human places above; with bots only, the touch controls are hidden.
  if (numPlayer == 0 && JoystickCanvas) JoystickCanvas->SetActive(false);
}

// The bots ask which weapon a place drew.
static const bool kSetupLinked = [] {
  SetupLink::drawnWeapon = [](int place) -> int {
    const weaponChoose* wc = FindObjectOfType<weaponChoose>();
    if (!wc || place < 0 || place > 3) return 0;
    const int drawn[4] = {wc->Choose1, wc->Choose2, wc->Choose3, wc->Choose4};
    // Turns the index back into a weapon number, so -1 becomes 0, the same answer as for a missing
    // chooser or a place outside 0 to 3.
    return drawn[place] + 1;
  };
  return true;
}();

}  // namespace game
