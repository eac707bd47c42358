/*
 * Colours the sprites of a match. SetColour reads the game state from GameManager, chooses between
 * colour strings and team colours, paints the bodies and then copies them onto the outlines.
 * getColor takes over its parent's sprite colour after a short delay, and textureChange refills
 * its texture on a repeating timer. The first two paint once from Start, so a later change shows
 * only when setColor or SetColor is called again.
 */
#include "menus/SetColour.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "match/state/GameManager.h"
#include "menus/Palette.h"

namespace game {

// With four playing places, teams 0, 1, 0, 2 give true through places 0 and 2; if place 2 is empty
// the same teams give false.
bool SetColour::IsTeamGame(const std::array<int, 4>& types, const std::array<int, 4>& teams) {
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j)
      if (types[i] != PlaceType::kEmpty && types[j] != PlaceType::kEmpty && teams[i] == teams[j]) return true;
  return false;
}

// The team flag counts only in the battle modes; a mode above kBattle4 uses the colour strings
// whatever the flag says.
bool SetColour::UsesColourCodes(bool team, int mode) {
  return (!team && mode >= GameMode::kBattle1 && mode <= GameMode::kBattle4) || mode > GameMode::kBattle4;
}

void SetColour::Start() {
  GameObject* holder = Find(GameManager::kObjectName);
  cng = holder ? holder->GetComponent<GameManager>() : GameManager::instance.get();
  if (!cng) {
    Log::Warn("SetColour: no GameManager; the fighters keep their drawn colours");
    return;
  }
  // setColor paints from this copy, so it is filled first; otherwise the default teams 0 to 3
  // would be used.
  playerTeam = cng->TeamPl;
  checkTeam();
  setColor();
}

void SetColour::checkTeam() {
  if (cng) teamGame = IsTeamGame(cng->TypePl, cng->TeamPl);
}

void SetColour::setColor() {
  if (!cng) return;
  const bool codes = UsesColourCodes(teamGame, cng->Mode);
  for (int p = 0; p < 4; ++p) {
    const auto& sprites = player[static_cast<size_t>(p)];
    const std::string& colours = cng->colorOf(p);
    // A string longer than the sprite list paints what exists.
    const size_t n = std::min(colours.size(), sprites.size());
    const int team = playerTeam[static_cast<size_t>(p)];
    // The limit n holds for team colours too: sprites beyond the length of the colour string keep
    // the colour they have.
    for (size_t i = 0; i < n; ++i) {
      SpriteRenderer* sr = sprites[i].get();
      if (!sr) continue;
      if (codes) {
        if (auto c = Palette::Find(colours[i])) sr->color = *c;
      } else if (team >= 0 && team < 4) {
        sr->color = TeamColor[static_cast<size_t>(team)];
      }
    }
  }
  // The outlines read the colours just given to the bodies, so this pass has to follow the loop
  // above. Body sprite 3 feeds both outline 6 and outline 10.
  for (int p = 3; p >= 0; --p) {
    const auto& body = player[static_cast<size_t>(p)];
    const auto& art = playerArt[static_cast<size_t>(p)];
    for (size_t k = 0; k < kOutlineSource.size() && k < art.size(); ++k) {
      const size_t m = static_cast<size_t>(kOutlineSource[k]);
      if (art[k] && m < body.size() && body[m]) art[k]->color = body[m]->color;
    }
  }
}

void getColor::Start() {
  Invoke("SetColor", 0.1f, [this] { SetColor(); });
}

void getColor::SetColor() {
  Transform* parent = transform()->parent();
  SpriteRenderer* src = parent ? parent->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
  if (!src) {
    Log::Debug("getColor: '", gameObject()->name, "' has no parent sprite to follow");
    return;
  }
  const Color c = src->color;
  // iron is tested first, so an object with both flags set paints its sprites and leaves its
  // particles alone.
  if (iron) {
    if (!sp.empty() && sp[0]) sp[0]->color = c;
    if (sp.size() > 1 && sp[1]) sp[1]->color = Palette::Iron(c);
  } else if (particle) {
    if (ps) ps->startColor = c;
  } else if (!sp.empty() && sp[0]) {
    sp[0]->color = c;
  }
}

void textureChange::Start() {
  InvokeRepeating("saveall", 1.f, 2.f, [this] { saveall(); });
}

void textureChange::saveall() {
  if (!texture) return;
  Random& rnd = Random::Global();
  Color c;
  c.r = rnd.Range(0.f, 0.3f);
  c.g = rnd.Range(0.3f, 1.f);
  c.b = rnd.Range(0.6f, 1.f);
  c.a = 1;
  // One random walk covers the whole texture: c carries over from pixel to pixel and from the end
  // of a column into the next one. Neighbours along the walk differ by at most 0.3 per channel,
  // and the starting ranges above bind only the first pixel.
  for (int x = 0; x < texture->width(); ++x) {
    for (int y = 0; y < texture->height(); ++y) {
      texture->SetPixel(x, y, c);
      const float dr = rnd.Range(-0.3f, 0.3f), dg = rnd.Range(-0.3f, 0.3f), db = rnd.Range(-0.3f, 0.3f);
      // Kept a colour: channels stay in 0..1 and alpha at 1.
      c = Color(Mathf::Clamp01(c.r + dr), Mathf::Clamp01(c.g + dg), Mathf::Clamp01(c.b + db), 1);
    }
  }
  texture->Apply();
}

}  // namespace game
