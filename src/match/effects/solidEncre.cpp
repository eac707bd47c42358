/*
 * Reshapes the piece a little each physics step: unequal sides move towards each other, then an
 * oversized square shrinks. The collider is off from OnEnable until xDim falls below a limit,
 * which is higher while the sides still differ.
 */
#include "match/effects/solidEncre.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"

namespace game {

void solidEncre::OnEnable() {
  if (box) box->SetEnabled(false);
  // Start from the piece as built, so an already-square crate keeps its size.
  const Vec3 s = transform()->localScale();
  xDim = std::fabs(s.x);
  yDim = std::fabs(s.y);
}

void solidEncre::OnDisable() {
  if (box) box->SetEnabled(true);
}

void solidEncre::FixedUpdate() {
  const Vec3 s = transform()->localScale();
  const float sx = s.x, sy = s.y;
  if (std::fabs(std::fabs(sx) - std::fabs(sy)) > kSolidEncre.squareTolerance) {
    if (xDim > 1 && xDim < kSolidEncre.boxOnBelowSettling && box) box->SetEnabled(true);
    // Both sides work from the scale read at the start of the step, so 10 by 6 becomes 9 by 7 and
    // the gap halves.
    if (sx > sy) xDim = sx - kSolidEncre.settleFraction * std::fabs(sx - sy);
    if (sx < sy) xDim = sx + kSolidEncre.settleFraction * std::fabs(sy - sx);
    if (sy > sx) yDim = sy - kSolidEncre.settleFraction * std::fabs(sy - sx);
    if (sy < sx) yDim = sy + kSolidEncre.settleFraction * std::fabs(sx - sy);
  } else {
    // A side of 5.2 ends at 4.7, since the last shrink may pass restSide.
    if (xDim > kSolidEncre.restSide) xDim = yDim = xDim - DimChanger;
    if (xDim < kSolidEncre.boxOnBelowSquare && box) box->SetEnabled(true);
  }
  xDim = std::max(xDim, kSolidEncre.minSide);
  yDim = std::max(yDim, kSolidEncre.minSide);
  transform()->SetLocalScale({xDim, yDim, 1});
}

}  // namespace game
