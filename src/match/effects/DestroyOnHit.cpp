#include "match/effects/DestroyOnHit.h"

namespace game {

void DestroyOnHit::OnCollisionEnter2D(const Collision2D&) {
  // Every contact schedules its own call; the first one due hides the object.
  Invoke("desactivate", TimeDestroy, [this] { desactivate(); });
}

void DestroyOnHit::desactivate() { gameObject()->SetActive(false); }

}  // namespace game
