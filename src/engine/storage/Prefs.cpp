/*
 * Keeps the preferences in one JsonStore that lives for the whole process and is created by the
 * first call. Write-through is off, so the setters and deletes only change memory, and Save()
 * flushes them. A getter falls back to the caller's default when the store returns no value.
 */
#include "engine/storage/Prefs.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonStore.h"
#include "engine/storage/StorageSystem.h"

namespace eng {
namespace {
JsonStore& store() {
  static JsonStore s("prefs.json", /*writeThrough=*/false);
  // Changes are flushed by the engine's StorageSystem; the first use, usually a read at
  // start-up, gives the running engine one.
  if (Engine::Exists()) Engine::Get().GetSystem<StorageSystem>();
  return s;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int def) { return store().GetInt(key).value_or(def); }
float Prefs::GetFloat(const std::string& key, float def) { return store().GetFloat(key).value_or(def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) {
  return store().GetString(key).value_or(def);
}

void Prefs::SetInt(const std::string& key, int value) { store().Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) {
  // The return comes before Set, so a refused NaN or infinity leaves the value already stored
  // under the key as it was.
  if (!std::isfinite(value)) {
    Log::Warn("prefs: refused a non-finite value for '", key, "'");
    return;
  }
  store().Set(key, JsonStore::FloatJson(value));
}
void Prefs::SetString(const std::string& key, const std::string& value) { store().Set(key, value); }

// Looks only for presence: a key holding a string answers true here, while GetInt on it still
// gives the default.
bool Prefs::HasKey(const std::string& key) { return store().Find(key) != nullptr; }
void Prefs::DeleteKey(const std::string& key) { store().Erase(key); }
void Prefs::DeleteAll() { store().Clear(); }
bool Prefs::Save() { return store().Flush(); }
bool Prefs::Dirty() { return store().dirty(); }
void Prefs::ResetForTests() { store().Reset(); }

}  // namespace eng
