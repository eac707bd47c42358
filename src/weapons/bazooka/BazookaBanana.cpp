#include "weapons/bazooka/BazookaBanana.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void BazookaBanana::BuildFlow() {
  GameObject* parent = arme.get();
  const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(kFlowEntry) : std::string();
  GameObject* go = prefab.empty() ? nullptr : Instantiate(prefab, {}, 0, parent ? parent->transform() : nullptr);
  if (!go) {
    Log::Warn(gameObject()->name, ": no muzzle flow effect at entry ", kFlowEntry);
    return;
  }
  go->transform()->SetLocalPosition(Vec3{flowPos.x, flowPos.y, 0});
  go->transform()->SetEulerZ(transform()->eulerZ());
  go->SetActive(false);
  Flow = go;
}

void BazookaBanana::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  if (!FirstTime) BuildFlow();
  GameObject* parent = arme.get();
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, shot, 1.f, parent ? parent->transform() : nullptr);
  maxTime = timeAb;
  if (GameObject* f = Flow.get()) {
    f->SetActive(false);  // a flow still showing starts again
    f->SetActive(true);
  }
  const int n = static_cast<int>(bullets.size());
  if (n > 0) {
    if (Rigidbody2D* b = Bullet(bananeNum); b && SpawnPoint) {
      // Idle or still flying, it leaves the muzzle again; its speed is kept.
      GameObject* go = b->gameObject();
      go->SetActive(false);
      const Vec3 m = SpawnPoint->position();
      b->transform()->SetPosition(Vec2{m.x + defaultpos.x, m.y + defaultpos.y});
      b->transform()->SetEulerZ(0);
      go->SetActive(true);
      b->AddForce(PowerHit * -SpeedBullet, ForceMode2D::Impulse);
    }
    bananeNum = (bananeNum + 1) % n;
  }
  PowerRecul = PowerHit.y < kBazookaBanana.liftAimY ? kBazookaBanana.liftMode : kBazookaBanana.throwMode;
  RecoilMove(PowerHit, Recoil);
  if (Rigidbody2D* r = rb.get(); r && !r->freezeRotation()) {
    r->SetFreezeRotation(true);  // held through the kick for one step
    frozeRotation_ = true;
  }
}

void BazookaBanana::ThrowHolder() {
  const auto& k = kBazookaBanana;
  PlayerDirection* pd = playDir.get();
  Rigidbody2D* body = pd ? pd->AvanceCorps : nullptr;
  if (!body) return;
  if (PowerRecul == k.throwMode && time > maxTime - (k.throwSteps + 1)) {
    body->AddForce(PowerHit * -k.throwImpulse, ForceMode2D::Impulse);
  } else if (PowerRecul == k.liftMode && time > maxTime - (k.liftSteps + 1)) {
    const float vy = body->velocity().y;
    if (vy < k.liftTargetSpeed) body->AddForce(Vec2{0, (k.liftTargetSpeed - vy) * k.liftGain}, ForceMode2D::Impulse);
  }
}

void BazookaBanana::FixedUpdate() {
  // The count goes first here; the step's throw still runs on the step the time runs out.
  --time;
  if (time <= 0) SetEnabled(false);
  ThrowHolder();
  // Only the freeze this ability set is undone.
  if (frozeRotation_ && time > maxTime - (kBazookaBanana.liftSteps + 1)) {
    if (Rigidbody2D* r = rb.get()) r->SetFreezeRotation(false);
    frozeRotation_ = false;
  }
}

}  // namespace game
