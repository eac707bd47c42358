#pragma once
// The after-match screen: coins, second currency, level and gains. Each label is kept as the
// two texts it shows (the label and its copy behind it); the scene draws them.
#include <array>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Image;
class Renderer;
}  // namespace eng

namespace game {

class GameManager;

struct AfterGameUpgradeTuning {
  float levelShowDelay = 1.f;    // s: ExpF shows the level
  float totalsDelay = 1.f;       // s: the totals refresh and the coin gain shows
  float coinSoundDelay = 1.1f;   // s: the coin sound
  float expStepDelay = 1.7f;     // s: the experience gain shows
  float levelUpDelay = 2.5f;     // s: level-up panel shows
  float soundVolume = 0.7f;
  int frontOrder = 400;  // firstPlan, drawn in front
  int backOrder = 399;   // seconPlan, just behind
};
inline constexpr AfterGameUpgradeTuning kAfterGameUpgrade{};

class AfterGameUpgrade : public Component {
 public:
  static constexpr const char* kLevelPrefix = "LVL ";
  static constexpr const char* kGainPrefix = "+";
  static constexpr const char* kExpSuffix = " exp";  // the experience total's key
  static constexpr const char* kLevelUpCaption = "LEVEL UP!";

  std::vector<GameObject*> coinsType;  // 0 the coin display, 1 the second-currency display
  GameObject* wifiWarning = nullptr;
  GameObject* levelUpPanel = nullptr;
  GameObject* goldGainLabel = nullptr;  // hidden until the totals refresh
  GameObject* expGainLabel = nullptr;   // hidden until the experience step
  AudioSource* source = nullptr;  // the effects source, found at creation
  GameManager* Gmanag = nullptr;  // found at creation
  Image* LevelBar = nullptr;
  std::vector<Renderer*> firstPlan, seconPlan;
  const AudioClip* coin = nullptr;
  const AudioClip* levelUpSound = nullptr;

  // What the labels show (two of each).
  std::array<std::string, 2> goldText, moaiText, levelText, gainText, expGainText, levelUpText;
  float levelFill = 0;   // the level bar's fill
  int expLastLevelTot = 0;      // experience at the start of the level
  int expNextLevelTot = 0;      // experience at the start of the next
  int levelNext = 0;     // remembered by ExpF

  /// Experience at which `level` begins: integer part of (level / 0.3)².
  static int LevelThreshold(int level);

  void Awake() override;

  void GoldF(int value);
  void GoldM(int value);
  void ExpF(int value);
  void changeLevel();
  void levelCalc(int level, int exp);
  void addGoldF(int value);
  void addExpF(int value);
  void LevelUp(int newLevel);
  /// The totals as they are now, and the coin gain shown.
  void timeAff();
  void timeAffExp();
  void activateLevelUp();
  void soundCoin();
};

}  // namespace game
