/*
 * Moves the lance a fixed distance each physics step along an aim stored at activation, so turning
 * the stick later does not bend the charge. The component is enabled only while its step counter
 * runs.
 */
#include "weapons/lance/LanceCharge.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void LanceCharge::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void LanceCharge::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  time = timeAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  if (source && dashSound) source->PlayOneShot(dashSound);
}

void LanceCharge::FixedUpdate() {
  if (rbLance) rbLance->MovePosition(rbLance->position() + PowerHit * (speedDash * Time::fixedDeltaTime()));
  // Counted after the move: a time of 12 gives twelve moves, and 0 still gives one.
  if (--time <= 0) SetEnabled(false);
}

}  // namespace game
