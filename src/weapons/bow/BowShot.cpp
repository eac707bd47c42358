#include "weapons/bow/BowShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/bow/BowCont.h"
#include "weapons/bow/arrow.h"

namespace game {

void BowShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // Silent: the sound comes with each arrow.
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, nullptr, 1.f, arme ? arme->transform() : nullptr);
}

void BowShot::OnPoolObjectBuilt(GameObject* projectile, int /*slot*/) {
  auto* a = projectile->GetComponent<arrow>();
  if (!a || !hitMarkPrefab || a->shootExplosion) return;
  // Beside the arrow, not under it: the mark shows after the arrow has switched itself off.
  Transform* parent = projectile->transform()->parent();
  GameObject* mark = Instantiate(hitMarkPrefab, projectile->transform()->position(), 0, parent);
  if (!mark) return;
  mark->SetActive(false);
  a->shootExplosion = mark;
}

void BowShot::MoveHolder(Vec2 d) {
  PlayerDirection* pd = playDir.get();
  for (Rigidbody2D* b : {rb.get(), pd ? pd->tete : nullptr, pd ? pd->RelativeCorpsPoint : nullptr,
                         pd ? pd->corpsR : nullptr})
    if (b) b->MovePosition(b->position() + d);
}

void BowShot::OnActiveStep() {
  PlayerDirection* pd = playDir.get();
  BowCont* b = bow;
  if (!pd || !b) return;
  const auto& k = kBowShot;
  const Vec2 aim = pd->dirPower;
  const float c = b->ChargeRatio();
  // The drawing pose: the drawing arm to the target, the hand and the other arm back.
  if (c > k.drawFrom && c <= k.drawTo && (aim.sqrMagnitude() > k.aimArms || b->multishot)) {
    pd->direction.x /= k.stickXDivisor;
    const float kb = b->knockback;
    if (Rigidbody2D* a = b->AvantBras.get()) a->AddForce((Vec2{0, 0.2f} - aim) * (300.f / 3.f * kb));
    if (Rigidbody2D* h = b->Bras.get()) h->AddForce((aim + Vec2{0, 0.4f}) * (100.f / 3.f * kb));
    if (Rigidbody2D* a = b->AvantBras2.get()) a->AddForce((aim + Vec2{0, 0.4f}) * (100.f * 0.25f * kb));
  }
  if (time == k.dashAt && aim.y < 0) MoveHolder(aim * -(b->dash * Time::fixedDeltaTime()));
  b->BalanceOff();
  if (aim != Vec2{} || b->multishot) ++b->CoolDownShoot;
}

void BowShot::OnTimeUp() {
  if (BowCont* b = bow) {
    b->multishot = false;
    b->reduce = 1;
    b->knockback = kBowCycle.afterKnockback;
    b->setAttack(true);  // the balance, legs and feet the shots took
  }
}

void BowShot::FixedUpdate() {
  PooledShotAbility::FixedUpdate();  // the draw, the dash, the charge and the timer
  Shoot();                           // still runs on the step the time ran out
}

void BowShot::Shoot() {
  PlayerDirection* pd = playDir.get();
  BowCont* b = bow;
  if (!pd || !b) return;
  if (!(pd->direction != Vec2{} || b->multishot) || b->ChargeRatio() < kBowShot.arrowCharge) return;
  b->CoolDownShoot = 0;
  const Vec2 aim = pd->dirPower;
  if (Rigidbody2D* a = Bullet(FirstIdle())) {
    if (source && shot) source->PlayOneShot(shot, 1.f);
    GameObject* go = a->gameObject();
    const float rot = transform()->eulerZ();
    const Vec3 at = transform()->position();
    a->transform()->SetEulerZ(rot);
    a->transform()->SetPosition(Vec2{at.x, at.y} + Vec2::Rotate({0, kBowShot.arrowOffset}, rot));
    a->SetVelocity({});  // an idle arrow keeps no speed from its last flight
    go->SetActive(true);
    a->AddForce(aim * -SpeedBullet, ForceMode2D::Impulse);
  }
  if (b->multishot && aim.y < 0) {
    const float step = b->dash * Time::fixedDeltaTime();
    MoveHolder(Vec2{-kBowShot.liftSideFactor * aim.x * step, -aim.y * step});
  }
}

void BowShot::LateUpdate() {
  if (bow) bow->DrawString(bow->ChargeRatio() > kBowCycle.drawnFrom);
}

}  // namespace game
