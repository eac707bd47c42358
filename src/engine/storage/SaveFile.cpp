/*
 * Stores game progress through one JsonStore, created on first use with write-through on, so there
 * is no separate save step as there is in Prefs. Loads turn a missing or unsuitable value into the
 * caller's default, while the Find methods pass the empty result on. A caller that meets data it
 * cannot use can call KeepAside before writing the key again.
 */
#include "engine/storage/SaveFile.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/JsonStore.h"

namespace eng {
namespace {
JsonStore& store() {
  static JsonStore s("save.json", /*writeThrough=*/true);
  return s;
}
}  // namespace

void SaveFile::SaveIntArray(const std::string& key, const std::vector<int>& values) {
  store().Set(key, nlohmann::json(values));
}
void SaveFile::SaveBoolArray(const std::string& key, const std::vector<bool>& values) {
  // std::vector<bool> packs its bits and hands out proxies, so each element is read into a real
  // bool and the JSON array is built by hand.
  nlohmann::json arr = nlohmann::json::array();
  for (bool b : values) arr.push_back(b);
  store().Set(key, std::move(arr));
}
std::vector<int> SaveFile::LoadIntArray(const std::string& key, const std::vector<int>& def,
                                        std::optional<size_t> length) {
  return store().GetIntArray(key, length).value_or(def);
}
std::vector<bool> SaveFile::LoadBoolArray(const std::string& key, const std::vector<bool>& def,
                                          std::optional<size_t> length) {
  return store().GetBoolArray(key, length).value_or(def);
}

std::optional<std::vector<int>> SaveFile::FindIntArray(const std::string& key) {
  // No length is asked for, so an array of another size still comes back, and the caller can tell
  // a missing one from a default.
  return store().GetIntArray(key, std::nullopt);
}
std::optional<std::vector<bool>> SaveFile::FindBoolArray(const std::string& key) {
  return store().GetBoolArray(key, std::nullopt);
}

std::string SaveFile::KeepAside(const std::string& key) {
  const nlohmann::json* v = store().Find(key);
  if (!v) return {};
  std::string aside = key + ".unreadable";
  // Looks for a free name so that earlier copies are not overwritten: for key "lv" it tries
  // "lv.unreadable", then "lv.unreadable2", then "lv.unreadable3".
  for (int n = 2; store().Find(aside); ++n) aside = key + ".unreadable" + std::to_string(n);
  // v points into the store's own data, so the value is copied out before Set changes that store.
  // The original stays under its key.
  nlohmann::json copy = *v;
  store().Set(aside, std::move(copy));
  Log::Warn("save file: the value of '", key, "' cannot be read; kept as '", aside, "'");
  return aside;
}

void SaveFile::Save(const std::string& key, int value) { store().Set(key, value); }
void SaveFile::Save(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::Warn("save file: refused a non-finite value for '", key, "'");
    return;
  }
  store().Set(key, JsonStore::FloatJson(value));
}
void SaveFile::Save(const std::string& key, bool value) { store().Set(key, value); }
void SaveFile::Save(const std::string& key, const std::string& value) { store().Set(key, value); }

// The header declares the Load template without a body, so these four specialisations are the only
// types that link.
template <> int SaveFile::Load<int>(const std::string& key, const int& def) {
  return store().GetInt(key).value_or(def);
}
template <> float SaveFile::Load<float>(const std::string& key, const float& def) {
  return store().GetFloat(key).value_or(def);
}
template <> bool SaveFile::Load<bool>(const std::string& key, const bool& def) {
  return store().GetBool(key).value_or(def);
}
template <> std::string SaveFile::Load<std::string>(const std::string& key, const std::string& def) {
  return store().GetString(key).value_or(def);
}

bool SaveFile::Exists(const std::string& key) { return store().Find(key) != nullptr; }
void SaveFile::Delete(const std::string& key) { store().Erase(key); }
void SaveFile::DeleteAll() { store().Clear(); }
void SaveFile::ResetForTests() { store().Reset(); }

}  // namespace eng
