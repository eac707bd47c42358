#pragma once
// The editor scene's sky and water: the level's sky gradient and water in the world, the sky
// panel (top and bottom colours on three sliders) and the water choice.
#include <string>

#include "match/common/GameCommon.h"

namespace eng {
class RectTransform;
}

namespace game {

class EditorManag;

/// Names of the sky and water controls, for click scripts and tests.
namespace EditorControls {
inline constexpr const char* kSky = "SkyButton";
inline constexpr const char* kSkyPanel = "SkyPanel";
inline constexpr const char* kSkyTop = "SkyTopToggle";
inline constexpr const char* kSkyBottom = "SkyBottomToggle";
inline constexpr const char* kSkyRed = "SkyRedSlider";
inline constexpr const char* kSkyGreen = "SkyGreenSlider";
inline constexpr const char* kSkyBlue = "SkyBlueSlider";
inline constexpr const char* kSkyPreview = "SkyPreview";
inline constexpr const char* kSkyApply = "SkyApplyButton";
inline constexpr const char* kWater = "WaterButton";
/// A water entry: this prefix and the variant number; its mark is the child "Chosen".
inline constexpr const char* kWaterPrefix = "WaterEntry";
inline std::string WaterEntry(int variant) { return kWaterPrefix + std::to_string(variant); }
}  // namespace EditorControls

/// Builds the sky gradient and the water in the world, and their controls under `area`.
void BuildEditorSkyAndWater(Scene& s, RectTransform* area, EditorManag* m);

}  // namespace game
