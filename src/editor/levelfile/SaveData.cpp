/*
 * Keeps the one current level of the process and judges whether a row can be built as an element.
 */
#include "editor/levelfile/SaveData.h"

#include "editor/levelfile/LevelFileNames.h"

#include <cmath>

namespace game {

namespace {
SaveData& Current() {
  static SaveData data;
  return data;
}
}  // namespace

SaveData& SaveData::current() { return Current(); }
// Assigns into the same object, so references obtained from current() stay valid and see the new
// level.
void SaveData::SetCurrent(SaveData data) { Current() = std::move(data); }

std::string RowProblem(const TileData& row, int kinds) {
  constexpr float kFar = 100000.f;
  if (row.id < 0 || row.id >= kinds) return "unknown kind " + std::to_string(row.id);
  // The isfinite test is needed for NaN, which would pass the comparison with kFar.
  for (float v : {row.scale[0], row.scale[1], row.position[0], row.position[1], row.rotation})
    if (!std::isfinite(v) || std::fabs(v) > kFar) return "a number that is not finite or out of range";
  // Markers carry settings in their scale (a colour may have a zero component).
  const bool marker = row.id == TileKind::kSpawnPoint || row.id == TileKind::kWaterChoice ||
                      row.id == TileKind::kSkyBottom || row.id == TileKind::kSkyTop;
  if (!marker && (row.scale[0] == 0 || row.scale[1] == 0)) return "a zero scale";
  return {};
}

}  // namespace game
