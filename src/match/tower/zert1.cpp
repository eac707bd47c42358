/*
 * Prepares a match as the scene wakes by overwriting fields of the shared GameManager. In the
 * mini-game, both components memorise the player's arena and weapons, put in the football values,
 * and restore them in a delayed call that also removes damage. In the tower, zert1 takes the
 * record of the current stage and later restores the third place's look, whereas AnimeFightData
 * draws a random record and restores nothing. Either way the decoded opponent takes place index 2.
 */
#include "match/tower/zert1.h"

#include "engine/physics/Rigidbody2D.h"

#include "engine/ui/Graphic.h"
#include "match/health/CharHP.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/camera/cameraDualJoystick.h"

namespace game {

namespace {
constexpr const char* kLevelNameSeparator = " - ";

// `instance` is filled only in the manager's Awake, so the search covers a caller that wakes
// earlier.
GameManager* FindManager() {
  return GameManager::instance ? GameManager::instance.get() : FindObjectOfType<GameManager>(true);
}
}  // namespace

// The upper bound is exclusive, as the list indexing in AnimeFightData relies on. An even draw
// picks 0..20 or 22..40, so arena 21 never comes up.
int TowerRandomArena(Random& rng) { return rng.Range(0, 2) == 0 ? rng.Range(0, 21) : rng.Range(22, 41); }

// The memos are taken before the fields are overwritten. Each call needs one FootballNoDamage
// after it; a second call in between would memorise the football values as the player's own.
void PrepareFootball(GameManager& g, cameraDualJoystick* cam, int& weapMemo1, int& weapMemo2,
                     int& mapMemo) {
  weapMemo1 = g.weaponB;
  weapMemo2 = g.weaponR;
  mapMemo = g.map;
  g.map = kTowerReader.footballArena;
  g.weaponB = g.weaponR = kTowerReader.footballWeapon;
  if (cam) cam->SetEnabled(false);
}

void FootballNoDamage(GameManager& g, int weapMemo1, int weapMemo2, int mapMemo) {
  // Reaches only the objects found at this moment; one created later keeps its own damage.
  for (CollisionWeapon* w : FindObjectsOfType<CollisionWeapon>(true)) w->DAMAGE = 0;
  for (ColisionAera* a : FindObjectsOfType<ColisionAera>(true)) a->DAMAGE = 0;
  for (CharHP* h : FindObjectsOfType<CharHP>(true)) h->damRedu = 0;
  g.weaponB = weapMemo1;
  g.weaponR = weapMemo2;
  g.map = mapMemo;
}

void zert1::Awake() {
  Gmanag = FindManager();
  if (!Gmanag) return;
  if (Gmanag->Mode == GameMode::kMiniGame) {
    PrepareFootball(*Gmanag, cam1, weapMemo1, weapMemo2, mapMemo);
    // The second delayed call of the original has no target worth keeping: one call does it all.
    Invoke("setWeap", kTowerReader.footballDelay, [this] { setWeap(); });
  } else if (Gmanag->Mode == GameMode::kTower) {
    LoadTowerStage();
  }
}

void zert1::LoadTowerStage() {
  GameManager& g = *Gmanag;
  // A stage out of range restarts the tower in the manager itself, not just in this scene.
  if (g.b1 > kTowerReader.lastStage || g.b1 < 0) g.b1 = 0;
  if (!towerLevels || towerLevels->levels.empty()) {
    Log::Warn("zert1: no tower records");
    return;
  }
  // A list shorter than the stage number falls back to its first record, while `b1` keeps its
  // value and still decides the captions below.
  size_t idx = static_cast<size_t>(g.b1) < towerLevels->levels.size() ? static_cast<size_t>(g.b1) : 0;
  Data = towerLevels->levels[idx];
  LevelRecord rec = DecodeLevelRecord(Data);
  co3 = rec.colour;
  a1 = rec.weaponHand;
  a2 = rec.weaponSecond;
  a3 = rec.weaponFoot;
  c3 = rec.accessory;
  b3 = 1;
  t3 = rec.size;
  level3 = rec.botLevel;
  Map = TowerRandomArena(Random::Global());

  // Saved before the opponent's look replaces them further down. Only these three fields return in
  // resetpl3; the arena, teams, place type and outline stay as set here.
  savedColor3 = g.color3;
  savedWeaponG = g.weaponG;
  savedAccessoryG = g.AccesorieG;
  Invoke("resetpl3", kTowerReader.resetDelay, [this] { resetpl3(); });

  PlayerDirection* opp = charact3;
  if (opp) opp->transform()->SetLocalScale(Vec3{t3, t3, 1});
  g.TypePl[2] = PlaceType::kBotHard;
  // Places 0 and 1 share team 0 against the opponent's team 2.
  g.TeamPl[2] = 2;
  g.TeamPl[0] = g.TeamPl[1] = 0;
  g.Outline3 = 1;
  g.map = Map;
  g.weaponG = a1;
  g.AccesorieG = c3;
  g.color3 = co3;
  if (opp && opp->CharData) opp->CharData->Hp = b3;

  if (opp) {
    opp->transform()->Translate(depPl3);
    if (Map == 7 || Map == 13 || Map == 22) opp->transform()->Translate(kTowerReader.nudge);
  }
  if (PlayerDirection* c2 = charact2) {
    // The opponent goes back by however far the move carried the fighter's first foot.
    Rigidbody2D* foot = c2->PiedsR.empty() ? nullptr : c2->PiedsR[0];
    // The shift is measured on the foot instead of being taken from `dep2`, so it is what the body
    // really moved: a foot carried by (3, 0, 0) sends the opponent (-3, 0, 0). Without a foot it
    // is zero.
    const Vec3 before = foot ? foot->transform()->position() : Vec3{};
    c2->transform()->Translate(dep2);
    const Vec3 carried = foot ? foot->transform()->position() - before : Vec3{};
    if (opp) opp->transform()->Translate(-carried);
  }
  // Stages run in groups of five: 8 % 5 = 3 is the one before the last and 9 % 5 = 4 the last.
  // Other stages leave the captions untouched.
  int s = g.b1 % 5;
  if (s == 4 || s == 3)
    for (Text* c : stageCaptions) {
      if (!c) continue;
      c->text = s == 4 ? kFinalStageText : kNextToFinalText;
      c->fontSize = s == 4 ? kTowerReader.finalCaptionSize : kTowerReader.nextToFinalCaptionSize;
    }
}

void zert1::resetpl3() {
  if (!Gmanag) return;
  Gmanag->color3 = savedColor3;
  Gmanag->weaponG = savedWeaponG;
  Gmanag->AccesorieG = savedAccessoryG;
}

void zert1::setWeap() {
  if (Gmanag) FootballNoDamage(*Gmanag, weapMemo1, weapMemo2, mapMemo);
}

void AnimeFightData::Awake() {
  Gmanag = FindManager();
  if (!Gmanag) return;
  GameManager& g = *Gmanag;
  if (g.Mode == GameMode::kMiniGame) {
    PrepareFootball(g, cam1, weapMemo1, weapMemo2, mapMemo);
    Invoke("setWeap", kTowerReader.footballDelay, [this] { setWeap(); });
    return;
  }
  // Leaves before any field of the manager has been changed.
  if (g.Mode != GameMode::kTower || lvlData.empty()) return;
  Random& rng = Random::Global();
  const LevelData* list = lvlData[static_cast<size_t>(rng.Range(0, static_cast<int>(lvlData.size())))];
  if (!list || list->levels.empty()) return;
  Data = list->levels[static_cast<size_t>(rng.Range(0, static_cast<int>(list->levels.size())))];
  LevelRecord rec = DecodeLevelRecord(Data);
  color3 = rec.colour;
  weapon31 = rec.weaponHand;
  weapon32 = rec.weaponSecond;
  weapon33 = rec.weaponFoot;
  skin3 = rec.accessory;
  hp3 = 1;
  size3 = rec.size;
  level3 = rec.botLevel;
  Map = TowerRandomArena(rng);
  PlayerDirection* opp = charact3;
  if (opp) opp->transform()->SetLocalScale(Vec3{size3, size3, 1});
  g.TypePl[2] = PlaceType::kBotHard;
  g.Outline3 = 1;
  g.map = Map;
  g.weaponG = weapon31;
  g.AccesorieG = skin3;
  g.color3 = color3;
  // Fixes the damage rules for this fight, replacing whatever settings the manager had loaded.
  g.damageMult = 1;
  g.Damage = false;
  if (opp && opp->CharData) opp->CharData->Hp = hp3;
  if (opp) {
    opp->transform()->Translate(depPl3);
    if (Map == 13) opp->transform()->Translate(Vec3{-2, 0, 0});
  }
  // A record named "Tower 3-5" in arena 17 shows as "Tower 3-5 - 17".
  if (levelName) levelName->text = rec.name + kLevelNameSeparator + std::to_string(Map);
}

void AnimeFightData::setWeap() {
  if (Gmanag) FootballNoDamage(*Gmanag, weapMemo1, weapMemo2, mapMemo);
}

}  // namespace game
