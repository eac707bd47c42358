/*
 * Launches a blade at the moment of activation, through BladesCont::Release, then stays enabled
 * only as a countdown: FixedUpdate switches the component off once the given steps have run out.
 */
#include "weapons/blades/BladesAbility.h"

#include "engine/audio/AudioSource.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/blades/BladesCont.h"

namespace game {

void BladesAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void BladesAbility::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  FirstTime = true;
  if (!blades) return;
  // With LaunchSpeed 9 and an aim of length 1, the impulse is 9 x 1.3 = 11.7 and the torque 9 x 5
  // = 45.
  const Vec2 impulse = PowerHit * (LaunchSpeed * kBladesThrow.impulseFactor);
  const float torque = LaunchSpeed * kBladesThrow.torqueFactor;
  if (blades->Release(0, impulse, torque)) {
    if (source && lance) source->PlayOneShot(lance);
  } else {
    blades->Release(1, impulse, torque);  // thrown without a sound
  }
}

void BladesAbility::FixedUpdate() {
  --time;
  if (time <= 0) SetEnabled(false);
}

}  // namespace game
