/*
 * Saves, loads, deletes and lists levels by name, one file each in a single folder. Saving,
 * loading and deleting put the name through IsLevelName before they touch DataFiles; the codec
 * turns rows into bytes and back. A load returns its level to the caller and leaves
 * SaveData::current() unchanged.
 */
#include "editor/levelfile/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"

namespace game {

namespace {
std::string FileOf(const std::string& name) { return name + SaveSystem::kExtension; }

// For messages only; falls back to folder and file name when there is no full path.
std::string PathOf(const std::string& name) {
  std::string p = eng::DataFiles::FullPath(SaveSystem::kFolder, FileOf(name));
  return p.empty() ? std::string(SaveSystem::kFolder) + "/" + FileOf(name) : p;
}
}  // namespace

bool SaveSystem::IsLevelName(const std::string& name) {
  // Tests the file name too, since that is what DataFiles is given.
  return eng::IsSafeFileName(name) && eng::IsSafeFileName(FileOf(name));
}

bool SaveSystem::Save(const std::string& name) { return Save(name, SaveData::current()); }

bool SaveSystem::Save(const std::string& name, const SaveData& data) {
  if (!IsLevelName(name)) {
    eng::Log::Error("SaveSystem: refused level name \"", name, "\"; nothing saved");
    return false;
  }
  if (!eng::DataFiles::Write(kFolder, FileOf(name), EncodeLevel(data))) {
    eng::Log::Error("SaveSystem: level \"", name, "\" not saved; the stored file is as it was");
    return false;
  }
  eng::Log::Debug("SaveSystem: level saved: ", name);
  return true;
}

LevelLoad SaveSystem::LoadTile(const std::string& name) {
  using S = LevelLoad::Status;
  LevelLoad out;
  // The order tells the failures apart: a missing file is reported before a read is tried. Each
  // failing branch only fills in status and message, and the shared line at the end logs it;
  // success returns earlier.
  if (!IsLevelName(name)) {
    out.status = S::kRefusedName;
    out.message = "refused level name \"" + name + "\"";
  } else if (!eng::DataFiles::Exists(kFolder, FileOf(name))) {
    out.status = S::kMissing;
    out.message = "no level file at " + PathOf(name);
  } else if (std::optional<std::string> bytes = eng::DataFiles::Read(kFolder, FileOf(name)); !bytes) {
    out.status = S::kUnreadable;
    out.message = "cannot read " + PathOf(name);
  } else {
    SaveData data;
    std::vector<TileData> rows;
    LevelReadError err;
    if (!DecodeLevel(*bytes, rows, err)) {
      out.status = S::kMalformed;
      out.message = PathOf(name) + " is not a level: " + err.ToString();
    } else {
      data.tiles.reserve(rows.size());
      // Each row gets its own element, so no two tiles share one after a load.
      for (TileData& r : rows) data.tiles.push_back(std::make_shared<TileData>(r));
      out.status = S::kLoaded;
      out.level = std::move(data);
      return out;
    }
  }
  eng::Log::Error("SaveSystem: ", out.message);
  return out;
}

bool SaveSystem::Delete(const std::string& name) {
  if (!IsLevelName(name) || !eng::DataFiles::Delete(kFolder, FileOf(name))) {
    eng::Log::Error("SaveSystem: level \"", name, "\" not deleted");
    return false;
  }
  return true;
}

std::vector<std::string> SaveSystem::ListLevels() {
  std::vector<std::string> names;
  const std::string ext = kExtension;
  // The listing is already in byte order and holds regular files with safe names only (no
  // folders, no hidden temporaries of an interrupted save).
  for (const std::string& file : eng::DataFiles::List(kFolder)) {
    // With the extension ".lvl", "duel.lvl" is listed as "duel". A file called just ".lvl" is
    // skipped, as its name would be empty.
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) continue;
    names.push_back(file.substr(0, file.size() - ext.size()));
  }
  return names;
}

}  // namespace game
