/*
 * Adds half of grow to growStep before applying it: with grow 0.1, the scale gains 0.05, 0.10,
 * then 0.15.
 */
#include "match/effects/expandT.h"

namespace game {

void expandT::FixedUpdate() {
  growStep += grow * 0.5f;
  Vec3 s = transform()->localScale();
  transform()->SetLocalScale(Vec3{s.x + growStep, s.y + growStep, s.z + growStep});
}

void expandT::OnDisable() {
  transform()->SetLocalScale(startTaille);
  growStep = 0;
}

}  // namespace game
