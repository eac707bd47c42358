/*
 * Draws health as a strip that shrinks towards one end and hides when nothing changes for a while.
 * ChangeHP shows it and restarts the countdown that FixedUpdate runs down.
 */
#include "match/health/barre.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace game {

void barre::Start() {
  script = this;
  gManag = GameManager::instance;
  if (!gManag) gManag = FindObjectOfType<GameManager>();
  if (!gManag || !gManag->HealthBar || gManag->Mode == GameMode::kMiniGame) {
    hidden_ = true;
    // Made transparent rather than disabled, because ChangeHP enables the sprites again.
    for (SpriteRenderer* sr : bar)
      if (sr) sr->color = Color::clear();
  }
  Invoke("calcMaxHP", kBarre.measureDelay, [this] { calcMaxHP(); });
}

void barre::calcMaxHP() {
  if (hp && hp->Hp > 0) MaxHp = hp->Hp;
}

void barre::ChangeHP(float h) {
  num = kBarre.quietSteps;
  if (script) script->SetEnabled(true);
  ShowSprites(true);
  h = std::clamp(h, 0.f, kBarre.maxShownHp);
  // Until the full bar is measured, full health is 1.
  const float full = MaxHp > 0 ? MaxHp : 1.f;
  const float f = h / full;
  Transform* t = transform();
  Vec3 s = t->localScale();
  t->SetLocalScale({f, s.y, s.z});
  Vec3 p = t->localPosition();
  // The shift makes up for the scaling: full health puts x at 0, half at 1.23, empty at 2.46.
  t->SetLocalPosition({kBarre.stripOffset - kBarre.stripOffset * f, p.y, p.z});
}

void barre::FixedUpdate() {
  // From 150, the bar survives 150 steps and hides on the next.
  if (--num < 0) {
    ShowSprites(false);
    if (script) script->SetEnabled(false);
  }
}

void barre::ShowSprites(bool on) {
  for (SpriteRenderer* sr : bar)
    if (sr) sr->SetEnabled(on);
}

}  // namespace game
