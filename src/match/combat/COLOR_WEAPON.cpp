/*
 * Each InitColor looks up the team's palette entry and writes it to its target; with no target, no
 * palette or no such entry it logs and changes nothing.
 */
#include "match/combat/COLOR_WEAPON.h"

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteColTeam::InitColor(int NumTeam) {
  if (!sp || !colTeam || !colTeam->Has(NumTeam)) {
    Log::Debug("SpriteColTeam: nothing to colour for team ", NumTeam);
    return;
  }
  sp->color = colTeam->At(NumTeam, sp->color);
}

void ParticleColTeam::InitColor(int NumTeam) {
  if (!ps || !colTeam || !colTeam->Has(NumTeam)) {
    Log::Debug("ParticleColTeam: nothing to colour for team ", NumTeam);
    return;
  }
  Color c = colTeam->At(NumTeam, ps->startColor);
  ps->startColor = c;
  if (!ps->trails.enabled) return;
  // SetKeys takes both key sets, so the alpha keys are copied out and handed back unchanged while
  // each colour key becomes c. A trail running from white to red ends up in one hue.
  std::vector<GradientColorKey> keys = ps->trails.colorOverLifetime.colorKeys();
  std::vector<GradientAlphaKey> alphas = ps->trails.colorOverLifetime.alphaKeys();
  for (auto& key : keys) key.color = c;
  Gradient grad;
  grad.SetKeys(std::move(keys), std::move(alphas));
  ps->trails.colorOverLifetime = grad;
}

}  // namespace game
