#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
enum class Mode { Environment, Override, MemoryOnly };

struct FolderState {
  Mode mode = Mode::Environment;
  fs::path overridePath;
  bool decided = false;
  fs::path path;  // empty: in memory
};
FolderState& state() {
  static FolderState s;
  return s;
}
WriteCrash& pendingCrash() {
  static WriteCrash c;
  return c;
}

// The folder exists (created if need be) and a file can be written in it.
bool Usable(const fs::path& dir, std::string& why) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    why = ec ? ec.message() : "not a folder";
    return false;
  }
  // Our own name, made afresh: whatever sits under a fixed name (a FIFO) could block the open.
  fs::path probe = dir / (".write-probe-" + std::to_string(::getpid()));
  ::unlink(probe.c_str());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

void Decide() {
  FolderState& s = state();
  if (s.decided) return;
  s.decided = true;
  s.path.clear();
  if (s.mode == Mode::MemoryOnly) return;
  fs::path dir = s.mode == Mode::Override ? s.overridePath : DataFolder::FromEnvironment();
  std::string why = "no folder named";
  if (!dir.empty() && Usable(dir, why)) {
    s.path = dir;
    return;
  }
  Log::Warn("storage: cannot use the data folder '", dir.string(), "' (", why,
            "); running in memory, nothing will be saved");
}

bool WriteAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}
}  // namespace

fs::path DataFolder::FromEnvironment() {
  auto env = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  if (std::string d = env("STICKDUEL_DATA_DIR"); !d.empty()) return d;
  if (std::string x = env("XDG_DATA_HOME"); !x.empty()) return fs::path(x) / "stickduel";
  if (std::string h = env("HOME"); !h.empty()) return fs::path(h) / ".local" / "share" / "stickduel";
  return {};
}

fs::path DataFolder::Path() {
  Decide();
  return state().path;
}
bool DataFolder::InMemory() { return Path().empty(); }

void DataFolder::SetOverride(const fs::path& folder) {
  state() = FolderState{};
  state().mode = Mode::Override;
  state().overridePath = folder;
}
void DataFolder::SetMemoryOnly() {
  state() = FolderState{};
  state().mode = Mode::MemoryOnly;
}
void DataFolder::ClearOverride() { state() = FolderState{}; }

fs::path AtomicTempPath(const fs::path& path) {
  // Appended piece by piece: `"." + string` trips a false -Wrestrict in GCC 12 at -O2.
  std::string name = ".";
  name += path.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += ".tmp";
  return path.parent_path() / name;
}

namespace {
// The writer's process id in a temp name ".<file>.<pid>.tmp"; 0 when it is not one.
pid_t TempOwner(const std::string& name) {
  constexpr std::string_view kTail = ".tmp";
  if (name.size() < 2 + kTail.size() || name[0] != '.' || name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0)
    return 0;
  const size_t end = name.size() - kTail.size();
  size_t dot = name.rfind('.', end - 1);
  if (dot == std::string::npos || dot == 0 || dot + 1 >= end) return 0;
  long pid = 0;
  for (size_t i = dot + 1; i < end; ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return static_cast<pid_t>(pid);
}

// Once per folder and run: temp files of writers that died before their rename.
void SweepDeadTemps(const fs::path& dir) {
  static std::set<std::string> swept;
  if (!swept.insert(dir.string()).second) return;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t owner = TempOwner(it->path().filename().string());
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}
}  // namespace

void SimulateWriteCrashForTests(WriteCrash crash) { pendingCrash() = crash; }

bool AtomicWrite(const fs::path& path, std::string_view bytes) {
  WriteCrash crash = pendingCrash();
  pendingCrash() = {};
  using At = WriteCrash::At;

  // Each process writes its own temp file, so two games on one folder never take each
  // other's; the last rename wins.
  const fs::path tmp = AtomicTempPath(path);
  fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  SweepDeadTemps(dir);
  auto fail = [&](const char* step, int fd) {
    int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    Log::Error("storage: writing '", path.string(), "' failed at ", step, ": ", std::strerror(err),
               "; this write is lost, the file was not replaced");
    return false;
  };

  // The name is ours alone: what an earlier crash of this process id left is removed, and
  // O_EXCL refuses anything put there meanwhile (a FIFO would block a plain open).
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open", -1);
  size_t n = bytes.size();
  if (crash.at == At::AfterBytes && crash.bytes < n) n = crash.bytes;
  if (!WriteAll(fd, bytes.data(), n)) return fail("write", fd);
  if (crash.at == At::AfterBytes || crash.at == At::BeforeFsync) {
    ::close(fd);  // a crash leaves the temp file where it is
    return false;
  }
  if (::fsync(fd) != 0) return fail("fsync", fd);
  if (::close(fd) != 0) return fail("close", -1);
  if (crash.at == At::BeforeRename) return false;
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", -1);

  // The rename itself is durable only once the folder is synced.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
  // Non-blocking, so a FIFO in the file's place cannot hang the start; only a regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = errno == ENOENT ? "" : std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buf[16384];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      if (error) *error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (r == 0) break;
    out.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  return out;
}

}  // namespace eng
