#pragma once
// The level editor's controller: tool, kind to place, selection, camera and zoom, and the
// touches on the work area (place, select, move, rotate, box select, pan, edge scroll).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/editing/SpawnPoint.h"
#include "editor/levelfile/LevelFileNames.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/UiPointer.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Camera;
class Collider2D;
class Dropdown;
class Image;
class InputField;
class Rigidbody2D;
class LineRenderer;
class Slider;
class Text;
class Toggle;
}  // namespace eng

namespace game {

class GameManager;
class LevelInputTest;
class Pied;
class PlayerDirection;
class camMapEdi;
class SaveManager;
class Tile;

/// One edge-scroll table: past each threshold (percent of the screen) the camera moves by
/// (percent - base) or (base - percent) units a second.
struct EdgeScrollTable {
  float leftAt, leftBase, rightAt, rightBase, downAt, downBase, upAt, upBase;
};

/// The layer of the editor's own objects in the world (spawn signs): a touch on them picks nothing.
inline constexpr int kEditorInterfaceLayer = 5;

/// A chosen tool's icon, and the chosen kind's palette button.
inline constexpr Color kEditorToolOn{0, 1, 0, 1};
inline constexpr Color kEditorPaletteOn{0, 0.8f, 0, 1};

/// Tools (`OPTION`).
namespace EditorTool {
inline constexpr int kMove = 0;
inline constexpr int kRotate = 1;
inline constexpr int kSelect = 2;
inline constexpr int kBox = 3;
inline constexpr int kPlace = 4;
inline constexpr int kTestPlay = 5;
inline constexpr int kNone = 8;
}  // namespace EditorTool

/// Marker kinds carry the level's settings; only their own panels change them.
bool IsMarkerKind(int kind);

class EditorManag : public Component {
 public:
  // Slots of `RemoveTest` the controller addresses.
  static constexpr size_t kPanelSlot = 7, kSpawnSign1 = 10, kSpawnSign2 = 11, kPanelButtonSlot = 12,
                          kZoomOutSlot = 13, kZoomInSlot = 14, kRemoveTestSlots = 15;
  /// The editor `m` names, while it lives: at the editor's teardown the level's markers go with
  /// it, and what their removal would reset may be gone already.
  static EditorManag* WhileAlive(const Ref<EditorManag>& m) {
    EditorManag* e = m.get();
    return e && e->gameObject()->activeInHierarchy() ? e : nullptr;
  }

  GameObject* editorTransition = nullptr;
  int OPTION = EditorTool::kPlace;
  int Type = 0;
  std::vector<std::string> tiles;                   // templates by kind
  std::array<Image*, TileKind::kCount> tilesBtn{};  // palette button images by kind (none for markers)
  Vec2 startPosClick, startPos;
  float rectWidth = 1280;                           // width of the reference canvas, canvas units
  Transform* cursor = nullptr;
  Vec2 touc, touc2;
  Vec2 tileBegin, tileEnd;
  Ref<GameObject> tile;
  Ref<GameObject> tileSelect;
  bool touchtileBegin = false, touchtileEnd = false;
  std::vector<Ref<GameObject>> selectTiles;
  Transform* cam = nullptr;
  Camera* camSettings = nullptr;
  Vec2 pastPos, pointMedian;
  Transform* Median = nullptr;
  std::vector<Image*> Icon;                         // tools 0 to 3
  Vec2 pres, past;
  LevelInputTest* Methods = nullptr;
  bool CreateTile = false;
  float minSize = 2.5f;
  bool test = false;
  // Shown only while editing: the addressed slots, then any further edit-only objects.
  std::vector<GameObject*> RemoveTest = std::vector<GameObject*>(kRemoveTestSlots, nullptr);
  std::vector<GameObject*> selectOption;
  Vec2 camPoint;
  Transform* SelectZone = nullptr;
  GameObject* TileList = nullptr;
  GameObject* TileButton = nullptr;
  Vec2 posSelect;
  AudioSource* source = nullptr;
  GameManager* gManag = nullptr;
  const AudioClip *button_option = nullptr, *button_place1 = nullptr, *button_place2 = nullptr,
                  *button_zoom = nullptr, *button_test1 = nullptr, *button_select = nullptr, *button_null = nullptr;
  std::array<const AudioClip*, 4> othersSND{};
  std::array<bool, TileKind::kCount> scalable{};
  Image* TileUsed = nullptr;
  bool clickScreen = false, endClickScreen = false;
  Image* IconTile = nullptr;
  GameObject* confirm = nullptr;

  // The level list, its name and its storage.
  std::string MapNameFile;
  Text* MapNum = nullptr;
  InputField* mapTextInput = nullptr;
  SaveManager* saveManag = nullptr;
  Dropdown* mapList = nullptr;  // also the shown list (`MapAffichage`)
  std::vector<std::string> mapsOption;
  bool confirmLoad = false, selectTab = false;
  int confirmType = 0;
  GameObject* DeleteMapScreen = nullptr;
  // Spawn height: the signs and the name label follow it.
  Vec2 offsetCharacter{0, kNeutralSpawnY};
  void setSpawn();
  void upSpawn();
  void downSpawn();
  void setBackground();

