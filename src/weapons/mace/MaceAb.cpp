/*
 * Carries out a slam as a countdown in `time`: activated freezes rotation and switches the mace to
 * its ability layer, FixedUpdate pushes holder and mace up, then down, and a ground contact in the
 * dive launches the ice path. IcePower counts the steps and sets the path's speed. However the
 * slam finishes, EndSlam restores the layer and the freezes.
 */
#include "weapons/mace/MaceAb.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/common/ContactTag.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/mace/IcePath.h"
#include "weapons/mace/MaceCont.h"

namespace game {

// 30 steps give 15; a single step gives 0, raised to 1; from 48 steps on it stays at 24.
int MaceAb::PathSpeed(int steps) { return std::clamp(steps / 2, kMaceAb.minSpeed, kMaceAb.maxSpeed); }

void MaceAb::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void MaceAb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // Must come before playDir and heldLayer_ are overwritten, since undoing the earlier slam needs
  // its own holder and layer.
  EndSlam();  // a slam cut short by a new one
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  grab = false;
  if (!FirstTime) {
    // Set even when no path can be made, so creation is tried once; later slams reuse the same
    // path.
    FirstTime = true;
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    // Loose in the scene: it runs along the ground on its own body once launched.
    GameObject* fx = prefab.empty() ? nullptr : Instantiate(prefab, transform()->position(), 0);
    if (fx) {
      if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbMace, playdirPl, TeamAb);
      icePath = fx->GetComponent<Rigidbody2D>();
    } else {
      Log::Warn(gameObject()->name, ": no ice path ", numAbility, " to launch");
    }
  }
  if (Rigidbody2D* p = icePath.get()) p->gameObject()->SetActive(false);
  heldLayer_ = gameObject()->layer();
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(heldLayer_));
  Impact = false;
  IcePower = 0;
  PlayerDirection* pd = playDir.get();
  // Only a freeze added here is flagged, so EndSlam leaves a body that was already frozen as it
  // was.
  if (Rigidbody2D* body = pd ? pd->AvanceCorps : nullptr; body && !body->freezeRotation()) {
    body->SetFreezeRotation(true);
    frozeBody_ = true;
  }
  if (rbMace && !rbMace->freezeRotation()) {
    rbMace->SetFreezeRotation(true);
    frozeMace_ = true;
  }
}

// May run twice in a row, on the last step and again from OnDisable: the second call finds
// heldLayer_ at -1 and both flags cleared, and changes nothing.
void MaceAb::EndSlam() {
  grab = false;
  // If the layer was changed to something else during the slam, that change is kept.
  if (heldLayer_ >= 0 && gameObject()->layer() == WEAPON_CLASS::AbilityLayerOf(heldLayer_))
    gameObject()->SetLayer(heldLayer_);
  heldLayer_ = -1;
  PlayerDirection* pd = playDir.get();
  if (Rigidbody2D* body = pd ? pd->AvanceCorps : nullptr; body && frozeBody_) body->SetFreezeRotation(false);
  if (rbMace && frozeMace_) rbMace->SetFreezeRotation(false);
  frozeBody_ = frozeMace_ = false;
}

void MaceAb::FixedUpdate() {
  const auto& k = kMaceAb;
  const float dt = Time::fixedDeltaTime();
  --time;
  const bool last = time <= 0;
  if (last) EndSlam();
  vel = rbMace ? rbMace->velocity() : Vec2{};
  PlayerDirection* pd = playDir.get();
  Rigidbody2D* body = pd ? pd->AvanceCorps : nullptr;
  const float steer = pd ? pd->direction.x * k.steer * dt : 0.f;
  // With a TotalTime of 70 the first step leaves 69, so 69 down to 61 rise, and the dive starts at
  // 60.
  if (Rising()) {
    if (body) body->AddForce(Vec2{steer, k.rise * dt}, ForceMode2D::Impulse);
  } else {
    if (rbMace && frozeMace_) {
      rbMace->SetFreezeRotation(false);
      frozeMace_ = false;
    }
    if (body) body->AddForce(Vec2{steer, k.dive * dt}, ForceMode2D::Impulse);
    if (rbMace) rbMace->AddForce(Vec2{0, k.maceDive * dt}, ForceMode2D::Impulse);
  }
  ++IcePower;
  if (!Impact && grab) {
    Rigidbody2D* held = grabRb.get();
    if (!held) {
      grab = false;
    } else {
      held->SetVelocity(vel);
      // The limit of 80 is squared, so the hold breaks at about 8.9 units.
      if (rbMace && (rbMace->position() - held->position()).sqrMagnitude() > k.dragSqrReach) grab = false;
    }
  }
  if (last) SetEnabled(false);
}

void MaceAb::OnDisable() { EndSlam(); }

void MaceAb::OnDestroy() {
  if (Rigidbody2D* p = icePath.get()) Destroy(p->gameObject());
}

void MaceAb::OnCollisionEnter2D(const Collision2D& c) {
  // Only a running slam before its landing; a contact without points gives nowhere to land.
  if (!enabled() || Impact || c.contacts.empty()) return;
  GameObject* other = ContactObject(c);
  if (!other) return;
  const int layer = other->layer();
  if ((layer == Layers::kGround || layer == Layers::kLooseBlocks) && !Rising()) {
    Land(c);
    return;
  }
  if (Layers::IsBodyLayer(layer) && c.rigidbody) {
    grabRb = c.rigidbody;
    grab = true;
  }
}

void MaceAb::Land(const Collision2D& c) {
  const Vec2 at = c.contacts[0].point;
  const Vec2 n = c.contacts[0].normal;
  // The next fixed step counts this down to 0 and ends the slam, even if there is no path to
  // launch.
  time = 1;
  Impact = true;
  Rigidbody2D* path = icePath.get();
  if (!path) return;
  const float turn = Mathf::Atan2Deg(n.y, n.x) - 90.f;
  // Hiding it first makes OnEnable run again even if the path of an earlier slam still shows.
  path->gameObject()->SetActive(false);
  path->transform()->SetPosition(Vec3{at.x, at.y, 0});
  path->transform()->SetEulerZ(turn);
  path->gameObject()->SetActive(true);  // shown again from the start
  path->SetPosition(at);
  path->SetRotation(turn);
  path->SetVelocity(IcePath::AlongSurface(n, PowerHit) * static_cast<float>(PathSpeed(IcePower)));
  if (source && explosion) source->PlayOneShot(explosion);
}

}  // namespace game
