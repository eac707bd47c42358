/*
 * Stores named files one folder deep, either on disk under the data folder or in a static map for
 * the run. The operations check the names first, then ask Dir for the path, and an empty path
 * sends them to the map. Disk contents go through AtomicWrite and ReadWholeFile.
 */
#include "engine/storage/DataFiles.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace eng {
namespace fs = std::filesystem;

bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  if (name[0] == '.') return false;  // ".", "..", hidden and our temp files
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fail the < 0x20 test where
  // char is signed.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

namespace DataFiles {
namespace {
using Folder = std::map<std::string, std::string>;
std::map<std::string, Folder>& memory() {
  static std::map<std::string, Folder> m;
  return m;
}

// A null `name` checks the folder alone, as List needs.
bool Check(const std::string& folder, const std::string* name) {
  if (IsSafeFileName(folder) && (!name || IsSafeFileName(*name))) return true;
  Log::Warn("storage: refused the file name '", name ? *name : folder, "'");
  return false;
}

// The folder on disk, created; empty in memory mode.
fs::path Dir(const std::string& folder, bool create) {
  fs::path root = DataFolder::Path();
  // Without this return, root / folder would be a path relative to the working directory.
  if (root.empty()) return {};
  fs::path dir = root / folder;
  if (create) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("storage: cannot create '", dir.string(), "': ", ec.message());
  }
  return dir;
}
}  // namespace

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> out;
  if (!Check(folder, nullptr)) return out;
  fs::path dir = Dir(folder, true);
  if (dir.empty()) {
    // The map iterates in key order, so the names come out sorted already; operator[] adds an
    // empty folder when there is none.
    for (const auto& [name, bytes] : memory()[folder]) out.push_back(name);
    return out;
  }
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && IsSafeFileName(name)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool Exists(const std::string& folder, const std::string& name) {
  if (!Check(folder, &name)) return false;
  fs::path dir = Dir(folder, false);
  if (dir.empty()) return memory()[folder].count(name) > 0;
  std::error_code ec;
  return fs::is_regular_file(dir / name, ec);
}

std::optional<std::string> Read(const std::string& folder, const std::string& name) {
  if (!Check(folder, &name)) return std::nullopt;
  fs::path dir = Dir(folder, false);
  if (dir.empty()) {
    auto& f = memory()[folder];
    auto it = f.find(name);
    if (it == f.end()) return std::nullopt;
    return it->second;
  }
  std::string err;
  auto bytes = ReadWholeFile(dir / name, &err);
  // A missing file leaves err empty, so it yields nullopt without a log line.
  if (!bytes && !err.empty()) Log::Error("storage: cannot read '", (dir / name).string(), "': ", err);
  return bytes;
}

bool Write(const std::string& folder, const std::string& name, const std::string& bytes) {
  if (!Check(folder, &name)) return false;
  fs::path dir = Dir(folder, true);
  if (dir.empty()) {
    memory()[folder][name] = bytes;
    return true;
  }
  return AtomicWrite(dir / name, bytes);
}

namespace {
bool& failNextDelete() {
  static bool fail = false;
  return fail;
}
}  // namespace

void FailNextDeleteForTests() { failNextDelete() = true; }

bool Delete(const std::string& folder, const std::string& name) {
  if (!Check(folder, &name)) return false;
  fs::path dir = Dir(folder, false);
  // Returns before the test flag is read, so an armed failure waits for a delete on disk.
  if (dir.empty()) return memory()[folder].erase(name) > 0;
  std::error_code ec;
  bool removed = false;
  if (failNextDelete()) {
    failNextDelete() = false;
    ec = std::make_error_code(std::errc::permission_denied);
  } else {
    // A missing file is no error to fs::remove: it returns false with ec clear, and nothing is
    // logged.
    removed = fs::remove(dir / name, ec);
  }
  if (ec) Log::Error("storage: cannot delete '", (dir / name).string(), "': ", ec.message());
  return removed;
}

std::string FullPath(const std::string& folder, const std::string& name) {
  // Tests the names directly instead of through Check, so a refused name gives an empty string and
  // no warning.
  if (!IsSafeFileName(folder) || !IsSafeFileName(name)) return {};
  fs::path dir = Dir(folder, false);
  return dir.empty() ? std::string() : (dir / name).string();
}

void ResetMemoryForTests() {
  memory().clear();
  failNextDelete() = false;
}

}  // namespace DataFiles
}  // namespace eng
