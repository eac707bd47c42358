/*
 * Runs one of three powers per activation, chosen by numAb. The first activation builds one object
 * per power, and every later one launches or shows those same objects again. An unknown number is
 * logged and ends the call without a sound.
 */
#include "weapons/lamp/LampAbilities.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

Rigidbody2D* LampAbilities::shot(int i) const {
  return i >= 0 && i < static_cast<int>(bullets.size()) ? bullets[static_cast<size_t>(i)].get() : nullptr;
}

void LampAbilities::MakeEffects() {
  auto body = [](GameObject* go) { return go ? go->GetComponent<Rigidbody2D>() : nullptr; };
  // Effect numbers and shot slots differ: the flame takes effect 1, so the laser is effect 2 but
  // sits in bullets[1].
  if (bullets.size() > 0) bullets[0] = body(MakeEffect(0, false));
  if (obj.size() > 0) obj[0] = MakeEffect(1, true);
  if (bullets.size() > 1) bullets[1] = body(MakeEffect(2, false));
}

void LampAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  Begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    MakeEffects();
    FirstTime = true;
  }
  switch (numAb) {
    case kLampLaser:
      Launch(shot(1), 0, PowerHit * laserSpeed);
      break;
    case kLampFlame:
      ShowFlame(flame());
      break;
    case kLampFire:
      Launch(shot(0), kFlameShot.flameTurn, PowerHit * fireSpeed);
      break;
    default:
      Log::Debug("LampAbilities: no power ", numAb);
      return;
  }
  // No lower bound is needed here, as the switch lets only 0, 1 and 2 through.
  if (source && numAb < static_cast<int>(abilities.size()) && abilities[static_cast<size_t>(numAb)])
    source->PlayOneShot(abilities[static_cast<size_t>(numAb)], kLampPower.soundVolume);
}

}  // namespace game
