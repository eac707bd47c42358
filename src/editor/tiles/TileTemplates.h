#pragma once
// The element templates of edited levels, one prefab per kind, indexed by `TileData.id`.
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

/// The prefab name of kind `kind` (0 .. TileKind::kCount - 1); empty outside.
std::string TileTemplateName(int kind);
/// Every kind's prefab name, in kind order: the table of the editor, of its loader and of the
/// match set-up.
std::vector<std::string> TileTemplateNames();

/// The colour of a selected element's highlight.
inline constexpr Color kTileSelectionColour{1, 1, 0, 0.5f};

}  // namespace game
