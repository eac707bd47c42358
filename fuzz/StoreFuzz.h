#pragma once
// Feeds raw bytes to the Prefs and save-file readers as a file on disk would, and checks the
// parsed values survive a write and a read. Shared by the fuzz targets and the regression test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

namespace storefuzz {

enum class Reader { Prefs, SaveFile };

inline void Feed(Reader reader, std::string_view bytes, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  const char* file = reader == Reader::Prefs ? "prefs.json" : "save.json";
  { std::ofstream(dir / file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }
  eng::DataFolder::SetOverride(dir);
  eng::Prefs::ResetForTests();
  eng::SaveFile::ResetForTests();

  std::optional<nlohmann::json> parsed = eng::JsonStore::Parse(bytes);
  std::vector<std::string> keys{"", "coins"};
  if (parsed)
    for (auto it = parsed->begin(); it != parsed->end(); ++it) keys.push_back(it.key());
  for (const std::string& k : keys) {
    if (reader == Reader::Prefs) {
      (void)eng::Prefs::GetInt(k, 1);
      (void)eng::Prefs::GetFloat(k, 1);
      (void)eng::Prefs::GetString(k, "d");
      (void)eng::Prefs::HasKey(k);
    } else {
      (void)eng::SaveFile::LoadIntArray(k, {1});
      (void)eng::SaveFile::LoadIntArray(k, {1, 2, 3, 4}, 4);
      (void)eng::SaveFile::LoadBoolArray(k, {true});
      (void)eng::SaveFile::Load(k, 1);
      (void)eng::SaveFile::Load(k, 1.f);
      (void)eng::SaveFile::Load(k, true);
      (void)eng::SaveFile::Load<std::string>(k, "d");
      (void)eng::SaveFile::Exists(k);
    }
  }
  // What was read is written back as the stores write it, and reads back the same.
  if (parsed) {
    std::string text = parsed->dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    std::optional<nlohmann::json> again = eng::JsonStore::Parse(text);
    if (!again || *again != *parsed) std::abort();
  }
  // A file that did not parse was moved aside whole, never lost.
  if (!parsed) {
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir, ec)) {
      std::string n = e.path().filename().string();
      if (n.rfind(std::string(file) + ".corrupt-", 0) == 0) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        kept = back == bytes;
      }
    }
    if (!kept) std::abort();
  }
  eng::Prefs::ResetForTests();
  eng::SaveFile::ResetForTests();
}

inline std::filesystem::path ScratchDir(const char* name) {
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  return base / (std::string("stickduel-") + name + "-" + std::to_string(::getpid()));
}

}  // namespace storefuzz
