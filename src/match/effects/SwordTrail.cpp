/*
 * BuildTrailTemplate assembles an object with a trail and its SwordTrail, Init tints it for the
 * holder's team, and OnEnable clears old points.
 */
#include "match/effects/SwordTrail.h"

#include "engine/core/Scene.h"
#include "engine/render/TrailRenderer.h"

namespace game {

void SwordTrail::Init(Rigidbody2D*, PlayerDirection*, int team) {
  Team = team;
  if (!trail || !colTeam) return;
  Color c = colTeam->At(team, trail->startColor);
  trail->startColor = c;
  // The tail keeps the head's hue with zero alpha, so the streak fades without shifting colour.
  trail->endColor = Color{c.r, c.g, c.b, 0};
}

void SwordTrail::OnEnable() {
  // A new dash starts its own streak, not one joined to the last.
  if (trail) trail->Clear();
}

GameObject* BuildTrailTemplate(Scene& s, const char* name, const TrailDef& def) {
  GameObject* go = s.CreateGameObject(name);
  go->SetLayer(Layers::kNothing);
  auto* tr = go->AddComponent<TrailRenderer>();
  tr->time = def.time;
  tr->startWidth = def.width;
  // A zero end width tapers the streak to a point.
  tr->endWidth = 0;
  tr->sortingOrder = def.order;
  auto* fx = go->AddComponent<SwordTrail>();
  fx->trail = tr;
  fx->colTeam = def.colors;
  return go;
}

}  // namespace game
