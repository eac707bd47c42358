#pragma once
// The weapon test scene ("test-weapon") shows the weapon chosen here.
#include <string>

namespace game {

/// Chooses the weapon of the test scene by its prefab name; false (nothing changed) for a name
/// that is no built weapon.
bool SetWeaponTestPrefab(const std::string& prefab);

}  // namespace game
