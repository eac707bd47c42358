/*
 * Hides the fighter, apart from its weapon parts, and pushes its body along the live aim for a set
 * number of steps. The first activation builds the effect and collects the fighter's sprites and
 * bodies; Hide saves and clears their alpha and layer, and the last physics step has Restore put
 * them back. The saved arrays are matched to the collected lists by index, so those lists must not
 * change while a dash runs.
 */
#include "weapons/shuriken/FireDash.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/shuriken/ShurikenCont.h"

namespace game {

namespace {
bool IsWeaponPart(const Component* c) { return c->gameObject()->CompareTag(Tags::kWeapon); }
}  // namespace

void FireDash::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void FireDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  numAb = numAbility;
  TeamAbi = TeamAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  if (source && fire) source->PlayOneShot(fire);
  // Has to come before Hide, which sizes its saved arrays from the lists collected here.
  if (!FirstTime) FirstUse();
  if (cc) cc->SetEnabled(false);
  if (GameObject* fx = bullets.get()) {
    if (SpawnPoint) fx->transform()->SetPosition(SpawnPoint->position());
    fx->SetActive(true);
  }
  if (shuriken) shuriken->maniment = kShurikenCycle.dashManiment;
  // Fired again while dashing: the parts are already hidden, and what they had before stays kept.
  if (!dashing_) Hide();
}

void FireDash::FirstUse() {
  // Set before anything can fail, so a missing template or parent is not tried again on later
  // dashes.
  FirstTime = true;
  const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAb) : std::string();
  GameObject* parent = arme.get();
  if (!prefab.empty() && parent) {
    if (GameObject* fx = Instantiate(prefab, parent->transform()->position(), 0, parent->transform())) {
      if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rb.get(), playDir.get(), TeamAbi);
      fx->SetActive(false);
      bullets = fx;
    }
  }
  Transform* up = transform()->parent();
  PlayerParent = up ? up->gameObject() : nullptr;
  GameObject* root = PlayerParent.get();
  if (!root) {
    Log::Warn(gameObject()->name, ": the dash has no fighter above it; nothing is hidden");
    return;
  }
  // Inactive parts too: a shield raised during a later dash hides with the rest.
  for (SpriteRenderer* s : root->GetComponentsInChildren<SpriteRenderer>(true)) sp.emplace_back(s);
  for (Rigidbody2D* b : root->GetComponentsInChildren<Rigidbody2D>(true)) rbStick.emplace_back(b);
}

void FireDash::Hide() {
  dashing_ = true;
  // Skipped slots keep these defaults. If such a part does pass the tests in Restore, it already
  // has alpha 0 or the kNothing layer, and writing the same value back changes nothing.
  alphaBefore_.assign(sp.size(), 0.f);
  layerBefore_.assign(rbStick.size(), Layers::kNothing);
  for (size_t i = 0; i < sp.size(); ++i) {
    SpriteRenderer* s = sp[i].get();
    if (!s || IsWeaponPart(s)) continue;
    alphaBefore_[i] = s->color.a;
    s->color.a = 0;
  }
  for (size_t i = 0; i < rbStick.size(); ++i) {
    Rigidbody2D* b = rbStick[i].get();
    if (!b || IsWeaponPart(b)) continue;
    layerBefore_[i] = b->gameObject()->layer();
    b->gameObject()->SetLayer(Layers::kNothing);
  }
}

void FireDash::Restore() {
  dashing_ = false;
  // Only what the dash itself set: a part that something else changed meanwhile keeps that.
  for (size_t i = 0; i < sp.size(); ++i) {
    SpriteRenderer* s = sp[i].get();
    // A sprite saved at 0.5 and still at 0 returns to 0.5, while one set to 1 during the dash
    // fails the test and stays at 1. The exact comparison works because Hide wrote exactly 0.
    if (s && !IsWeaponPart(s) && s->color.a == 0) s->color.a = alphaBefore_[i];
  }
  for (size_t i = 0; i < rbStick.size(); ++i) {
    Rigidbody2D* b = rbStick[i].get();
    if (b && !IsWeaponPart(b) && b->gameObject()->layer() == Layers::kNothing)
      b->gameObject()->SetLayer(layerBefore_[i]);
  }
}

void FireDash::FixedUpdate() {
  --time;
  // Along the aim of the moment: turning the stick turns the dash.
  if (Rigidbody2D* body = rb.get(); body && playDir) body->AddForce(playDir->dirPower * speedDash, ForceMode2D::Impulse);
  // Tested after the push, so the last step still pushes: a time of 10 gives 10 impulses, and a
  // time of 0 gives one.
  if (time > 0) return;
  SetEnabled(false);
  if (shuriken) shuriken->maniment = kShurikenCycle.afterDashManiment;
  if (dashing_) Restore();
  if (cc) cc->SetEnabled(true);
  if (GameObject* fx = bullets.get()) fx->SetActive(false);
}

}  // namespace game
