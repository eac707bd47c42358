#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;

/// A prefab is a registered C++ factory that builds an object tree and wires its references.
/// Register with one line at the end of the prefab's own file:
///   static const bool kReg = eng::RegisterPrefab("Sword", &BuildSword);
using PrefabFactory = std::function<GameObject*(Scene&)>;
bool RegisterPrefab(const std::string& name, PrefabFactory factory);
bool PrefabExists(const std::string& name);
std::vector<std::string> PrefabNames();
/// Runs the factory without opening a build scope (the caller has one); sets the prefab name.
GameObject* CallPrefabFactory(Scene& scene, const std::string& name);
/// Builds the prefab inside a build scope of `scene`; nullptr (and a log line) when unknown.
GameObject* BuildPrefab(Scene& scene, const std::string& name);

}  // namespace eng
