#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// A bare file name the player may choose: not empty, at most 200 bytes, no '/' or '\\',
/// not "." or "..", no leading '.', no control characters. Check before building any path.
bool IsSafeFileName(const std::string& name);

/// Files in a subfolder of the data folder (levels and the like). `folder` and `name` must
/// pass IsSafeFileName, else the call is refused with a log line. In memory mode the files
/// live in memory for the run.
namespace DataFiles {
/// Sorted (byte order) names of the files in `folder`; creates the folder. Temp files skipped.
std::vector<std::string> List(const std::string& folder);
bool Exists(const std::string& folder, const std::string& name);
/// nullopt when missing, refused or unreadable.
std::optional<std::string> Read(const std::string& folder, const std::string& name);
/// Atomic replace; creates the folder.
bool Write(const std::string& folder, const std::string& name, const std::string& bytes);
bool Delete(const std::string& folder, const std::string& name);
/// Full path of a file (empty in memory mode or for a refused name), for display and logs.
std::string FullPath(const std::string& folder, const std::string& name);
/// Tests: forget the in-memory files.
void ResetMemoryForTests();
/// Tests: the next Delete of a file on disk is refused as the system would refuse it.
void FailNextDeleteForTests();
}  // namespace DataFiles

}  // namespace eng
