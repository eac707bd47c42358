/*
 * Drives the lunge from one countdown: each step turns the time left into a push factor, applies
 * the same force to handle and head, and at one fixed step shows the burst with its sound.
 */
#include "weapons/battle_axe/BatteAxeHit.h"

#include "engine/physics/Rigidbody2D.h"
#include "weapons/battle_axe/BattleAxedCont.h"

namespace game {

void BatteAxeHit::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  BeginActivation(timeAb, playdirPl, numAbility, TeamAb);
  maxTime = timeAb;
  if (GameObject* f = Flow.get()) {
    f->transform()->SetPosition(transform()->position());
    f->SetActive(false);
  }
}

// With max = 30, t = 29 pulls back, 28 gives nothing, 27 to 9 drive forward, and from 8, the burst
// step, there is no push.
float BatteAxeHit::DriveFactor(int t, int max) {
  const auto& k = kBatteAxeHit;
  if (t > max - k.windUpSteps) return k.windUp;
  if (t > max - k.burstStep && t < max - k.windUpSteps) return k.drive;
  return 0;
}

void BatteAxeHit::FixedUpdate() {
  --time;
  if (time <= 0) {
    SetEnabled(false);
    if (GameObject* f = Flow.get()) f->SetActive(false);
  }
  if (float f = DriveFactor(time, maxTime); f != 0) {
    const Vec2 force = PowerHit * (speedDash * f);
    if (Axe && Axe->rbManche) Axe->rbManche->AddForce(force);
    if (rbAxe) rbAxe->AddForce(force);
  }
  if (time == maxTime - kBatteAxeHit.burstStep) {
    if (GameObject* f = Flow.get()) {
      f->transform()->SetPosition(transform()->position());
      f->SetActive(true);
    }
    Play(kBatteAxeHit.punchVolume);
  }
}

}  // namespace game
