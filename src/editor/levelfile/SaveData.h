#pragma once
// The record of one edited level and its placed elements.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// One placed element.
struct TileData {
  int id = 0;                          // element kind
  std::array<float, 2> scale{1, 1};
  std::array<float, 2> position{0, 0};
  float rotation = 0;                  // degrees about z, 0..360
};

struct SaveData {
  std::vector<std::shared_ptr<TileData>> tiles;  // shared with the placed elements

  /// The level being edited or played; one per process, made on first use.
  static SaveData& current();
  static void SetCurrent(SaveData data);
};

/// Why a row cannot be built as an element (empty when it can): a kind outside 0 .. kinds - 1,
/// a number that is not finite or beyond 100000 units, or a zero scale. Such rows are skipped
/// when a level is built and kept as they are when it is saved again.
std::string RowProblem(const TileData& row, int kinds);

}  // namespace game
