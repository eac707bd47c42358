/*
 * Spins the saber by setting each blade's velocity anew on every step until time runs out.
 * activated takes the aim, creates the fields on first use, shows them and throws the holder;
 * FixedUpdate then drives the blades and, on the last step, stops them together with the hands and
 * arms.
 */
#include "weapons/double_saber/SaberRotate.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/double_saber/SaberCont.h"

namespace game {

void saberRotate::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void saberRotate::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (!saberC) return;
  if (!FirstTime) {
    const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(0) : std::string();
    for (size_t i = 0; i < 2 && !prefab.empty(); ++i) {
      Rigidbody2D* blade = saberC->rbgloves[i];
      if (!blade) continue;
      if (GameObject* fx = Instantiate(prefab, {}, 0, blade->transform())) {
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(blade, playDir, TeamAb);
        fx->SetActive(false);
        Champ[i] = fx;
      }
    }
    FirstTime = true;
  }
  for (auto& c : Champ)
    if (GameObject* fx = c.get()) {
      // The fields are children of the blades, so this offset is in blade space: with the
      // template's {0, -0.65} each sits at the middle of its blade.
      fx->transform()->SetLocalPosition(Vec3{fieldOffset.x, fieldOffset.y, 0});
      fx->transform()->SetLocalEulerZ(0);
      fx->SetActive(true);
    }
  for (auto& r : saberC->rigid)
    if (Rigidbody2D* rb = r.get()) rb->SetVelocity(rb->velocity() + PowerHit * kSaberRotate.throwGain);
}

void saberRotate::FixedUpdate() {
  --time;
  if (!saberC) {
    SetEnabled(false);
    return;
  }
  SaberCont& c = *saberC;
  const std::vector<Rigidbody2D*> none;
  const auto& hands = playDir ? playDir->mainsR : none;
  const auto& arms = playDir ? playDir->BrasR : none;
  if (c.stance) {
    stanceMult = kSaberRotate.joinedMult;
  } else {
    stanceMult = kSaberRotate.dualMult;
    // Apart, each arm follows its own blade round.
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* blade = c.rbgloves[i];
      if (!blade) continue;
      for (Rigidbody2D* limb : {WeaponKit::LimbAt(hands, i), WeaponKit::LimbAt(arms, i)})
        if (limb) limb->SetRotation(blade->rotation());
    }
  }
  // An aim with x above 0 gives -1; one to the left or straight up or down gives 1.
  const float sign = PowerHit.x > 0 ? -1.f : 1.f;
  // The blade lies along its local y, so a velocity along its right is sideways and swings it
  // about its hinge.
  for (Rigidbody2D* blade : c.rbgloves)
    if (blade) blade->SetVelocity(blade->transform()->right() * (static_cast<float>(stanceMult) * sign));
  // Tested after the drive above, so the final zero velocity is not overwritten by the spin speed.
  if (time <= 0) {
    SetEnabled(false);
    for (size_t i = 0; i < 2; ++i)
      for (Rigidbody2D* rb : {WeaponKit::LimbAt(hands, i), WeaponKit::LimbAt(arms, i), c.rbgloves[i]})
        if (rb) rb->SetVelocity({});
  }
}

}  // namespace game
