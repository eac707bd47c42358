#pragma once
// The editor scene's test play: the test character on the on-screen stick, the camera that
// follows it, the play and stop buttons and the picture that covers the return to editing.
#include "match/common/GameCommon.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace game {

class EditorManag;

/// Names of the test play's objects, for click scripts and tests.
namespace EditorTestControls {
inline constexpr const char* kPlay = "PlayTestButton";
inline constexpr const char* kStop = "StopTestButton";
inline constexpr const char* kCharacter = "TestCharacter";
inline constexpr const char* kCover = "Transition";
}  // namespace EditorTestControls

/// Builds them under `root` (the editor's canvas); `editControls` and `workArea` are shown only
/// while editing.
void BuildEditorTestPlay(Scene& s, RectTransform* root, EditorManag* m, GameObject* editControls, GameObject* workArea);

}  // namespace game
