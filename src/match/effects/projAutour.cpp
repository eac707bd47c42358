/*
 * Fires a set of projectiles from one point by turning itself between shots. OnEnable schedules
 * both stages: InitEff, on the first show, fills the list and binds the effects, and expl launches
 * later and hides the ring, which plays the sound through OnDisable.
 */
#include "match/effects/projAutour.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/Effect.h"

namespace game {

void projAutour::OnEnable() {
  if (!source) source = ColisionAera::SharedSource();
  // fireDelay must stay longer than setupDelay, or the first volley would run before the copies
  // exist.
  Invoke("expl", kProjAutour.fireDelay, [this] { expl(); });
  if (!FirstTime) {
    FirstTime = true;
    Invoke("InitEff", kProjAutour.setupDelay, [this] { InitEff(); });
  }
}

void projAutour::OnDisable() {
  if (source) source->PlayOneShot(explose);
}

void projAutour::InitEff() {
  if (proj.empty() || !proj[0]) {
    Log::Warn("projAutour: no first projectile");
    return;
  }
  GameObject* first = proj[0]->gameObject();
  // Taken out of the ring, so hiding the ring does not hide the shot.
  first->transform()->SetParent(nullptr);
  for (size_t i = 1; i < proj.size(); ++i) {
    GameObject* copy = Instantiate(first, first->transform()->position(), first->transform()->eulerZ());
    if (!copy) continue;
    copy->SetActive(first->activeSelf());
    proj[i] = copy->GetComponent<Rigidbody2D>();
  }
  for (Rigidbody2D* p : proj) {
    if (!p) continue;
    if (auto* e = p->GetComponent<EFFECT_CLASS>()) {
      Log::Debug("projAutour: binding ", p->gameObject()->name);
      if (eff) e->Init(eff->rbLink.get(), eff->playDir.get(), eff->teamEffect);
    }
  }
}

void projAutour::expl() {
  const int n = static_cast<int>(proj.size());
  for (Rigidbody2D* p : proj) {
    if (!p) continue;
    const Vec3 pos = transform()->position();
    const float rot = transform()->eulerZ();
    GameObject* go = p->gameObject();
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerZ(rot);
    go->SetActive(true);
    p->SetPosition(pos);
    p->SetRotation(rot);
    // Shots are reused on later shows; leftover velocity would add to the new impulse.
    p->SetVelocity({});
    const float a = rot * Mathf::Deg2Rad;
    // This is the up direction for the angle: 0 degrees gives (0, 1), 90 gives (-1, 0).
    p->AddForce(Vec2{-std::sin(a), std::cos(a)} * kProjAutour.impulse, ForceMode2D::Impulse);
    // The next shot reads this new angle; 8 entries turn the ring 45 degrees at a time.
    if (n > 0) transform()->Rotate(static_cast<float>(360 / n));
  }
  gameObject()->SetActive(false);
}

}  // namespace game
