/*
 * Plays a bounce sound on contact with the ground or loose-block layers, through the shared audio
 * source, which is looked up at start and at each enable until one is found.
 */
#include "weapons/arm_cannon/rebondLaser.h"

#include "engine/audio/AudioSource.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/ContactTag.h"

namespace game {

void rebondLaser::FindSource() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void rebondLaser::OnCollisionEnter2D(const Collision2D& col) {
  const GameObject* other = ContactObject(col);
  if (!other || (other->layer() != Layers::kGround && other->layer() != Layers::kLooseBlocks)) return;
  if (source && ColisionSound) source->PlayOneShot(ColisionSound, 1.f);
}

}  // namespace game
