#pragma once
// The file store of edited levels, one file per level in the levels folder.
#include <optional>
#include <string>

#include "editor/levelfile/LevelFileNames.h"
#include "editor/levelfile/SaveData.h"

namespace game {

class SaveSystem {
 public:
  static constexpr const char* kFolder = LevelFileNames::kFolder;
  static constexpr const char* kExtension = LevelFileNames::kExtension;

  /// The level stored under `name` (no folder, no extension); none, with a log line, when the
  /// name is refused, the file is missing or it does not hold a level.
  static std::optional<SaveData> LoadTile(const std::string& name);
};

}  // namespace game
