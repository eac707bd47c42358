#pragma once
#include <string>

namespace eng {

/// The player's preferences: int, float and string values by key, in prefs.json of the data
/// folder. Loaded on first use. A value stored with another type than asked reads as the
/// default (logged once per key). Changes stay in memory until Save(), which the engine's
/// StorageSystem also runs now and then, before a scene load and at shutdown.
class Prefs {
 public:
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.f);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetInt(const std::string& key, int value);
  /// Non-finite values are refused (JSON cannot hold them).
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes the file atomically if anything changed. False on a failed write.
  static bool Save();
  /// True when changes are waiting for Save().
  static bool Dirty();

  /// Tests: drops the in-memory state without saving, as a crash would; the next call
  /// reloads from disk.
  static void ResetForTests();
};

}  // namespace eng