  // Test play: the test character at the spawn point, the elements in play, the camera following.
  std::vector<Rigidbody2D*> bodyPart;
  std::vector<Vec2> originPose;          // start pose of each body part
  std::array<Pied*, 2> pieds{};
  PlayerDirection* playDir = nullptr;
  int charReset = 0;                     // frames the character is still held at its start pose
  camMapEdi* camEdit = nullptr;
  float zoomMemo = 0;
  Vec2 posCamMemo;
  std::vector<GameObject*> AddForTest;   // shown only during test play
  GameObject* stopButton = nullptr;
  GameObject* playButton = nullptr;
  GameObject* trans = nullptr;           // covers the return to editing
  int ad = 0;                            // advertisement ticks
  bool adRed = false;                    // an advertisement is due
  void testing(int type);
  void testingEx();
  void Simul();
  void endTest();
  void adT();
  void show();

  Color defaultSky{0.16f, 0.2f, 0.28f, 1};  // what an empty level shows behind it

  // The level's sky colours and water (stored as marker elements).
  GameObject* bgPanel = nullptr;
  Slider *r = nullptr, *g = nullptr, *b = nullptr;
  LineRenderer* bg = nullptr;  // the sky gradient: start colour the top, end colour the bottom
  Color TOPCOL{}, BOTCOL{};    // applied
  Color topCol{}, botCol{};    // being edited
  bool top_bot = true;         // the panel edits the top colour
  Image* colPreview = nullptr;
  Toggle *topTog = nullptr, *botTog = nullptr;
  std::vector<GameObject*> waters;       // the water panel's entries
  std::vector<GameObject*> waterSelect;  // one mark per variant
  void afficheBackground();
  void changeTopBotCol(bool state);
  void red(float v);
  void green(float v);
  void blue(float v);
  void setTopColor(Color c);
  void setBotColor(Color c);
  void ApplyColor();
  void quitBgn();
  void quitBgnWithoutApply();
  void afficheWater();
  void ChooseWater(int num);
  void SelectWater(int num);
  std::function<void()> leave;  // to the menu (the scene knows it)
  Text* message = nullptr;  // why a name, a save, a load or a deletion failed

  void Awake() override;
  void Start() override;
  void Update() override;

  // Tools and view.
  void SetObject(int option);
  void setSelectedObject();
  void desetSelectedObject();
  void setMedianPoint();
  void zoom(int val);
  void PointerDown();
  void PointerUp();
  void deselect() {}
  void stat() {}

  // Palette and commands on the selection.
  void afficheTile();
  void ChooseTile(Transform* buttonTile);
  void RemoveTiles();
  void copy();
  void Erase();
  void flipX();
  void flipY();
  void rotate45();
  void rotateM45();

  // Level list, saving, loading and deletion.
  void setmap();
  void lMap();
  void LoadMap();
  void mapChosen(int index);
  void destroyAllTile();
  void SaveMap();
  void endEditFileName(const std::string& input);
  bool sMap();  // true once the file is written
  void resetAffMap();
  void setFileToValue();
  void copyMap();
  void CreateNewMap();
  void quit();
  void confirmF();
  void ShowDeleteMapScreen();
  void RemoveDeleteMapScreen();
  void DeleteMap();
  void DMap();
  /// Empty when `name` may be given to a new level, else the reason it may not.
  std::string NameProblem(const std::string& name);
  /// The names of the levels, listed afresh.
  std::vector<std::string> Relist();

  /// Switches every highlight off and empties the selection.
  void ClearSelection();
  size_t selectionSize() const { return selectTiles.size(); }
  bool IsSelected(GameObject* g) const;

 private:
  void openTransition();
  void ColourIcons();
  void ScheduleSpare();
  Vec2 CanvasLocal(Vec2 screen) const;
  Vec2 CanvasLocalOfWorld(Vec2 world) const;
  Vec2 WorldOf(Vec2 screen) const;
  void PlaceCursor(Vec2 screen, Vec2& local);
  Vec2 cursorWorld() const;
  void pickTile(Vec2 p);
  void toggleTile(Vec2 p);
  void TouchDown(const Touch& t);
  void TouchMoved(const Touch& t);
  void TouchStill(const Touch& t);
  void TouchReleased();
  void TouchCancelled();
  void EndPlacement();
  void PlacementStep();
  void BoxRelease();
  void EdgeScroll(Vec2 screen, const EdgeScrollTable& table);
  void Select(GameObject* g);
  void Unselect(GameObject* g);
  void TurnSelection(float degrees);
  void TurnStep(float degrees);
  template <typename F>
  void ForEachSelected(F f) {
    for (const auto& r : selectTiles)
      if (GameObject* g = r.get()) f(g->transform());
  }
  void Mirror(bool leftRight);
  void Play(const AudioClip* c, float volume = 1);
  void SetName(const std::string& name);
  void Say(const std::string& text);
  void CameraHome();
  void ReplaceSpawnMarker();
  void RecordOriginPose();
  void ShowZoomButtons();
  void PutCharacterAtSpawn();
  bool LevelChangePending();
  void SetSkyChannel(int channel, float v);
  void ShowSkyOnSliders();
  void ShowGradient(Color top, Color bottom);
  static Tile* TileOf(Collider2D* c);

  Vec2 cursorLocal_;  // the cursor's place in the canvas frame
};

/// The full-screen surface of the work area, behind the editor's controls: its presses and
/// releases are the controller's.
class EditorWorkArea : public Component, public UiPointerHandler {
 public:
  EditorManag* manag = nullptr;
  bool HandlesPress() const override { return true; }
  void OnPointerDown(const UiPointerEvent&) override;
  void OnPointerUp(const UiPointerEvent&) override;

 private:
  int held_ = -1;  // the finger being followed
};

/// On each palette button: the kind it chooses.
class tileButtonNum : public Component {
 public:
  int num = 0;
};

}  // namespace game
