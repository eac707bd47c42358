#include "match/effects/ball.h"

#include <climits>

#include "engine/render/ParticleSystem.h"
#include "match/common/ContactTag.h"

namespace game {

void ball::Awake() {
  GameObject* e = shootExplosion.get();
  if (e && e != gameObject() && e->transform()->IsChildOf(transform())) e->transform()->SetParent(transform()->parent());
}

void ball::FixedUpdate() {
  const int t = TimeDestroy;
  // Below zero it keeps counting: harmless until a contact starts a countdown.
  if (t > INT_MIN) TimeDestroy = t - 1;
  if (t != kBall.endAt) return;
  gameObject()->SetActive(false);
  if (!IsViolet) Burst();
}

void ball::Burst() {
  GameObject* e = shootExplosion.get();
  if (!e) return;
  auto* ps = e->GetComponent<ParticleSystem>();
  if (e->activeInHierarchy() && (!ps || ps->isPlaying())) return;  // still playing the last one
  if (ps) ps->startColor = col;
  Transform* t = e->transform();
  t->SetLocalScale(Vec3{sizeChild, sizeChild, 1});
  t->SetPosition(transform()->position());
  e->SetActive(true);
  if (ps && ps->isActiveAndEnabled()) ps->Play();
}

void ball::OnCollisionEnter2D(const Collision2D& c) {
  if (!gameObject()->activeInHierarchy()) return;  // an idle shot of the pool
  // Only the first contact starts the countdown: later ones do not lengthen the life.
  if (TimeDestroy <= 0)
    TimeDestroy = InstantDestroy ? kBall.instantLife : ContactHasTag(c, Tags::kWeapon) ? kBall.weaponLife : kBall.hitLife;
  if (xTimeShot && (ContactHasTag(c, Tags::kGround) || ContactHasTag(c, Tags::kWall) ||
                    ContactHasTag(c, Tags::kThirdSurface)))
    gameObject()->SetActive(false);
}

}  // namespace game
