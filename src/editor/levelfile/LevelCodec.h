#pragma once
// The level record in its binary object-graph encoding (one header, one library, the record,
// its list of rows, the rows and their float pairs, the end record), read and written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/levelfile/SaveData.h"

namespace game {

/// Bounds on what a reader accepts, whatever lengths a file declares.
inline constexpr size_t kMaxLevelRows = 100000;
inline constexpr size_t kMaxLevelBytes = 16u << 20;

/// Why a file did not read: a reason and the byte offset where it was found.
struct LevelReadError {
  std::string reason;
  size_t offset = 0;
  std::string ToString() const { return reason + " at offset " + std::to_string(offset); }
};

/// The bytes of a level holding `rows`, in their order (always the same bytes for the same rows).
std::string EncodeLevel(const std::vector<TileData>& rows);
/// The same for a record whose rows are shared with placed elements (empty slots skipped).
std::string EncodeLevel(const SaveData& data);

/// The rows of a level file. Accepts any object id order, forward references, full class
/// records for every row, any library name. False with `error` set when the bytes are not a
/// level; never throws, never reads past `bytes`.
bool DecodeLevel(std::string_view bytes, std::vector<TileData>& rows, LevelReadError& error);

}  // namespace game
