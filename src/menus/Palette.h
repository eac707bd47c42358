#pragma once
// The fighters' colour codes: one character per body sprite, 22 fixed colours, and the darker
// "iron" variant a child takes of its parent's colour.
#include <optional>

#include "match/common/GameCommon.h"

namespace game {

namespace Palette {
/// The colour of a code; nullopt outside the 22 (a painted sprite then keeps its colour).
std::optional<Color> Find(char code);
/// What the menu's previews and colour icons show: white outside the palette.
Color PreviewColor(char code);
/// The iron variant of a source colour; applying it twice gives the same result.
Color Iron(Color source);
}  // namespace Palette

}  // namespace game
