/*
 * Runs one crossbow shot from activation to time-up, with the charge kept in CrossBowCont. Each
 * step first poses the arms and raises the charge, then Bolt checks the raised value and launches
 * a pooled bolt against the aim. When the time is up, the holder's balance and the normal charge
 * divisor come back.
 */
#include "weapons/crossbow/CrossBowShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/crossbow/CrossBowCont.h"

namespace game {

void CrossBowShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // Silent: the sound comes with each bolt.
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, nullptr, 1.f, arme ? arme->transform() : nullptr);
}

void CrossBowShot::MoveHolder(Vec2 d) {
  PlayerDirection* pd = playDir.get();
  for (Rigidbody2D* b : {rb.get(), pd ? pd->tete : nullptr, pd ? pd->RelativeCorpsPoint : nullptr,
                         pd ? pd->corpsR : nullptr})
    if (b) b->MovePosition(b->position() + d);
}

void CrossBowShot::OnActiveStep() {
  PlayerDirection* pd = playDir.get();
  CrossBowCont* cb = crossbow;
  if (!pd || !cb) return;
  const auto& k = kCrossBowShot;
  const Vec2 aim = pd->dirPower;
  const float c = cb->ChargeRatio();
  // The drawing pose: the drawing arm to the target, the hand and the other arm back.
  if (c > k.drawFrom && c <= k.drawTo && (aim.sqrMagnitude() > k.aimArms || cb->multishot)) {
    pd->direction.x /= k.stickXDivisor;
    const float kb = cb->knockback;
    // Pushed against the stick, the way the bolts fly: aim (1, 0) with knockback 5 gives (-1, 0.2)
    // * 500 = (-500, 100).
    if (Rigidbody2D* a = cb->AvantBras.get()) a->AddForce((Vec2{0, 0.2f} - aim) * (300.f / 3.f * kb));
    if (Rigidbody2D* h = cb->Bras.get()) h->AddForce((aim + Vec2{0, 0.4f}) * (100.f / 3.f * kb));
    if (Rigidbody2D* a = cb->AvantBras2.get()) a->AddForce((aim + Vec2{0, 0.4f}) * (100.f * 0.25f * kb));
  }
  if (time == k.dashAt && aim.y < 0) MoveHolder(aim * -(cb->dash * Time::fixedDeltaTime()));
  cb->BalanceOff();
  if (aim != Vec2{} || cb->multishot) ++cb->CoolDownShoot;
}

void CrossBowShot::OnTimeUp() {
  if (CrossBowCont* cb = crossbow) {
    cb->BalanceBack();
    cb->multishot = false;
    cb->reduce = 1;
    // The scale is 1 only until a first shot has ended; from then on it rests at 1.5 between
    // powers.
    cb->knockback = kCrossBowCycle.afterKnockback;
  }
}

void CrossBowShot::FixedUpdate() {
  PooledShotAbility::FixedUpdate();  // the draw, the dash, the charge and the timer
  Bolt();                            // still runs on the step the time ran out
}

void CrossBowShot::Bolt() {
  PlayerDirection* pd = playDir.get();
  CrossBowCont* cb = crossbow;
  if (!pd || !cb) return;
  // With reduce 0.3 a bolt needs charge 16, not 15: in single precision 15 / 0.3f comes out just
  // under 50.
  if (!(pd->direction != Vec2{} || cb->multishot) || cb->ChargeRatio() < kCrossBowShot.boltCharge) return;
  cb->CoolDownShoot = 0;
  if (source && shot) source->PlayOneShot(shot, 1.f);
  const Vec2 aim = pd->dirPower;
  // With no idle bolt in the pool, the charge is still spent and the sound still plays.
  if (Rigidbody2D* b = Bullet(FirstIdle())) {
    GameObject* go = b->gameObject();
    // Off while it is turned, placed and stopped; the impulse comes last, so the launch speed owes
    // nothing to the previous flight.
    go->SetActive(false);
    const float rot = transform()->eulerZ();
    const Vec3 at = transform()->position();
    b->transform()->SetEulerZ(rot);
    b->transform()->SetPosition(Vec2{at.x, at.y} + Vec2::Rotate({0, kCrossBowShot.boltOffset}, rot));
    b->SetVelocity({});  // an idle bolt keeps no speed from its last flight
    go->SetActive(true);
    b->AddForce(aim * -SpeedBullet, ForceMode2D::Impulse);
  }
  if (cb->multishot && aim.y < 0) {
    const float step = cb->dash * Time::fixedDeltaTime();
    // With dash 25 and a 0.02 s step, aim (0.6, -0.8) moves the holder by (-0.18, 0.4).
    MoveHolder(Vec2{-kCrossBowShot.liftSideFactor * aim.x * step, -aim.y * step});
  }
}

void CrossBowShot::LateUpdate() {
  if (!crossbow) return;
  crossbow->DrawString();
  if (crossbow->viseurPoint) crossbow->viseurPoint->SetPosition(transform()->position());
}

}  // namespace game
