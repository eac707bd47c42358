/*
 * Runs a dash that the first body or weapon met turns into a swing or a recoil. activated sets the
 * Dash flag, the collision handler swaps it for Attack or recul, and FixedUpdate runs the step
 * method of whichever flag is set. RotateTime and the flags are shared between the phases. What a
 * phase changes for a while, the damage, the reduction and the constraints, goes back through
 * Restore, which is called at a new start, at the end of a swing or recoil and on disabling.
 */
#include "weapons/lollipop/LollipopGrab.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/common/ContactTag.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/HeldOff.h"
#include "weapons/lollipop/LollipopCont.h"

namespace game {

void LollipopGrab::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  // Read once: a swing cut short must not hand its lowered damage to the next one.
  if (weapData) baseDam = weapData->DAMAGE;
}

void LollipopGrab::Play(const AudioClip* clip, float volume) {
  if (source && clip) source->PlayOneShot(clip, volume);
}

void LollipopGrab::ShowEffect(Ref<GameObject>& fx, bool on) {
  if (GameObject* g = fx.get()) {
    if (on) g->transform()->SetLocalPosition(Vec3{});
    g->SetActive(on);
  }
}

void LollipopGrab::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int TeamAb) {
  Restore();  // a previous run cut short
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  Play(dashAbility, kLollipopGrab.dashVolume);
  // Must come before the effects are shown and the bodies are kicked: it creates the effects and
  // fills CharData.
  if (!FirstTime) FirstUse(playdirPl, TeamAb);

  ShowEffect(effectPunch, true);
  ShowEffect(effectShot, false);
  grab = false;
  recul = false;
  Dash = true;
  Attack = false;
  RotateTime = 0;
  PowerAb = 0;
  if (CharHP* hp = CharData.get())
    for (Rigidbody2D* b : hp->allRb)
      if (b) b->SetVelocity(b->velocity() + PowerHit * kLollipopGrab.startKick);
}

// Runs on the first use only and keeps what it finds for later ones. An effect that can't be made
// is logged and left null, which the users of these references test for.
void LollipopGrab::FirstUse(PlayerDirection* pd, int team) {
  FirstTime = true;
  auto make = [&](int entry, Transform* parent) -> GameObject* {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(entry) : std::string();
    GameObject* fx = prefab.empty() ? nullptr : Instantiate(prefab, {}, 0, parent);
    if (!fx) {
      Log::Warn(gameObject()->name, ": no effect ", entry, " to show");
      return nullptr;
    }
    if (parent) {
      fx->transform()->SetLocalPosition(Vec3{});
      fx->transform()->SetLocalEulerZ(0);
    }
    if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbLollip, pd, team);
    return fx;
  };
  Transform* at = rbLollip ? rbLollip->transform() : transform();
  effectPunch = make(LollipopEffect::kPunch, at);
  effectShot = make(LollipopEffect::kShot, at);
  // No parent, so the blast flies free of the lollipop. It stays inactive until a recoil ends.
  if (GameObject* b = make(LollipopEffect::kBlast, nullptr)) {
    b->SetActive(false);
    blast = b->GetComponent<Rigidbody2D>();
  }
  if (!pd) return;
  // Slot 0 takes the first arm and hand, any other slot the second.
  const size_t side = Lollip && Lollip->equipPartWeap != 0 ? 1 : 0;
  if (side < pd->BrasR.size()) bras = pd->BrasR[side];
  if (side < pd->mainsR.size()) main = pd->mainsR[side];
  parts = {Ref<Rigidbody2D>(pd->rb2), Ref<Rigidbody2D>(pd->AvanceCorps)};
  CharData = pd->CharData;
}

void LollipopGrab::FixedUpdate() {
  --time;
  // Read before the phases run, so the last step still does its work before OnDisable clears the
  // flags.
  const bool last = time <= 0;
  if (Dash) DashStep();
  if (Attack) SwingStep();
  if (recul) RecoilStep();
  if (last) SetEnabled(false);  // undoes what a phase cut short left
}

