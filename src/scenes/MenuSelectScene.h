#pragma once
// The selection screen of the menu scene: the two item lists, the two preview figures with
// their outlines, and the four buttons, outline button and labels of each side.
#include "match/common/GameCommon.h"

namespace eng {
class RectTransform;
}

namespace game {

class MenuManager;

/// Names of the selection screen's controls, for click scripts and tests.
namespace SelectControls {
inline constexpr const char* kWeaponLeft = "WeaponButton1";
inline constexpr const char* kWeaponRight = "WeaponButton2";
inline constexpr const char* kSkinLeft = "SkinButton1";
inline constexpr const char* kSkinRight = "SkinButton2";
inline constexpr const char* kColorLeft = "ColorButton1";
inline constexpr const char* kColorRight = "ColorButton2";
inline constexpr const char* kPartLeft = "PartButton1";
inline constexpr const char* kPartRight = "PartButton2";
inline constexpr const char* kOutlineLeft = "OutlineButton1";
inline constexpr const char* kOutlineRight = "OutlineButton2";
/// Entry k of the left and right lists: "ItemL<k>", "ItemR<k>".
std::string EntryName(bool right, int k);
}  // namespace SelectControls

/// Builds the selection screen under the menu's canvas and wires it to the menu manager.
void BuildSelection(Scene& s, RectTransform* root, MenuManager* m);

}  // namespace game
