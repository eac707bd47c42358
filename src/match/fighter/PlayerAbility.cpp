/*
 * Turns stick height into two step-counted charges, one for a jump impulse and one for raising the
 * shield. Both depend on the ground timer ColTime in PlayerDirection, which a jump sets to zero.
 * The flags stop and delay keep one ground contact from giving repeated jumps. Everything after
 * the EnergyShield test, including the ShieldT hold and shield recovery, runs only with that
 * setting on.
 */
#include "match/fighter/PlayerAbility.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/fighter/BouclierAbility.h"
#include "match/effects/DestroyInTime.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void PlayerAbility::Start() {
  if (!GameManag) GameManag = GameManager::instance.get();
  if (!GameManag) GameManag = FindObjectOfType<GameManager>(true);
  if (Shield) {
    bouclier = Shield->GetComponent<BouclierAbility>();
    des = Shield->GetComponent<DestroyInTime>();
  }
  // Without a GameManager a jump takes 30 steps of charge and an impulse of 175.
  JUMP_TIME = GameManag ? GameManag->jumpTime : 30.f;
  JUMP_FORCE = GameManag ? GameManag->jumpForce : 175.f;
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void PlayerAbility::SetBar(float fill) {
  // The bar reaches x scale 2 at full charge, while its alpha is already 1 at half charge.
  if (skillBar) skillBar->SetLocalScale(Vec3{2 * fill, kPlayerAbility.barHeight, 1});
  if (skillInt) skillInt->color = Color{1, 1, 1, 2 * fill};
}

void PlayerAbility::Play(const AudioClip* clip) {
  if (source && clip) source->PlayOneShot(clip, kPlayerAbility.soundVolume);
}

void PlayerAbility::FixedUpdate() {
  const auto& k = kPlayerAbility;
  if (!playDir) return;
  const float y = playDir->direction.y;

  if (start <= k.armSteps - 1) stop = true;
  ++start;

  // Only the band from -0.8 to 0.7 clears the charges; a stick held beyond it keeps them.
  if (y >= k.stickDown && y <= k.stickUp) {
    jumpTime = 0;
    shieldTime = 0;
    SetBar(0);
  }
  // ColTime passes 98 once per countdown, so if delay is still set at that step, re-arming waits
  // for another contact.
  if (playDir->ColTime == k.rearmColTime && !delay) stop = true;

  // The ground is needed only to begin: with JUMP_TIME 30, ColTime must exceed 30, but once
  // jumpTime is above 0 the charge goes on in the air.
  if ((JUMP_TIME < playDir->ColTime || jumpTime > 0 || start <= k.freeJumpSteps - 1) && y > k.stickUp) {
    if (stop) jumpTime += 1;
    SetBar(JUMP_TIME > 0 ? jumpTime / JUMP_TIME : 1.f);
    // Reached rather than equal, so a setting that is not a whole number still jumps.
    if (stop && jumpTime >= JUMP_TIME) {
      jumpTime = 0;
      if (playDir->RelativeCorpsPoint)
        playDir->RelativeCorpsPoint->AddForce(playDir->direction * JUMP_FORCE, ForceMode2D::Impulse);
      playDir->ColTime = 0;
      SetBar(0);
      stop = false;
      Invoke("JumpStop", k.jumpStopDelay, [this] { JumpStop(); });
      delay = true;
      Play(PowerJump);
    }
  }

  if (!GameManag || !GameManag->EnergyShield) return;

  if (playDir->ColTime > k.shieldColTime && y < k.stickDown) {
    shieldTime += 1;
    SetBar(shieldTime / static_cast<float>(k.shieldSteps));
    if (shieldTime >= k.shieldSteps) {
      shieldTime = 0;
      shieldIntensity = 0;
      // Weakening comes before the raise, so timeToDesactive runs 140, 100, 71 over quick repeats.
      if (des) des->timeToDesactive = static_cast<int>(des->timeToDesactive / k.shieldWeaken);
      if (bouclier) bouclier->sizeMax /= k.shieldWeaken;
      if (Shield) {
        if (playDir->RelativeCorpsPoint) {
          Vec3 p = Shield->transform()->position();
          Vec2 at = playDir->RelativeCorpsPoint->position();
          Shield->transform()->SetPosition(Vec3{at.x, at.y, p.z});
        }
        // Switching off first makes a shield that is still up activate again.
        Shield->SetActive(false);
        Shield->SetActive(true);
      }
      SetBar(0);
      Play(PowerBlock);
    }
  }
  if (ShieldT > 0) {
    --ShieldT;
    if (playDir->RelativeCorpsPoint) playDir->RelativeCorpsPoint->SetVelocity({});
  }
  if (Shield && !Shield->activeSelf()) {
    ++shieldIntensity;
    // Equality restores the values once per absence; the next raise resets the count.
    if (shieldIntensity == k.shieldRecoverSteps) {
      if (des) des->timeToDesactive = k.shieldLife;
      if (bouclier) bouclier->sizeMax = k.shieldSize;
    }
  }
}

}  // namespace game
