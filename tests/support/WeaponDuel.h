#pragma once
// Two fighters on a floor, each holding one weapon made from its prefab through the weapon kit,
// with health counting and the impact bursts ready. Teams and spacing are the caller's.
#include <array>
#include <functional>
#include <string>

#include "engine/physics/PhysicsTypes.h"
#include "match/combat/WeaponKit.h"
#include "support/FighterFixture.h"

namespace game {
class CharHP;
class CollisionWeapon;
class WEAPON_CLASS;
}  // namespace game

namespace testsupport {

/// Runs `f` in each physics step after every component made before it, before the physics: what
/// an ability just set, before the solver changes it.
struct InStep : eng::Component {
  std::function<void()> f;
  void FixedUpdate() override {
    if (f) f();
  }
};

struct WeaponDuelOptions {
  std::array<std::string, 2> prefabs{"Sword", "Sword"};  // "" leaves that fighter unarmed
  std::array<int, 2> teams{0, 1};
  float spacing = 8.f;  // units between the fighters
  game::WeaponSlot slot = game::WeaponSlot::FirstHand;
};

class WeaponDuel {
 public:
  explicit WeaponDuel(WeaponDuelOptions o = {});

  FighterWorld world;
  std::array<int, 2> team{};
  std::array<game::CharHP*, 2> hp{};
  std::array<game::WEAPON_CLASS*, 2> weapon{};

  game::PlayerDirection* pd(int i) const { return world.fighter(i); }
  template <typename T>
  T* weaponAs(int i) const {
    return dynamic_cast<T*>(weapon.at(static_cast<size_t>(i)));
  }
  void Step(int n = 1) { world.Step(n); }
  /// A contact with `part` at `point`, as the physics delivers it to the other side.
  static eng::Collision2D ContactWith(eng::Rigidbody2D* part, eng::Vec2 point);
  /// A contact of `detector` on `part` at `point`, as the physics delivers it.
  static void Strike(game::CollisionWeapon* detector, eng::Rigidbody2D* part, eng::Vec2 point);

 private:
  static FighterWorldOptions Options(float spacing);
};

}  // namespace testsupport
