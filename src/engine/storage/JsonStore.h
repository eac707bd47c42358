#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A flat JSON object of values by key, kept in one file of the data folder. Shared by
/// Prefs and SaveFile. A file that cannot be parsed is moved aside, never overwritten.
class JsonStore {
 public:
  /// `writeThrough`: every change is written at once (else on Flush).
  JsonStore(std::string fileName, bool writeThrough);

  /// Parses a store file: the object on success, nullopt (and `why`) otherwise.
  /// Used by the loader and the fuzz targets.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string* why = nullptr);

  const nlohmann::json* Find(const std::string& key);
  void Set(const std::string& key, nlohmann::json value);
  void Erase(const std::string& key);
  void Clear();
  /// Writes the file if anything changed; true when the disk holds the values.
  bool Flush();
  bool dirty() const { return dirty_; }
  /// Drops the in-memory state; the next access reloads.
  void Reset();

  // Typed reads: nullopt when the key is missing; a wrong type logs once per key.
  std::optional<int> GetInt(const std::string& key);
  std::optional<float> GetFloat(const std::string& key);
  std::optional<bool> GetBool(const std::string& key);
  std::optional<std::string> GetString(const std::string& key);
  std::optional<std::vector<int>> GetIntArray(const std::string& key, std::optional<size_t> length);
  std::optional<std::vector<bool>> GetBoolArray(const std::string& key, std::optional<size_t> length);

  /// A float as JSON, by its shortest decimal form (0.1f is written 0.1).
  static nlohmann::json FloatJson(float v);
  /// Value readers shared with the fuzz targets; nullopt on a wrong type or range.
  static std::optional<int> AsInt(const nlohmann::json& v);
  static std::optional<float> AsFloat(const nlohmann::json& v);
  static std::optional<std::vector<int>> AsIntArray(const nlohmann::json& v);
  static std::optional<std::vector<bool>> AsBoolArray(const nlohmann::json& v);

 private:
  void EnsureLoaded();
  void MoveAside(const std::string& path, const std::string& why);
  void WrongType(const std::string& key, const char* wanted);
  /// The value at `key` through `read`; a wrong type is logged as not `wanted`.
  template <typename T, typename Read>
  std::optional<T> GetAs(const std::string& key, Read read, const char* wanted);
  /// GetAs for an array, refused unless it has `length` elements when one is given.
  template <typename T, typename Read>
  std::optional<std::vector<T>> GetArray(const std::string& key, std::optional<size_t> length, Read read,
                                         const char* wanted);

  std::string fileName_;
  std::filesystem::path folder_;  // where it was loaded from; empty: in memory
  bool writeThrough_;
  nlohmann::json data_ = nlohmann::json::object();
  bool loaded_ = false;
  bool dirty_ = false;
  bool diskBlocked_ = false;  // a bad file could not be moved aside: never write over it
  std::set<std::string> warned_;
};

}  // namespace eng
