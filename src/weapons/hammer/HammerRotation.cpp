/*
 * Runs a timed spin of the hammer that can launch its holder along the aim. Activation stores the
 * aim, stops chest and pelvis from rotating, starts sound and trail and gives the launch; each
 * fixed step then applies forces and counts `time` down until the end lifts the freeze. The
 * enabled state doubles as the running flag, so activating again mid-spin renews the time but
 * keeps the torso already taken.
 */
#include "weapons/hammer/HammerRotation.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/hammer/HammerCont.h"

namespace game {

void HammerRotation::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void HammerRotation::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kHammerRotation;
  const bool running = enabled();
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  // On a restart the whirl's own freeze is still on; testing the bodies again would clear
  // `froze_`, and the end would then leave them frozen.
  if (!running) {
    chest_ = playDir ? playDir->rb2 : nullptr;
    pelvis_ = playDir ? playDir->AvanceCorps : nullptr;
    Rigidbody2D* torso[2] = {chest_.get(), pelvis_.get()};
    for (int i = 0; i < 2; ++i) {
      // A freeze that was already there (a stun, a field) is not the whirl's to lift.
      froze_[i] = torso[i] && !torso[i]->freezeRotation();
      if (froze_[i]) torso[i]->SetFreezeRotation(true);
    }
  }
  if (source && rotSound) source->PlayOneShot(rotSound);
  if (!FirstTime && rbhammer) {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, {}, 0, rbhammer->transform())) {
        fx->transform()->SetLocalPosition(k.flowOffset);
        fx->transform()->SetLocalEulerZ(0);
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbhammer, playDir, TeamAb);
        Flow = fx;
      }
    }
    // Set even when no trail was created, so creation is not tried again; later activations switch
    // the existing one back on.
    FirstTime = true;
  }
  if (GameObject* f = Flow.get()) f->SetActive(true);

  Rigidbody2D* pelvis = pelvis_.get();
  if (!pelvis || !playDir) return;
  // There is no launch when `DirectionHaut` is not 1 and the pelvis is level or rising. Falling at
  // -4 first gives an upward impulse of 20.
  if (playDir->DirectionHaut == 1) {
    pelvis->AddForce(PowerHit * k.launch, ForceMode2D::Impulse);
  } else if (float vy = pelvis->velocity().y; vy < 0) {
    // Falling: the fall is first cancelled, so the launch is not lost in it.
    pelvis->AddForce(Vec2{0, vy * k.fallCancel}, ForceMode2D::Impulse);
    pelvis->AddForce(PowerHit * k.launch, ForceMode2D::Impulse);
  }
}

void HammerRotation::FixedUpdate() {
  const auto& k = kHammerRotation;
  Rigidbody2D* pelvis = pelvis_.get();
  if (playDir) playDir->stunBras = k.armStun;
  if (pelvis) {
    const Vec2 v = pelvis->velocity();
    if (rbhammer) rbhammer->AddForce(v);
    if (rbmanche) rbmanche->AddForce(v);
  }
  // Held in a hand, the handle and that arm turn with the hand; held by a foot nothing turns.
  const int slot = hammer ? hammer->PartEquipped : -1;
  if (playDir && (slot == 0 || slot == 1)) {
    const auto i = static_cast<size_t>(slot);
    Rigidbody2D* hand = i < playDir->mainsR.size() ? playDir->mainsR[i] : nullptr;
    Rigidbody2D* arm = i < playDir->BrasR.size() ? playDir->BrasR[i] : nullptr;
    if (hand) {
      if (rbmanche) rbmanche->MoveRotation(hand->rotation());
      if (arm) arm->MoveRotation(hand->rotation());
    }
  }
  if (pelvis && playDir && playDir->DirectionHaut == 0 && pelvis->velocity().y < 0)
    pelvis->AddForce(Vec2{0, pelvis->velocity().y * k.fallBrake});
  // The sign of the aim's x picks the spin side; at exactly 0 no spin force acts. The push follows
  // the head's own y axis, so it turns with the head.
  if (rbhammer && PowerHit.x != 0) {
    const float spin = RotationSpeed * Time::fixedDeltaTime();
    rbhammer->AddRelativeForce(Vec2{0, PowerHit.x > 0 ? spin : -spin});
  }
  // Counted after the step's work: a time of 40 gives 40 steps, and 0 still gives one.
  --time;
  if (time <= 0) End();
}

void HammerRotation::End() {
  SetEnabled(false);
  if (GameObject* f = Flow.get()) f->SetActive(false);
  Rigidbody2D* torso[2] = {chest_.get(), pelvis_.get()};
  for (int i = 0; i < 2; ++i)
    if (froze_[i] && torso[i]) torso[i]->SetFreezeRotation(false);
  froze_[0] = froze_[1] = false;
}

}  // namespace game
