/*
 * Rebuilds the list of stored levels from SaveSystem, one path each, falling back to the file name
 * when DataFiles returns an empty path.
 */
#include "editor/levelfile/SaveManager.h"

#include "editor/levelfile/SaveSystem.h"
#include "engine/storage/DataFiles.h"

namespace game {

void SaveManager::GetLoadFiles() {
  saveFiles.clear();
  for (const std::string& name : SaveSystem::ListLevels()) {
    std::string file = name + SaveSystem::kExtension;
    std::string path = eng::DataFiles::FullPath(SaveSystem::kFolder, file);
    saveFiles.push_back(path.empty() ? file : path);
  }
}

}  // namespace game
