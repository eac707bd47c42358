#include "weapons/sword/SwordTrail.h"

#include "engine/render/TrailRenderer.h"

namespace game {

void SwordTrail::Init(Rigidbody2D*, PlayerDirection*, int team) {
  Team = team;
  if (!trail || !colTeam) return;
  Color c = colTeam->At(team, trail->startColor);
  trail->startColor = c;
  trail->endColor = Color{c.r, c.g, c.b, 0};
}

void SwordTrail::OnEnable() {
  // A new dash starts its own streak, not one joined to the last.
  if (trail) trail->Clear();
}

}  // namespace game
