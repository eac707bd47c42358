#pragma once
// The energy-shield bubble: grows to its size, blocks weapons, shrinks under their hits.
#include "match/common/GameCommon.h"

namespace eng {
struct Collision2D;
}

namespace game {

class BouclierAbility : public Component {
 public:
  float sizeBase = 0;
  float sizeMax = 6;     // scale it grows to
  float size = 0;        // current scale
  float growFactor = 0;  // scale per step
  float baseScale = 0;   // scale it starts from
  bool attackedShield = false;
  bool reachMaxSize = false;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  void Hit(bool byWeapon);
  void Apply();
};

}  // namespace game
