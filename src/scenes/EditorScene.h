#pragma once
// The level editor scene (scene 2), built in code: the work area, the tools, the palette and
// the commands on the selection.
#include "match/common/GameCommon.h"

namespace game {

inline constexpr int kEditorSceneNumber = 2;
inline constexpr const char* kEditorSceneName = "editor";

/// Names of the editor's controls, for click scripts and tests.
namespace EditorControls {
inline constexpr const char* kWorkArea = "WorkArea";
inline constexpr const char* kMove = "MoveToolButton";
inline constexpr const char* kRotate = "RotateToolButton";
inline constexpr const char* kSelect = "SelectToolButton";
inline constexpr const char* kBox = "BoxToolButton";
inline constexpr const char* kPlace = "PlaceToolButton";
inline constexpr const char* kPalette = "PaletteButton";
inline constexpr const char* kPalettePanel = "PalettePanel";
inline constexpr const char* kCopy = "CopyButton";
inline constexpr const char* kErase = "EraseButton";
inline constexpr const char* kMirrorX = "MirrorLeftRightButton";
inline constexpr const char* kMirrorY = "MirrorUpDownButton";
inline constexpr const char* kTurnLeft = "TurnLeftButton";    // +15 degrees
inline constexpr const char* kTurnRight = "TurnRightButton";  // -15 degrees
inline constexpr const char* kZoomOut = "ZoomOutButton";
inline constexpr const char* kZoomIn = "ZoomInButton";
inline constexpr const char* kMore = "MoreButton";
inline constexpr const char* kMenu = "MenuButton";
inline constexpr const char* kSave = "SaveButton";
inline constexpr const char* kSaveAs = "SaveAsButton";
inline constexpr const char* kNew = "NewLevelButton";
inline constexpr const char* kLoad = "LoadButton";
inline constexpr const char* kDelete = "DeleteButton";
inline constexpr const char* kLeave = "LeaveButton";
inline constexpr const char* kLevelList = "LevelList";
inline constexpr const char* kNameField = "LevelNameField";
inline constexpr const char* kLevelName = "LevelName";
inline constexpr const char* kMessage = "EditorMessage";
inline constexpr const char* kConfirm = "ConfirmPanel";
inline constexpr const char* kConfirmYes = "ConfirmYes";
inline constexpr const char* kConfirmNo = "ConfirmNo";
inline constexpr const char* kDeletePanel = "DeletePanel";
inline constexpr const char* kDeleteYes = "DeleteYes";
inline constexpr const char* kDeleteNo = "DeleteNo";
inline constexpr const char* kSpawnUp = "SpawnUpButton";
inline constexpr const char* kSpawnDown = "SpawnDownButton";
/// The palette button of a kind: this prefix and the kind number.
inline constexpr const char* kKindPrefix = "PaletteKind";
}  // namespace EditorControls

void BuildEditorScene(Scene& s);
/// Registers the editor as scene 2 (the window does it with the menu).
void RegisterEditorScene();

}  // namespace game
