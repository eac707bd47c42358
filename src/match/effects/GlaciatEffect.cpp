/*
 * Looks for CharHP on the direct parent of the entering part and hands it TimeCongel; a part
 * without one leaves the effect active for the next contact.
 */
#include "match/effects/GlaciatEffect.h"

#include "engine/physics/Collider2D.h"
#include "match/health/CharHP.h"

namespace game {

void GlaciatEffect::OnTriggerEnter2D(Collider2D* c) {
  if (!c || !Layers::IsBodyLayer(c->gameObject()->layer())) return;
  Transform* parent = c->gameObject()->transform()->parent();
  CharHP* hp = parent ? parent->gameObject()->GetComponent<CharHP>() : nullptr;
  if (!hp) return;  // not a fighter's part: nothing to freeze
  hp->congelat(TimeCongel);
  gameObject()->SetActive(false);
}

}  // namespace game
