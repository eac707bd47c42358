/*
 * Shared start of the shield's powers: Begin stores the holder, aim and step count, switches
 * stepping on and plays the clip, leaving the countdown to the derived class.
 */
#include "weapons/shield/ShieldAbility.h"

#include "engine/audio/AudioSource.h"
#include "match/combat/StandardWeaponCont.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void ShieldAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void ShieldAbility::Begin(int timeAb, PlayerDirection* playdirPl, const AudioClip* clip) {
  playDir = playdirPl;
  time = timeAb;
  // Copied once, so moving the stick later does not alter this value.
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  TotalTime = static_cast<float>(time);
  FirstTime = true;
  if (source && clip) source->PlayOneShot(clip);
}

Rigidbody2D* ShieldAbility::Hand() const { return shield ? shield->rbAttached : nullptr; }

}  // namespace game
