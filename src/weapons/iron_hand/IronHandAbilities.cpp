/*
 * Starts one of three powers and drives it step by step. activated() builds the effects once, then
 * shows a flame or launches a shot according to numAb. PowerStep() carries on the two flame
 * powers, while the laser gets no further work here. Both reach the effects through flame() and
 * shot(), which give null for an empty or out-of-range slot.
 */
#include "weapons/iron_hand/IronHandAbilities.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

GameObject* IronHandAbilities::flame(int power) const {
  return power >= 0 && power < static_cast<int>(obj.size()) ? obj[static_cast<size_t>(power)].get() : nullptr;
}

Rigidbody2D* IronHandAbilities::shot(int i) const {
  return i >= 0 && i < static_cast<int>(bullets.size()) ? bullets[static_cast<size_t>(i)].get() : nullptr;
}

// Template entries alternate between the two lists: 0 and 2 become flames in obj, 1 and 3 become
// shots in bullets, kept by their bodies.
void IronHandAbilities::MakeEffects() {
  auto body = [](GameObject* go) { return go ? go->GetComponent<Rigidbody2D>() : nullptr; };
  if (obj.size() > 0) obj[0] = MakeEffect(kFireFlameEntry, true);
  if (bullets.size() > 0) bullets[0] = body(MakeEffect(kFireShotEntry, false));
  if (obj.size() > 1) obj[1] = MakeEffect(kPushFlameEntry, true);
  if (bullets.size() > 1) bullets[1] = body(MakeEffect(kLaserShotEntry, false));
}

void IronHandAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  Begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    MakeEffects();
    FirstTime = true;
  }
  switch (numAb) {
    case kIronLaser:
      Launch(shot(1), 0, PowerHit * laserSpeed);
      if (source && laser) source->PlayOneShot(laser);
      break;
    case kIronPush:
      ShowFlame(flame(kIronPush));
      if (source && fire) source->PlayOneShot(fire);
      break;
    case kIronFire:
      ShowFlame(flame(kIronFire));
      if (source && fire) source->PlayOneShot(fire);
      timeSteady = kIronHandPower.turnSteps;
      break;
    default:
      Log::Debug("IronHandAbilities: no power ", numAb);
      break;
  }
}

void IronHandAbilities::PowerStep() {
  if (timeSteady > 0) {
    --timeSteady;
    // An aim of (0, 1) turns the hand to 90 degrees, since it points along +x at angle zero.
    if (rb) rb->MoveRotation(Mathf::Atan2Deg(PowerHit.y, PowerHit.x));
  }
  if (numAb == kIronPush) {
    GameObject* f = flame(kIronPush);
    PlayerDirection* pd = playDir.get();
    if (f && f->activeSelf() && pd && pd->AvanceCorps)
      pd->AvanceCorps->AddForce(Vec2{0, kIronHandPower.pushPerStickY * pd->direction.y});
  } else if (numAb == kIronFire) {
    Rigidbody2D* s = shot(0);
    if (!s) return;
    GameObject* f = flame(kIronFire);
    // The flame gates the shots: once it is hidden, a shot still showing is hidden with it.
    if (!f || !f->activeSelf()) {
      s->gameObject()->SetActive(false);
    } else if (time % kIronHandPower.fireEvery == 0) {
      // One shot object serves every launch, so the previous flight ends here before the next
      // begins.
      s->gameObject()->SetActive(false);
      // The shot follows the hand's present angle, not the stored aim: at 90 degrees a fireSpeed
      // of 4 becomes (0, 4).
      Launch(s, 0, Vec2::Rotate({fireSpeed, 0}, transform()->eulerZ()), true);
    }
  }
}

}  // namespace game
