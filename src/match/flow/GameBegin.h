#pragma once
// Prepares the match scene at each load: gravity, captions, the frozen start, the arena.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"
#include "match/common/StoredNumbers.h"
#include "match/flow/ArenaTable.h"
#include "match/flow/essergorp.h"
#include "match/state/StoreKeys.h"

namespace eng {
class Rigidbody2D;
class LineRenderer;
class Camera;
class Text;
class Slider;
class AudioSource;
class AudioClip;
}  // namespace eng

namespace game {

class GameManager;
class zert1;
struct ArenaRow;
struct TileData;
struct SaveData;

struct GameBeginTuning {
  float captionDelay = 0.1f;        // s before the ready caption (and the tower banner) grow
  float goDelay = 0.8f;             // s before the go caption grows
  float captionGrow = 0.3f;         // s
  float bannerGrow = 1.5f;          // s
  float captionHide = 0.2f;         // s
  Vec3 readyScale{2.8f, 2.8f, 0};
  Vec3 goScale{2, 2, 0};
  Vec3 bannerScale{1, 1, 0};
  float gravity = -9.81f;           // units/s²
  int randomDraws = 1001;
  float editedInstDelay = 0.5f;     // s before the edited level's sprite adapters stop
  float editedBoundaryShiftTower = 0;
  Vec3 survivalSkyScale{5, 420, 1};
  Vec3 editedSkyPos{0.88f, 47.3f, 27.9f};
  Vec3 editedSkyScale{3.15f, 118.77f, 1};
};
inline constexpr GameBeginTuning kGameBegin{};

/// Caption texts.
inline constexpr const char* kFinalStageCaption = "Final stage";
inline constexpr const char* kStagePrefix = "Next: stage ";
inline constexpr const char* kStageCaptionSuffix = "";
inline constexpr const char* kGroupPrefix = "Group ";

class GameBegin : public Component {
 public:
  GameObject* ready = nullptr;
  GameObject* go = nullptr;
  GameObject* ssob = nullptr;
  std::array<Ref<Rigidbody2D>, 4> rbjoueur{};  // root body of each place's fighter
  /// Start count in physics steps; must be at least 2 to release the fighters.
  int count = 10;
  int MapSelection = 0;
  int RandomMap = 0;
  LineRenderer* SwordCharge = nullptr;
  int minMap = 0;
  std::vector<std::string> FootBall;
  std::string SurvivalMap = kSurvivalMapPrefabs[0], SurvivalMap2 = kSurvivalMapPrefabs[1],
              SurvivalMap3 = kSurvivalMapPrefabs[2];
  std::string mapEdit;
  GameObject* NuageSystem = nullptr;
  GameObject* FULLMOON = nullptr;
  GameObject* SEMIMOON = nullptr;
  GameManager* gm = nullptr;
  GameObject* BarreGauche = nullptr;
  GameObject* BarreDroite = nullptr;
  std::array<GameObject*, 4> LimiteDeLaMap{};
  Text* rNum = nullptr;
  std::array<Ref<GameObject>, 4> Player{};  // Player1 .. Player4 (empty places are destroyed)
  Camera* cam = nullptr;
  std::vector<std::string> tile;
  std::vector<std::string> saveMaps;
  Text* ManpNum = nullptr;
  Slider* towerSlider = nullptr;
  zert1* towerReader = nullptr;
  std::vector<bool> mapRand;
  std::vector<int> mapAvailable;
  std::array<GameObject*, 6> Ceps{};
  Text* r = nullptr;
  Text* t = nullptr;
  /// The arena object built this load (null for survival without a map, or none).
  GameObject* arena = nullptr;
  /// Whether the edited level asked for (arena 42 and up) was played, and why not.
  enum class EditedLevel { kNone, kPlayed, kPastTheList, kUnreadable };
  EditedLevel editedLevel = EditedLevel::kNone;
  std::string editedLevelMessage;
  /// The shift an edited level's spawn marker gave the fighters, camera and labels.
  Vec3 spawnShift{};

  void Start() override;
  void FixedUpdate() override;

  void HideReady();
  void HideGo();
  void HideRound();
  void RepeatScene();
  void inst();

  /// Save-file key of the random-arena flags.
  static constexpr const char* kMapRandKey = Keys::kMapRandom;
  /// The random arena rule over `minMap` .. 41 + edited levels.
  /// Names of the edited levels (files of the levels folder without extension), sorted;
  /// creates the folder when missing. Arena 42 + n is entry n.
  static std::vector<std::string> ListLevelNames();
  static int DrawRandomMap(int minMap, int editedCount, bool healthBar, const std::vector<int>& available,
                           Random& rng);
  /// Switches a placed element of an edited level from editing to play (Tile.Test, the
  /// editor's): set by the editor's own files; unset, elements stay as built.
  static inline void (*testTile)(GameObject* element, const std::shared_ptr<TileData>& data) = nullptr;
  /// Stops every picture keeper of the scene once the edited level is built: set by theirs.
  static inline void (*stopSpriteAdapters)(Scene& scene) = nullptr;

 private:
  void ListEditedLevels();
  void ShowCaptions();
  void BuildSurvival(int which);
  void ApplyOutlines();
  void BuildArena();
  void BuildFromRow(const ArenaRow& row);
  void BuildLevel(const std::string& name, const SaveData& level);
  void SetSky(Color start, Color end);
};

/// Plays the opening sound.
class ReadyGo : public Component {
 public:
  AudioSource* source = nullptr;
  const AudioClip* ReadyGo1 = nullptr;
  void Start() override;
};

/// Turns a decorative object after a short wait.
class roundGo : public Component {
 public:
  float turnSpeed = 1.f;  // degrees per physics step
  int time = 0;
  int sens = 0;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
