/*
 * Runs the leap and slam as a countdown in physics steps: `activated` starts it, FixedUpdate
 * pushes according to the steps passed, and HeadStrike may show the blast once along the way. The
 * move borrows the ability layer and the holder's rotation freeze. Flags record what was really
 * taken, and EndMove gives back just that, whether the move runs out, is disabled or is started
 * again.
 */
#include "weapons/axe/AxeExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/WEAPON_CLASS.h"

namespace game {

void AxeExplosion::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void AxeExplosion::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  EndMove();  // a move still running hands back what it holds before the new one starts
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  TotalTime = static_cast<float>(time);
  // The blast is built on the first activation and then reused, so it keeps the team and ability
  // number of that call.
  if (!FirstTime && rbAxe) {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, {}, 0, rbAxe->transform())) {
        fx->transform()->SetLocalPosition(Vec3{kAxeMove.blastOffset.x, kAxeMove.blastOffset.y, 0});
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbAxe, playDir, TeamAb);
        ExplosionAxe = fx;
      }
    }
    FirstTime = true;
  }
  if (GameObject* fx = ExplosionAxe.get()) fx->SetActive(false);
  int layer = gameObject()->layer(), up = WEAPON_CLASS::AbilityLayerOf(layer);
  if (up != layer) {
    gameObject()->SetLayer(up);
    onAbilityLayer_ = true;
  }
  body_ = playDir ? playDir->AvanceCorps : nullptr;
  if (Rigidbody2D* body = body_.get()) {
    // Already held by something else: then the end must leave it held.
    frozeRotation_ = !body->freezeRotation();
    if (frozeRotation_) body->SetFreezeRotation(true);
  }
  Impact = false;
}

void AxeExplosion::EndMove() {
  if (onAbilityLayer_) {
    gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
    onAbilityLayer_ = false;
  }
  if (frozeRotation_)
    if (Rigidbody2D* body = body_.get()) body->SetFreezeRotation(false);
  frozeRotation_ = false;
}

void AxeExplosion::FixedUpdate() {
  time -= 1;
  const int t = time;
  const auto T = static_cast<int>(TotalTime);
  if (time <= 0) {
    EndMove();
    SetEnabled(false);
  }
  Rigidbody2D* body = body_.get();
  const float h = Time::fixedDeltaTime();
  const PlayerDirection* holder = playDir.get();
  const float dx = holder ? holder->direction.x : 0.f;
  const auto& k = kAxeMove;
  // With T = 100 the rise pushes at t = 99 to 81, nothing pushes at 80, and the slam pushes at 79
  // to 41; after that the holder moves freely until the countdown ends.
  if (t > T - k.riseSteps) {
    if (body) body->AddForce(Vec2{dx * k.riseSide * h, k.riseUp * h}, ForceMode2D::Impulse);
  } else if (t > T - k.slamEnd && t < T - k.riseSteps) {
    if (body) body->AddForce(Vec2{dx * k.riseSide * h, k.slamDown * h}, ForceMode2D::Impulse);
    if (rbAxe) rbAxe->AddForce(Vec2{0, k.axeDown * h}, ForceMode2D::Impulse);
  }
}

void AxeExplosion::HeadStrike(Transform* head) {
  GameObject* fx = ExplosionAxe.get();
  if (!fx || !head || fx->activeSelf() || Impact) return;
  // With a total of 100 the head is refused down to time 65 and can first burst at 64, which is 36
  // steps in.
  if (time >= static_cast<int>(TotalTime) - kAxeMove.armedAfter) return;
  fx->SetActive(false);
  Transform* t = fx->transform();
  t->SetPosition(head->position());
  t->SetEulerZ(head->eulerZ());
  t->SetLocalScale({1, 1, 1});
  Impact = true;
  fx->SetActive(true);
  if (source && explosion) source->PlayOneShot(explosion);
}

}  // namespace game
