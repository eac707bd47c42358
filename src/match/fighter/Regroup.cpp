/*
 * Visibility callbacks switch RegroupScript, which may be another Regroup, on and off. While
 * enabled, its FixedUpdate pulls the body towards dirAttir.
 */
#include "match/fighter/Regroup.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/state/GameManager.h"

namespace game {

void Regroup::Start() {
  if (!RegroupScript) RegroupScript = this;
  if (!GameManag) GameManag = GameManager::instance.get();
  RegroupScript->SetEnabled(false);
}

void Regroup::OnBecameInvisible() {
  if (!RegroupScript || !GameManag) return;
  if (!GameManag->Gravity || GameManag->TwoPlayerSurvival) RegroupScript->SetEnabled(true);
}

void Regroup::OnBecameVisible() {
  if (RegroupScript) RegroupScript->SetEnabled(false);
}

void Regroup::FixedUpdate() {
  if (!corps || !dirAttir) return;
  Vec2 away = (transform()->position().xy() - dirAttir->position().xy()).normalized();
  // The direction is normalized, so the impulse is 40 per step at whatever distance.
  corps->AddForce(away * -kRegroup.pull, ForceMode2D::Impulse);
}

}  // namespace game
