#pragma once
// The tower opponent reader: turns the record of the current stage into the choices of
// place 2, and prepares the football mini-game. Runs at creation, before the set-up reads them.
#include <array>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"
#include "match/tower/LevelData.h"

namespace eng {
class Text;
}

namespace game {

class GameManager;
class PlayerDirection;
class cameraDualJoystick;

struct TowerReaderTuning {
  float resetDelay = 0.1f;     // s the opponent's choices stay in the persistent state
  float footballDelay = 0.5f;  // s before the football weapons stop dealing damage
  int footballWeapon = 11;
  int footballArena = -3;
  int lastStage = 204;
  Vec3 nudge{-3, 0, 0};        // extra move of the opponent on arenas 7, 13 and 22
  int finalCaptionSize = 55, nextToFinalCaptionSize = 119;
};
inline constexpr TowerReaderTuning kTowerReader{};

inline constexpr const char* kFinalStageText = "FINAL STAGE";
inline constexpr const char* kNextToFinalText = "ALMOST THERE";

/// Every tower stage gets a random arena: a fair coin between 0..20 and 22..40.
int TowerRandomArena(Random& rng);

/// Both readers prepare football the same way.
void PrepareFootball(GameManager& g, cameraDualJoystick* cam, int& weapMemo1, int& weapMemo2,
                     int& mapMemo);
/// Every weapon and area stops dealing damage, every fighter becomes immune; the player's
/// football-time choices are put back.
void FootballNoDamage(GameManager& g, int weapMemo1, int weapMemo2, int mapMemo);

class zert1 : public Component {
 public:
  int Map = 0;
  const LevelData* towerLevels = &TowerLevels();
  GameManager* Gmanag = nullptr;
  std::string Data;
  std::string co3;
  int a1 = 0, a2 = 0, a3 = 0;
  int c3 = 0;
  float b3 = 1;
  Vec3 dep2{};
  float t3 = 1;
  int level3 = 0;
  Ref<PlayerDirection> charact2, charact3;
  Vec3 depPl3{};
  cameraDualJoystick* cam1 = nullptr;
  int weapMemo1 = 0, weapMemo2 = 0, mapMemo = 0;
  std::array<Text*, 2> stageCaptions{};
  std::string savedColor3;
  int savedWeaponG = 0, savedAccessoryG = 1;

  void Awake() override;
  void LoadTowerStage();
  void resetpl3();
  void setWeap();
};

/// A second reader of the same records, picking one at random from several lists.
class AnimeFightData : public Component {
 public:
  int Map = 0;
  std::vector<const LevelData*> lvlData;
  GameManager* Gmanag = nullptr;
  std::string Data;
  std::string color3;
  int weapon31 = 0, weapon32 = 0, weapon33 = 0;
  int skin3 = 0;
  float hp3 = 1;
  float size3 = 1;
  int level3 = 0;
  Ref<PlayerDirection> charact3;
  Vec3 depPl3{};
  cameraDualJoystick* cam1 = nullptr;
  int weapMemo1 = 0, weapMemo2 = 0, mapMemo = 0;
  Text* levelName = nullptr;

  void Awake() override;
  void setWeap();
};

}  // namespace game
