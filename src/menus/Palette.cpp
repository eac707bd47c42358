/*
 * Looks one-character codes up in a fixed table, with white as the fallback for previews, and
 * derives a second colour from a given one by arithmetic alone.
 */
#include "menus/Palette.h"

#include <array>
#include <utility>

namespace game {

namespace {
// Codes are case-sensitive: 'A' is pure blue and 'a' a lighter one. The first match wins, so a
// code must not appear twice.
constexpr std::array<std::pair<char, Color>, 22> kCodes{{
    {'0', Color(0.4528f, 0.1728f, 0.f)}, {'1', Color(0.7f, 0.f, 0.f)},    {'2', Color(1.f, 0.f, 0.f)},
    {'3', Color(1.f, 0.384f, 0.f)},      {'4', Color(1.f, 0.7f, 0.f)},    {'5', Color(1.f, 1.f, 0.f)},
    {'6', Color(0.5f, 1.f, 0.5f)},       {'7', Color(0.f, 1.f, 0.f)},     {'8', Color(0.f, 0.5283f, 0.f)},
    {'9', Color(0.f, 1.f, 1.f)},         {'A', Color(0.f, 0.f, 1.f)},     {'B', Color(0.5f, 0.f, 1.f)},
    {'C', Color(1.f, 0.f, 1.f)},         {'D', Color(1.f, 0.6557f, 0.45754f)}, {'E', Color(0.8f, 0.8f, 0.8f)},
    {'F', Color(0.f, 0.f, 0.f)},         {'a', Color(0.f, 0.5f, 1.f)},    {'b', Color(0.1f, 0.2f, 0.5f)},
    {'c', Color(0.5f, 0.f, 0.5f)},       {'d', Color(1.f, 0.514151f, 1.f)}, {'e', Color(1.f, 1.f, 1.f)},
    {'f', Color(0.368f, 0.368f, 0.368f)},
}};
}  // namespace

std::optional<Color> Palette::Find(char code) {
  for (const auto& [c, col] : kCodes)
    if (c == code) return col;
  return std::nullopt;
}

Color Palette::PreviewColor(char code) { return Find(code).value_or(Color::white()); }

Color Palette::Iron(Color s) {
  Color t(2 * s.r * s.g, 2 * s.g * s.b, 2 * s.r * s.b, 1);
  // Too dark: half the source, then a grey floor; both from the source, not the target.
  if (t.r + t.g + t.b < 0.3f) t = Color(s.r / 2, s.g / 2, s.b / 2, 1);
  // Tests the colour left by the step above. Red (1, 0, 0) has products of 0, is halved to (0.5,
  // 0, 0) and stays there; black is still 0 after halving and ends as grey 0.3.
  if (t.r + t.g + t.b < 0.1f) t = Color(s.r + 0.3f, s.g + 0.3f, 0.3f, 1);
  return t;
}

}  // namespace game