void LollipopGrab::TurnBehind() {
  if (!rbLollip) return;
  const float r = rbLollip->rotation() + kLollipopGrab.turnBehind;
  PlayerDirection* pd = playDir.get();
  if (pd && pd->tete) pd->tete->MoveRotation(r);
  for (Ref<Rigidbody2D>& p : parts)
    if (Rigidbody2D* b = p.get()) b->MoveRotation(r);
}

void LollipopGrab::BalanceOn() {
  PlayerDirection* pd = playDir.get();
  if (!pd) return;
  // Death, a stun or the dropped stance keep theirs off: they give them back themselves.
  for (size_t i = 0; i < 2; ++i) {
    if (i < pd->pieds.size())
      if (Pied* p = pd->pieds[i]; p && !HeldOffByFighterState(*pd, p)) p->SetEnabled(true);
    if (i < pd->corps.size())
      if (Equilibre* e = pd->corps[i]; e && !HeldOffByFighterState(*pd, e)) e->SetEnabled(true);
  }
}

void LollipopGrab::SlowAll(float divisor) {
  if (CharHP* hp = CharData.get())
    for (Rigidbody2D* b : hp->allRb)
      if (b) b->SetVelocity(b->velocity() / divisor);
}

void LollipopGrab::DashStep() {
  const auto& k = kLollipopGrab;
  ++PowerAb;
  if (PlayerDirection* pd = playDir.get()) pd->stunBras = k.stunBras;
  // With TimeDash 5 the force acts on the first five steps only; the rest of the dash coasts.
  if (PowerAb <= TimeDash && rbLollip) rbLollip->AddForce(PowerHit * k.dashForce);
  TurnBehind();
  // Reached only by a dash that met nothing, since Grab and Recoil clear Dash. PowerAb rises by
  // one a step, so equality is enough.
  if (PowerAb == TimeEndDash) {
    Dash = false;
    BalanceOn();
    SlowAll(k.endSlow);
    ShowEffect(effectPunch, false);
  }
}

void LollipopGrab::SwingStep() {
  const auto& k = kLollipopGrab;
  const float dt = Time::fixedDeltaTime();
  Dash = false;
  const Vec2 f{PowerHit.x > 0 ? k.swingForce : -k.swingForce, 0};
  for (Rigidbody2D* b : {main.get(), bras.get(), rbLollip})
    if (b) b->AddRelativeForce(f);
  // Tested before the countdown: from 90, the lift acts at 90 down to 81, ten steps.
  if (RotateTime > k.liftUntil)
    if (Rigidbody2D* body = parts[1].get())
      body->MovePosition(body->position() - PowerHit * (k.liftBack * dt) + Vec2{0, k.liftUp * dt});
  --RotateTime;
  // Tested after the countdown, so the carry acts at 89 down to 30, sixty steps.
  if (RotateTime >= k.carryUntil && grab && rbLollip) {
    const Vec2 v = rbLollip->velocity();
    // Keeps the speed around 20 units/s: 24 is cut to 16, and 16 is raised to 24 on the next step.
    rbLollip->SetVelocity(v.sqrMagnitude() > k.carrySqrSpeed ? v / k.carryFactor : v * k.carryFactor);
    if (CharHP* held = grabStick.get(); held && held->corps) held->corps->MovePosition(rbLollip->position());
  }
  if (RotateTime <= 0) {
    Attack = false;
    // The held torso is stopped while grab is still true; clearing grab first would skip this.
    if (CharHP* held = grabStick.get(); grab && held && held->corps) held->corps->SetVelocity({});
    grab = false;
    Restore();
  }
}

