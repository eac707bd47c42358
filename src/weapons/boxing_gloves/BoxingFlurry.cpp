/*
 * Uses the two gloves as alternating punches for a set number of steps. activated frees glove 0
 * from its hinge; FixedUpdate pushes the gloves in opposite directions along the aim, and Swap
 * exchanges their roles. The sign of speedDash tells which glove is out: positive for glove 0,
 * negative for glove 1. Contacts seen by multiHitCol set autoKnock, which FixedUpdate turns into a
 * recoil of the body. If the component is disabled during a run, OnDisable hinges both gloves
 * again.
 */
#include "weapons/boxing_gloves/BoxingFlurry.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/boxing_gloves/BoxingCont.h"

namespace game {

void clawMuliAttack::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void clawMuliAttack::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  running_ = true;
  timeProg = 0;
  speedDash = DefaultSpeedDash;
  speedBras = DefaultSpeedBras;
  timeReverse = DefaulttimeReverse;
  if (!clawC) return;
  if (HingeJoint2D* h = clawC->hjGloves[0]) h->SetEnabled(false);
  if (HingeJoint2D* h = clawC->hjGloves[1]) h->SetEnabled(true);
  for (GameObject* f : clawC->Flux)
    if (f) f->SetActive(true);
  clawC->SetIndicators(kBoxingFlurry.running);
  if (source && punch1) source->PlayOneShot(punch1, kBoxingFlurry.volume);
}

void clawMuliAttack::Rehinge() {
  running_ = false;
  if (!clawC) return;
  for (HingeJoint2D* h : clawC->hjGloves)
    if (h) h->SetEnabled(true);
  for (GameObject* f : clawC->Flux)
    if (f) f->SetActive(false);
}

void clawMuliAttack::OnDisable() {
  // The test keeps a disable outside a flurry, such as the one when the template is built, from
  // touching the hinges and flows.
  if (running_) Rehinge();
}

void clawMuliAttack::Swap() {
  timeProg = 0;
  const size_t r = speedDash > 0 ? 0 : 1;  // the glove that was punching comes back
  const size_t f = 1 - r;
  speedDash = -speedDash;
  speedBras = -speedBras;
  Rigidbody2D* back = clawC->rbgloves[r];
  Rigidbody2D* out = clawC->rbgloves[f];
  // The glove is brought to its hand before its hinge is switched on below, so the joint has no
  // gap to close.
  if (Rigidbody2D* hand = clawC->Hand(static_cast<int>(r)); back && hand) {
    back->MovePosition(hand->position());
    back->SetPosition(hand->position());
  }
  for (Rigidbody2D* g : clawC->rbgloves)
    if (g) g->SetVelocity({});
  if (HingeJoint2D* h = clawC->hjGloves[r]) h->SetEnabled(true);
  if (GameObject* fx = clawC->Flux[r]) fx->SetActive(true);
  if (HingeJoint2D* h = clawC->hjGloves[f]) h->SetEnabled(false);
  // Comes after both gloves were stopped above, or it would be wiped out. The freed glove starts
  // with the body's own speed, so a moving fighter does not leave it behind.
  if (out && playDir && playDir->RelativeCorpsPoint) out->SetVelocity(playDir->RelativeCorpsPoint->velocity());
  if (GameObject* fx = clawC->Flux[f]) fx->SetActive(false);
  // speedDash has already changed sign here: positive means glove 0 is now going out, with punch1.
  if (source)
    if (const AudioClip* c = speedDash > 0 ? punch1 : punch2) source->PlayOneShot(c, kBoxingFlurry.volume);
}

void clawMuliAttack::FixedUpdate() {
  --time;
  if (!clawC || !playDir) {
    SetEnabled(false);
    return;
  }
  PlayerDirection& pd = *playDir;
  pd.stunBras = kBoxingFlurry.stunBras;
  const float a = Mathf::Atan2Deg(PowerHit.y, PowerHit.x) + 90.f;
  Rigidbody2D* hands[2] = {clawC->Hand(0), clawC->Hand(1)};
  for (size_t i = 0; i < 2; ++i) {
    for (Rigidbody2D* rb : {clawC->rbgloves[i], hands[i]})
      if (rb) rb->MoveRotation(a);
  }
  const float sign[2] = {1.f, -1.f};
  for (size_t i = 0; i < 2; ++i) {
    // With speedDash 60, glove 0 gets +60 and glove 1 gets -60 per unit of aim; after a swap
    // speedDash is -60 and the two trade places.
    if (Rigidbody2D* g = clawC->rbgloves[i]) g->AddForce(PowerHit * (sign[i] * speedDash));
    if (Rigidbody2D* h = hands[i]) h->AddForce(PowerHit * (sign[i] * speedBras) + Vec2{0, upF});
  }
  if (pd.corpsR) pd.corpsR->AddForce(pd.dirPower * speedAdv);
  // Has to run before the time check. With 80 steps and a swap every 8, the tenth swap falls on
  // the last step and takes a glove off its hinge; the disable below then hinges it again.
  if (++timeProg == timeReverse) Swap();
  if (time <= 0) {
    SetEnabled(false);  // OnDisable hinges both gloves again
    clawC->SetIndicators(kBoxingCycle.spent);
  }
  if (autoKnock) {
    // Cleared at once, so several hits between two steps give a single recoil. With aim (1, 0) and
    // autoKnockBack 3 the body loses 3 units/s in x.
    autoKnock = false;
    if (pd.AvanceCorps) pd.AvanceCorps->SetVelocity(pd.AvanceCorps->velocity() - PowerHit * autoKnockBack);
  }
}

void multiHitCol::OnCollisionEnter2D(const Collision2D& c) {
  if (!clawAttack || !clawAttack->running()) return;
  clawAttack->punchKnockBack();
  const Vec2 push = clawAttack->PowerHit * kBoxingFlurry.strikeSpeed;
  if (c.rigidbody) c.rigidbody->SetVelocity(push);
  // Against a weapon the glove also gets the push, added to its own speed, while the struck body's
  // velocity is replaced.
  if (c.collider && c.collider->gameObject()->tag == Tags::kWeapon)
    if (auto* own = GetComponent<Rigidbody2D>()) own->SetVelocity(own->velocity() + push);
}

}  // namespace game
