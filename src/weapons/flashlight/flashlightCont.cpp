/*
 * Paints both indicator bands in the colour of the shown power and plays a sound on a draw,
 * through the shared audio source when none was set.
 */
#include "weapons/flashlight/flashlightCont.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"

namespace game {

void flashlightCont::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void flashlightCont::ShowPower(Color c) {
  PowerRollCont::ShowPower(c);
  if (sp2) sp2->color = c;
}

void flashlightCont::OnPowerDrawn() {
  if (source && activeSound) source->PlayOneShot(activeSound, kFlashlightCont.drawVolume);
}

}  // namespace game
