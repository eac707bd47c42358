/*
 * Maps names to factories and builds object trees through them, with BuildPrefab adding the build
 * scope that holds back component wake-up until the tree is wired.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
std::map<std::string, PrefabFactory>& registry() {
  // Built on first call, so registrations from other files' static initialisers find it ready.
  static std::map<std::string, PrefabFactory> r;
  return r;
}
}  // namespace

bool RegisterPrefab(const std::string& name, PrefabFactory factory) {
  // A repeated name replaces the earlier factory.
  registry()[name] = std::move(factory);
  return true;
}

bool PrefabExists(const std::string& name) { return registry().count(name) != 0; }

std::vector<std::string> PrefabNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : registry()) out.push_back(k);
  return out;
}

GameObject* CallPrefabFactory(Scene& scene, const std::string& name) {
  auto it = registry().find(name);
  if (it == registry().end()) {
    Log::Error("no prefab named '", name, "'");
    return nullptr;
  }
  GameObject* go = it->second(scene);
  if (go) go->SetPrefabName(name);
  return go;
}

GameObject* BuildPrefab(Scene& scene, const std::string& name) {
  scene.BeginBuild();
  GameObject* go = CallPrefabFactory(scene, name);
  // Reached for an unknown name too, keeping the scopes paired.
  scene.EndBuild();
  return go;
}

}  // namespace eng
