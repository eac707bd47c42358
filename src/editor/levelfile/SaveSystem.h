#pragma once
// The file store of edited levels, one file per level in the levels folder.
#include <optional>
#include <string>
#include <vector>

#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/LevelFileNames.h"
#include "editor/levelfile/SaveData.h"

namespace game {

/// What a load gave: the level, or why there is none.
struct LevelLoad {
  enum class Status { kLoaded, kRefusedName, kMissing, kUnreadable, kMalformed };
  Status status = Status::kMissing;
  std::optional<SaveData> level;
  std::string message;  // for the log: path, or reason and offset

  explicit operator bool() const { return level.has_value(); }
  bool has_value() const { return level.has_value(); }
};

class SaveSystem {
 public:
  static constexpr const char* kFolder = LevelFileNames::kFolder;
  static constexpr const char* kExtension = LevelFileNames::kExtension;

  /// A name a level may have: a bare file name (no separator, no leading '.', no control
  /// character) that stays one with the extension added.
  static bool IsLevelName(const std::string& name);

  /// Writes `SaveData.current` as the level `name`: the whole file is replaced at once (an
  /// interrupted save leaves the old file). False, with a log line, for a refused name or a
  /// failed write.
  static bool Save(const std::string& name);
  static bool Save(const std::string& name, const SaveData& data);

  /// The level stored under `name` (no folder, no extension). Never throws; writes nothing.
  /// A missing file, a refused name or bytes that are not a level give no level, a status and
  /// one log line.
  static LevelLoad LoadTile(const std::string& name);

  /// Removes the level `name`. False, with a log line, when it cannot be removed.
  static bool Delete(const std::string& name);

  /// The names of the stored levels (files of the extension, without it) in byte order:
  /// arena 42 + n is entry n, in the menu and in the match. Creates the folder.
  static std::vector<std::string> ListLevels();
};

}  // namespace game