void LollipopGrab::RecoilStep() {
  const auto& k = kLollipopGrab;
  --DashReculBras;
  TurnBehind();
  if (rbLollip) {
    // Saved on the first recoil step only; a later save would store the freeze itself as the state
    // to return to.
    if (!frozen_) {
      heldConstraints_ = rbLollip->constraints();
      frozen_ = true;
    }
    rbLollip->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  }
  for (Ref<Rigidbody2D>& p : parts)
    if (Rigidbody2D* b = p.get()) b->AddForce(PowerHit * -k.recoilForce);
  // Recoil sets this to 40, so the blast leaves on the 40th recoil step.
  if (DashReculBras > 0) return;
  if (Rigidbody2D* b = blast.get(); b && rbLollip) {
    // The same blast body serves every recoil, so speed left from an earlier shot must not add to
    // this one.
    b->SetVelocity({});
    const Vec2 at = rbLollip->position();
    b->transform()->SetPosition(Vec3{at.x, at.y, 0});
    b->gameObject()->SetActive(true);
    const Vec2 aim = playDir ? playDir->dirPower : PowerHit;
    b->AddForce(aim * k.blastImpulse, ForceMode2D::Impulse);
  }
  // OnCollisionEnter2D ignores contacts while this is above 0.
  RotateTime = 0;
  recul = false;
  BalanceOn();
  Restore();
  ShowEffect(effectShot, false);
  Play(Shot);
}

void LollipopGrab::Restore() {
  if (lowered_) {
    lowered_ = false;
    if (weapData) weapData->DAMAGE = baseDam;
    // Put back only if it still holds the swing's value, so a change made by other code meanwhile
    // is kept.
    if (CharHP* hp = CharData.get(); hp && hp->damRedu == kLollipopGrab.holderDamRedu) hp->damRedu = heldDamRedu_;
  }
  if (frozen_) {
    frozen_ = false;
    if (rbLollip) rbLollip->SetConstraints(heldConstraints_);
  }
}

void LollipopGrab::OnDisable() {
  // The running time may end inside a swing or a recoil.
  Restore();
  Dash = Attack = recul = grab = false;
}

void LollipopGrab::OnCollisionEnter2D(const Collision2D& c) {
  // The first contact that starts a swing or recoil decides the phase; later ones are ignored
  // because Dash is then off.
  if (!Dash || RotateTime > 0) return;
  GameObject* other = ContactObject(c);
  if (other && Layers::IsBodyLayer(other->layer()))
    Grab(c);
  else if (ContactHasTag(c, Tags::kWeapon))
    Recoil();
}

void LollipopGrab::Grab(const Collision2D& c) {
  const auto& k = kLollipopGrab;
  Dash = false;
  Attack = true;
  RotateTime = k.swingSteps;
  GameObject* other = ContactObject(c);
  grabStick = other ? other->GetComponentInParent<CharHP>() : nullptr;
  grab = true;
  // The flag keeps an already lowered reduction from being saved as the holder's own.
  if (!lowered_) {
    lowered_ = true;
    if (weapData) weapData->DAMAGE = k.swingDamage;
    heldDamRedu_ = 1.f;
    if (CharHP* hp = CharData.get(); hp && hp->damRedu > k.damReduFloor) {
      heldDamRedu_ = hp->damRedu;
      hp->damRedu = k.holderDamRedu;
    }
  }
  ShowEffect(effectPunch, false);
  BalanceOn();
}

void LollipopGrab::Recoil() {
  const auto& k = kLollipopGrab;
  RotateTime = k.recoilSteps;
  recul = true;
  Dash = Attack = grab = false;
  DashReculBras = static_cast<float>(k.recoilSteps);
  // Replaces the velocity instead of adding to it: an aim of (1, 0) gives (-50, 0) whatever the
  // dash speed was.
  for (Ref<Rigidbody2D>& p : parts)
    if (Rigidbody2D* b = p.get()) b->SetVelocity(PowerHit * -k.recoilKick);
  ShowEffect(effectPunch, false);
  ShowEffect(effectShot, true);
  Play(prepShot);
}

}  // namespace game
