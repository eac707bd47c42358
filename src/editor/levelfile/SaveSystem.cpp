#include "editor/levelfile/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"

namespace game {

std::optional<SaveData> SaveSystem::LoadTile(const std::string& name) {
  const std::string file = name + kExtension;
  if (!eng::IsSafeFileName(name) || !eng::IsSafeFileName(file)) {
    eng::Log::Error("SaveSystem: refused level name \"", name, "\"");
    return std::nullopt;
  }
  if (!eng::DataFiles::Exists(kFolder, file)) {
    eng::Log::Error("SaveSystem: no level file at ", eng::DataFiles::FullPath(kFolder, file));
    return std::nullopt;
  }
  // The level record reader comes with the editor; until then a stored level loads as none.
  eng::Log::Warn("SaveSystem: level files cannot be read yet: ", name);
  return std::nullopt;
}

}  // namespace game
