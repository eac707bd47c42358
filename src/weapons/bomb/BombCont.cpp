#include "weapons/bomb/BombCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
void Show(SpriteRenderer* s, bool on) {
  if (s) s->SetEnabled(on);
}
}  // namespace

void BombCont::OnSceneStart() {
  MegaBombChance = 0;  // the first bomb is always ordinary
  Show(sp[0], true);
  Show(sp[1], false);
}

void BombCont::ShowDrawn() {
  const bool mega = MegaNext();
  SpriteRenderer* held = sp[mega ? 1 : 0];
  Show(held, true);
  Show(sp[mega ? 0 : 1], false);
  if (held) held->color = ReadyColor();
}

void BombCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  MegaBombChance = Random::Global().Range(0, kBombCycle.drawCount);
  ShowDrawn();
}

void BombCont::FixedUpdate() {
  // Turned by the stick of the step before, the two in opposite senses.
  const bool right = direction.x > kBombCycle.flipX;
  if (sp[0]) sp[0]->flipY = !right;
  if (sp[1]) sp[1]->flipY = right;
  StandardWeaponCont::FixedUpdate();
}

ABILITY_CLASS* BombCont::AbilityFor(int /*n*/) const { return MegaNext() ? megaBomb : bomb; }

void BombCont::activePower(int numAbility, int NumTeam) {
  // The draw stays until the next cooldown ends: one throw per draw.
  StandardWeaponCont::activePower(numAbility, NumTeam);
  Show(sp[0], false);
  Show(sp[1], false);
}

}  // namespace game
