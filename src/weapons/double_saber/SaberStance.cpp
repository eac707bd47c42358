#include "weapons/double_saber/SaberStance.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/double_saber/SaberCont.h"

namespace game {

void saberStance::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void saberStance::TurnBlades(bool moved) {
  Rigidbody2D* b0 = saberC->rbgloves[0];
  Rigidbody2D* b1 = saberC->rbgloves[1];
  Rigidbody2D* h0 = saberC->Hand(0);
  Rigidbody2D* h1 = saberC->Hand(1);
  if (!b0 || !b1) return;
  // At the switch itself the blades are set at once; while it runs they are steered there.
  auto turn = [moved](Rigidbody2D* rb, float deg) {
    if (moved) rb->SetRotation(deg);
    else rb->MoveRotation(deg);
  };
  if (h0) turn(b0, h0->rotation());
  const float b0Rot = moved && h0 ? h0->rotation() : b0->rotation();
  // Half a turn the way the hinge's 180 limit counts it (blade 0's angle minus blade 1's).
  if (saberC->stance) turn(b1, b0Rot - kSaberStance.joinedLimit);
  else if (h1) turn(b1, h1->rotation());
}

void saberStance::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  SetEnabled(true);
  if (!saberC) return;
  SaberCont& c = *saberC;
  c.stance = !c.stance;
  HingeJoint2D* j0 = c.hjBlades[0];
  HingeJoint2D* j1 = c.hjBlades[1];
  Rigidbody2D* b0 = c.rbgloves[0];
  Rigidbody2D* b1 = c.rbgloves[1];
  Rigidbody2D* h1 = c.Hand(1);
  const auto& k = kSaberStance;
  if (!j0 || !j1 || !b0 || !b1) return;
  j1->SetEnabled(false);
  if (c.stance) {
    b1->SetRotation(b0->rotation());
    b1->SetPosition(b0->transform()->TransformPoint(k.joinedAnchor));
    j1->SetConnectedAnchor(k.joinedAnchor);
    j1->SetConnectedBody(b0);
    j1->SetLimits({k.joinedLimit, k.joinedLimit});
    j0->SetUseLimits(false);
    j0->SetLimits({-k.freeTurn, k.freeTurn});
  } else {
    if (h1) {
      b1->SetRotation(h1->rotation());
      b1->SetPosition(h1->transform()->TransformPoint(k.dualAnchor));
    }
    j1->SetConnectedAnchor(k.dualAnchor);
    j1->SetConnectedBody(h1);
    j1->SetLimits({-k.dualLimit, k.dualLimit});
    j0->SetUseLimits(true);
    j0->SetLimits({-k.dualLimit, k.dualLimit});
  }
  j1->SetEnabled(true);
  TurnBlades(true);
  if (!c.stance) {
    b0->SetAngularDrag(k.dualAngularDrag);
    b1->SetAngularDrag(k.dualAngularDrag);
  }
  if (source) {
    if (const AudioClip* clip = c.stance ? soundMono : soundDual) source->PlayOneShot(clip, k.volume);
  }
  // The hands hold still while the blades settle; a switch during a switch keeps the first hold.
  if (!hands_.holding()) hands_.Freeze({c.Hand(0), h1});
}

void saberStance::FixedUpdate() {
  --time;
  if (saberC) TurnBlades(false);
  if (time <= 0) {
    SetEnabled(false);  // OnDisable frees the hands
  }
}

}  // namespace game
