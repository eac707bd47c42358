#pragma once
// One boot's contacts: the boot's first touch during a dash sets off the blast, and any touch
// gives the wearer its balance back. Lava-layer ground briefly takes the boot's collider away.
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
struct Collision2D;
}  // namespace eng

namespace game {

class BootsDash;

struct BootsColTuning {
  float reactiveDelay = 0.05f;  // s without a collider after touching lava-layer ground
};
inline constexpr BootsColTuning kBootsCol{};

class BootsCol : public Component {
 public:
  BootsDash* bootsAttack = nullptr;
  /// This is the first boot.
  bool Boots1 = false;
  Collider2D* cc = nullptr;

  void OnCollisionEnter2D(const Collision2D& c) override;
  /// Places and shows the blast at this boot, unless it is already showing.
  void exploseBoots();
  /// The boot's collider back on.
  void reactiveCC();
};

}  // namespace game
