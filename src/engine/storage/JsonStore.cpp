/*
 * Loads a JSON object from disk on first access, serves typed reads from memory and writes the
 * whole object back on Flush. Find, Set, Erase, Clear and Flush start with EnsureLoaded, and the
 * typed getters reach it through Find. A getter passes the found value to a reader that returns
 * nullopt on a mismatch, which WrongType then logs. Changes set dirty_, and in write-through mode
 * they flush at once. A file that fails to read or parse goes to MoveAside, whose outcome decides
 * whether later flushes may touch the disk.
 */
#include "engine/storage/JsonStore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Our values are at most an array in an object; deeper files are not ours, and a bound
// keeps the recursive dump and destruction of hostile files cheap.
constexpr int kMaxDepth = 16;

// Local time to the second, such as 20240131-090507; two calls within one second give the same
// text, which is why MoveAside also numbers its names.
std::string Timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

JsonStore::JsonStore(std::string fileName, bool writeThrough)
    : fileName_(std::move(fileName)), writeThrough_(writeThrough) {}

std::optional<json> JsonStore::Parse(std::string_view text, std::string* why) {
  if (text.empty()) {
    if (why) *why = "the file is empty";
    return std::nullopt;
  }
  // The parser takes a NUL for the end of the text: what follows one would be dropped unseen.
  if (text.find('\0') != std::string_view::npos) {
    if (why) *why = "not valid JSON (it holds a NUL byte)";
    return std::nullopt;
  }
  bool tooDeep = false;
  // Returning false makes the parser discard the value, so content past the depth limit is not
  // built up in memory.
  json::parser_callback_t depthGuard = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  json j = json::parse(text.begin(), text.end(), depthGuard, /*allow_exceptions=*/false);
  // Tested before is_discarded, because a parse cut short by the guard can also come back
  // discarded and would then be reported as damaged.
  if (tooDeep) {
    if (why) *why = "nested too deep";
    return std::nullopt;
  }
  if (j.is_discarded()) {
    if (why) *why = "not valid JSON (truncated or damaged)";
    return std::nullopt;
  }
  if (!j.is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  return j;
}

void JsonStore::EnsureLoaded() {
  if (loaded_) return;
  // Set before the load is tried, so a missing or bad file is handled once and later calls go on
  // with the empty object until Reset.
  loaded_ = true;
  data_ = json::object();
  dirty_ = false;
  diskBlocked_ = false;
  warned_.clear();
  // The folder is remembered here, so a later change of DataFolder reaches this store only after
  // Reset.
  folder_ = DataFolder::Path();
  if (folder_.empty()) return;
  const std::string path = (folder_ / fileName_).string();
  std::string err;
  std::optional<std::string> text = ReadWholeFile(path, &err);
  if (!text) {
    if (err.empty()) return;  // no file yet: first run
    MoveAside(path, "unreadable: " + err);
    return;
  }
  std::string why;
  std::optional<json> parsed = Parse(*text, &why);
  if (!parsed) {
    MoveAside(path, why);
    return;
  }
  data_ = std::move(*parsed);
}

void JsonStore::MoveAside(const std::string& path, const std::string& why) {
  std::string aside = path + ".corrupt-" + Timestamp();
  std::error_code ec;
  // Looks for a free name because rename would replace an earlier copy: the second file within a
  // second gets "-2", the next "-3".
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec == std::errc::no_such_file_or_directory) {
    // Another game on this folder moved it first; its copy is the one kept.
    Log::Error("storage: ", fileName_, " is ", why, "; another process has moved it aside, using defaults");
    return;
  }
  if (ec) {
    // The bad file still sits at the store's path, so Flush must not replace it; the values live
    // in memory until a reload.
    diskBlocked_ = true;
    Log::Error("storage: ", fileName_, " is ", why, " and could not be moved aside (", ec.message(),
               "); using defaults and leaving the file untouched");
    return;
  }
  Log::Error("storage: ", fileName_, " is ", why, "; kept as ", fs::path(aside).filename().string(),
             ", using defaults");
}

// The pointer leads into data_, so use it before the next Set, Erase, Clear or Reset.
const json* JsonStore::Find(const std::string& key) {
  EnsureLoaded();
  auto it = data_.find(key);
  return it == data_.end() ? nullptr : &*it;
}

void JsonStore::Set(const std::string& key, json value) {
  EnsureLoaded();
  data_[key] = std::move(value);
  // The key holds a new value now, so a later type mismatch deserves a fresh warning.
  warned_.erase(key);
  dirty_ = true;
  if (writeThrough_) Flush();
}

void JsonStore::Erase(const std::string& key) {
  EnsureLoaded();
  // Erasing a key that is not there changes nothing, so it neither marks the store dirty nor
  // causes a write.
  if (data_.erase(key) == 0) return;
  dirty_ = true;
  if (writeThrough_) Flush();
}

