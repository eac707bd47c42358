#pragma once
// Shared by all game code: the engine's names, and the physics layers of the four teams.
#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/time/Time.h"

namespace game {
using namespace eng;

namespace Layers {
// Per team 0..3.
inline constexpr std::array<int, 4> kBody{8, 11, 22, 23};
inline constexpr std::array<int, 4> kWeapon{9, 12, 24, 25};
inline constexpr std::array<int, 4> kWeaponAbility{18, 19, 26, 27};
inline constexpr int kGround = 10;       // solid terrain: ground and walls
inline constexpr int kLooseBlocks = 16;  // loose blocks and movable objects
inline constexpr int kLava = 13;
inline constexpr int kNothing = 20;      // dead parts: collides with nothing
inline constexpr int kPassing = 21;      // a part passing through fighters: terrain and lava only

inline int TeamOfLayer(int layer, const std::array<int, 4>& table) {
  for (int t = 0; t < 4; ++t)
    if (table[static_cast<size_t>(t)] == layer) return t;
  return -1;
}
inline bool IsBodyLayer(int layer) { return TeamOfLayer(layer, kBody) >= 0; }
inline bool IsWeaponLayer(int layer) {
  return TeamOfLayer(layer, kWeapon) >= 0 || TeamOfLayer(layer, kWeaponAbility) >= 0;
}
/// Bodies, weapons and abilities of teams 1..3: what a template written for team 0 pushes.
inline uint32_t OtherSidesMask() {
  uint32_t m = 0;
  for (size_t t = 1; t < 4; ++t) m |= (1u << kBody[t]) | (1u << kWeapon[t]) | (1u << kWeaponAbility[t]);
  return m;
}
}  // namespace Layers

/// Fixed names of the objects whose sources play the main music and a second music, found by
/// the menus and the survival choice's music switches.
inline constexpr const char* kMainMusicObject = "MainMusic";
inline constexpr const char* kSecondMusicObject = "SecondMusic";

// Tags by role, shared by every subsystem (scene data: the strings are ours).
namespace Tags {
inline constexpr const char* kGround = "Ground";        // solid terrain a foot stands on
inline constexpr const char* kWall = "Wall";            // the second kind of solid surface
inline constexpr const char* kThirdSurface = "Goal";    // the third kind: the football goals
inline constexpr const char* kHead = "Head";            // fighter head (damage factor 0.83)
inline constexpr const char* kLimb = "Limb";            // torso, arms, legs (0.5)
inline constexpr const char* kSmallLimb = "SmallLimb";  // hands and feet (0.66)
inline constexpr const char* kWeapon = "Weapon";        // weapon parts
inline constexpr const char* kMovable = "Movable";      // loose blocks on layer 16
inline constexpr const char* kHazard = "Hazard";        // a layer-10 object treated like lava
}  // namespace Tags

/// Switches `g` on or off; nothing when there is none (interface pieces a scene may lack).
inline void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace game
