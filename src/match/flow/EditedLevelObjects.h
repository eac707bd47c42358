#pragma once
// The scene objects an edited level's sky and water markers find by name: the editor scene and
// the match both carry them under these names.
#include <array>

#include "match/common/GameCommon.h"

namespace game {

/// The sky gradient: a line whose start colour is the top of the sky and end colour the bottom.
inline constexpr const char* kSkyGradientObject = "SkyBand";
/// The water: child 0 shown for variant 0, child 1 the water whose colour follows the variant,
/// child 2 shown for variant 1, child 3 for variant 2.
inline constexpr const char* kWaterObject = "LevelWater";
inline constexpr int kWaterVariants = 3;
/// The water's colour by variant: sea, ice, swamp.
inline constexpr std::array<Color, kWaterVariants> kWaterColours{
    Color{0.12f, 0.38f, 0.72f, 1}, Color{0.55f, 0.78f, 0.88f, 1}, Color{0.24f, 0.36f, 0.2f, 1}};

}  // namespace game
