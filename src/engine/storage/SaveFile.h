#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

/// The save-file store: int and bool arrays and single int/float/bool/string values by key,
/// in save.json of the data folder. Every Save/Delete writes the file at once (atomically).
/// A value of another type (or an array of another element type, or of another length
/// when one is asked) reads as the default, with a log line.
class SaveFile {
 public:
  static void SaveIntArray(const std::string& key, const std::vector<int>& values);
  static void SaveBoolArray(const std::string& key, const std::vector<bool>& values);
  /// `length`: when given, a stored array of another length reads as `def`.
  static std::vector<int> LoadIntArray(const std::string& key, const std::vector<int>& def,
                                       std::optional<size_t> length = std::nullopt);
  static std::vector<bool> LoadBoolArray(const std::string& key, const std::vector<bool>& def,
                                         std::optional<size_t> length = std::nullopt);

  /// The array at `key`, or nullopt when the key is missing or holds something else.
  static std::optional<std::vector<int>> FindIntArray(const std::string& key);
  static std::optional<std::vector<bool>> FindBoolArray(const std::string& key);
  /// Copies the value at `key` under a key of its own ("<key>.unreadable", numbered when that
  /// is taken), so a value the game cannot read survives a later write of `key`. Returns the
  /// new key, or "" when `key` holds nothing.
  static std::string KeepAside(const std::string& key);

  static void Save(const std::string& key, int value);
  /// Non-finite values are refused.
  static void Save(const std::string& key, float value);
  static void Save(const std::string& key, bool value);
  static void Save(const std::string& key, const std::string& value);
  static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

  /// T is int, float, bool or std::string.
  template <typename T>
  static T Load(const std::string& key, const T& def);

  static bool Exists(const std::string& key);
  static void Delete(const std::string& key);
  static void DeleteAll();

  /// Tests: drops the in-memory state; the next call reloads from disk.
  static void ResetForTests();
};

template <> int SaveFile::Load<int>(const std::string& key, const int& def);
template <> float SaveFile::Load<float>(const std::string& key, const float& def);
template <> bool SaveFile::Load<bool>(const std::string& key, const bool& def);
template <> std::string SaveFile::Load<std::string>(const std::string& key, const std::string& def);

}  // namespace eng