void JsonStore::Clear() {
  EnsureLoaded();
  if (data_.empty()) return;
  data_ = json::object();
  dirty_ = true;
  if (writeThrough_) Flush();
}

// Returns false in memory mode or when the disk is blocked, even with nothing to write; a clean
// store on a usable disk returns true without writing.
bool JsonStore::Flush() {
  EnsureLoaded();
  if (folder_.empty() || diskBlocked_) {
    dirty_ = false;  // said once already; nothing can be written
    return false;
  }
  if (!dirty_) return true;
  // Replace bad UTF-8 rather than throw: a typed name must never stop a save.
  std::string text = data_.dump(1, '\t', false, json::error_handler_t::replace);
  text += '\n';
  // On failure dirty_ stays true, so the next Flush tries again with the same values.
  if (!AtomicWrite(folder_ / fileName_, text)) return false;
  dirty_ = false;
  return true;
}

// Unflushed changes are lost. The folder, the disk block and the warned keys are left as they are,
// since EnsureLoaded sets them anew.
void JsonStore::Reset() {
  loaded_ = false;
  dirty_ = false;
  data_ = json::object();
}

void JsonStore::WrongType(const std::string& key, const char* wanted) {
  if (!warned_.insert(key).second) return;
  Log::Warn("storage: ", fileName_, " key '", key, "' does not hold ", wanted, "; using the default");
}

json JsonStore::FloatJson(float v) {
  char buf[32];
  // Widening 0.1f straight to double would be written as 0.10000000149011612; going through the
  // shortest text gives the double nearest to 0.1 instead.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return json(std::strtod(std::string(buf, r.ptr).c_str(), nullptr));
}

std::optional<int> JsonStore::AsInt(const json& v) {
  // Unsigned comes first because is_number_integer is true for unsigned values too, and reading
  // 18446744073709551615 as int64_t would turn it into -1.
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<float> JsonStore::AsFloat(const json& v) {
  // Integers are refused: a file holding 1 does not read as a float, while 1.0 does, and FloatJson
  // values are stored as floating point.
  if (!v.is_number_float()) return std::nullopt;
  double d = v.get<double>();
  // The range test must precede the cast, as converting a double beyond float's range is undefined
  // behaviour.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

namespace {
// Each element read by `one`; nullopt unless it is an array whose every element reads.
template <typename T, typename Read>
std::optional<std::vector<T>> ArrayOf(const json& v, Read one) {
  if (!v.is_array()) return std::nullopt;
  std::vector<T> out;
  out.reserve(v.size());
  for (const json& e : v) {
    std::optional<T> x = one(e);
    // One bad element rejects the whole array: [1, 2, "x"] gives nullopt, not the first two.
    if (!x) return std::nullopt;
    out.push_back(*x);
  }
  return out;
}

std::optional<bool> AsBool(const json& v) {
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

std::optional<std::string> AsString(const json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}
}  // namespace

std::optional<std::vector<int>> JsonStore::AsIntArray(const json& v) { return ArrayOf<int>(v, AsInt); }

std::optional<std::vector<bool>> JsonStore::AsBoolArray(const json& v) { return ArrayOf<bool>(v, AsBool); }

template <typename T, typename Read>
std::optional<T> JsonStore::GetAs(const std::string& key, Read read, const char* wanted) {
  const json* v = Find(key);
  if (!v) return std::nullopt;
  std::optional<T> r = read(*v);
  // Only a value that is present but unreadable is logged; a missing key returned above in
  // silence.
  if (!r) WrongType(key, wanted);
  return r;
}

template <typename T, typename Read>
std::optional<std::vector<T>> JsonStore::GetArray(const std::string& key, std::optional<size_t> length, Read read,
                                                  const char* wanted) {
  auto r = GetAs<std::vector<T>>(key, read, wanted);
  // An array of 5 where 8 are wanted is refused whole, neither cut nor padded; an absent `length`
  // accepts any size.
  if (r && length && r->size() != *length) {
    WrongType(key, (std::string(wanted) + " of length " + std::to_string(*length)).c_str());
    return std::nullopt;
  }
  return r;
}

std::optional<int> JsonStore::GetInt(const std::string& key) { return GetAs<int>(key, AsInt, "an int"); }

std::optional<float> JsonStore::GetFloat(const std::string& key) { return GetAs<float>(key, AsFloat, "a float"); }

std::optional<bool> JsonStore::GetBool(const std::string& key) { return GetAs<bool>(key, AsBool, "a bool"); }

std::optional<std::string> JsonStore::GetString(const std::string& key) {
  return GetAs<std::string>(key, AsString, "a string");
}

std::optional<std::vector<int>> JsonStore::GetIntArray(const std::string& key, std::optional<size_t> length) {
  return GetArray<int>(key, length, AsIntArray, "an int array");
}

std::optional<std::vector<bool>> JsonStore::GetBoolArray(const std::string& key, std::optional<size_t> length) {
  return GetArray<bool>(key, length, AsBoolArray, "a bool array");
}

}  // namespace eng
