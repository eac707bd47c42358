#include "match/effects/explosion.h"

namespace game {

void explosion::Awake() {
  restReset_ = timeToReset;
  restTaille_ = transform()->localScale().x;
  taille = restTaille_;
}

void explosion::OnEnable() {
  // Re-armed: grow again from the rest size, not from where the last blast stopped.
  timeToReset = restReset_;
  taille = restTaille_;
}

void explosion::FixedUpdate() {
  timeToActivate -= 1;
  if (timeToReset >= 2) {
    timeToReset -= 1;
    return;
  }
  transform()->SetLocalScale({taille, taille, taille});
  taille += 1;
}

void explosionHitBox::Reset() {
  taille = tailleFixe;
  transform()->SetLocalScale({taille, taille, taille});
}

void explosionHitBox::FixedUpdate() {
  transform()->SetLocalScale({taille, taille, taille});
  taille += Inc;
}

void explsionActiveKnockBack::OnEnable() {
  if (GameObject* k = KnockBack.get()) k->SetActive(true);
}

}  // namespace game
