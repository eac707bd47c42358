#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Where the game keeps its files: $STICKDUEL_DATA_DIR, else $XDG_DATA_HOME/stickduel,
/// else ~/.local/share/stickduel. Created on first use. When it cannot be created or
/// written the game runs on in memory (one log line says so) and nothing is written.
class DataFolder {
 public:
  /// The folder in use; empty while running in memory. Creates it on the first call.
  static std::filesystem::path Path();
  /// True when nothing goes to disk (folder unusable, or SetMemoryOnly).
  static bool InMemory();

  /// Tests and tools: use this folder instead of the environment's (not created until used).
  static void SetOverride(const std::filesystem::path& folder);
  /// Tests: keep everything in memory, touch no disk.
  static void SetMemoryOnly();
  /// Back to the environment's folder, decided again at the next use.
  static void ClearOverride();

  /// The folder the environment names, without creating or checking it.
  static std::filesystem::path FromEnvironment();
};

/// Replaces `path` with `bytes`: temp file in the same folder, fsync, rename over the old
/// one, fsync of the folder. An interruption at any point leaves the old or the new file
/// whole. Blocks on the disk (an fsync): call on saves, not every frame. False on failure
/// (logged), with the old file untouched.
bool AtomicWrite(const std::filesystem::path& path, std::string_view bytes);

/// The whole file; nullopt when it is missing (`error` left empty) or unreadable (`error` says why).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

/// The temp file this process's AtomicWrite uses for `path` (hidden, same folder, named
/// after the process id; temp files of processes that are gone are removed on a later write).
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

/// Test hook: makes the next AtomicWrite stop as a crash would, leaving the disk as it is
/// at that point (no clean-up), and return false.
struct WriteCrash {
  enum class At { None, AfterBytes, BeforeFsync, BeforeRename };
  At at = At::None;
  size_t bytes = 0;  // for AfterBytes: how many bytes reach the temp file
};
void SimulateWriteCrashForTests(WriteCrash crash);

}  // namespace eng
