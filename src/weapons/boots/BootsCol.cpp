/*
 * Turns a boot's collisions into three effects: the blast still due from the dash, the return of
 * the wearer's limbs through BootsCont, and a short loss of the collider on lava-layer ground or
 * walls, which a timed call ends.
 */
#include "weapons/boots/BootsCol.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "match/common/ContactTag.h"
#include "weapons/boots/BootsCont.h"
#include "weapons/boots/BootsDash.h"

namespace game {

void BootsCol::OnCollisionEnter2D(const Collision2D& c) {
  BootsDash* dash = bootsAttack;
  BootsCont* boots = dash ? dash->Boots : nullptr;
  if (dash) {
    bool& due = Boots1 ? dash->GoOn1 : dash->GoOn2;
    if (due) {
      due = false;
      exploseBoots();
    }
  }
  // Any touch ends the limp; it gives back only what the last dash took.
  if (boots) boots->setAttack(true);
  GameObject* other = ContactObject(c);
  if (other && other->layer() == Layers::kLava && (ContactHasTag(c, Tags::kGround) || ContactHasTag(c, Tags::kWall)) &&
      cc) {
    cc->SetEnabled(false);
    Invoke("reactiveCC", kBootsCol.reactiveDelay, [this] { reactiveCC(); });
  }
}

void BootsCol::exploseBoots() {
  GameObject* blast = bootsAttack ? bootsAttack->ExplosionBoots.get() : nullptr;
  // While the blast is showing, the other boot's touch still uses up its own flag, but the blast
  // is neither moved nor restarted and its sound does not play twice.
  if (!blast || blast->activeSelf()) return;
  blast->transform()->SetPosition(transform()->position());
  blast->transform()->SetEulerZ(transform()->eulerZ());
  blast->SetActive(true);
  if (bootsAttack->source && bootsAttack->explose) bootsAttack->source->PlayOneShot(bootsAttack->explose);
}

void BootsCol::reactiveCC() {
  if (cc) cc->SetEnabled(true);
}

}  // namespace game
