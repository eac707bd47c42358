#include "weapons/katana/KatanaTrail.h"

#include "engine/render/TrailRenderer.h"

namespace game {

void KatanaTrail::Init(Rigidbody2D*, PlayerDirection*, int team) {
  Team = team;
  if (!trail || !colTeam) return;
  Color c = colTeam->At(team, trail->startColor);
  trail->startColor = c;
  trail->endColor = Color{c.r, c.g, c.b, 0};
}

void KatanaTrail::OnEnable() {
  // Each slash draws its own streak, not one joined to the last.
  if (trail) trail->Clear();
}

}  // namespace game
