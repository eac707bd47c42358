#include "weapons/gun/gunTrileShot.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/gun/gunCont.h"

namespace game {

void gunTrileShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // The fan fires every slot at once, so the new pool is not switched off first.
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, tripleShot, 1.f, gun ? gun->transform() : nullptr, false);
  const float speed = SpeedBullet * kSpeedFactor;
  Rigidbody2D* centre = Bullet(0);
  if (centre && sp) {
    const Vec3 m = sp->transform()->position();
    const Vec2 muzzle{m.x, m.y};
    // Placed, turned and switched on again, whether idle or still in flight.
    auto place = [&](Rigidbody2D* b, float rot) {
      b->gameObject()->SetActive(false);
      b->transform()->SetPosition(muzzle);
      b->transform()->SetEulerZ(rot);
      b->gameObject()->SetActive(true);
    };
    const float rot0 = Mathf::Atan2Deg(PowerHit.y, PowerHit.x) + 90.f;
    place(centre, rot0);
    centre->AddForce(PowerHit * -speed, ForceMode2D::Impulse);
    // -1, +1, -2, +2, ... times the spread round the centre bullet.
    float b = angleDispers;
    for (int i = 1; i < static_cast<int>(bullets.size()); ++i) {
      if (Rigidbody2D* shot = Bullet(i)) {
        const float rot = rot0 - b;
        place(shot, rot);
        shot->AddForce(Vec2::Rotate({0, speed}, rot), ForceMode2D::Impulse);
      }
      b = b > 0 ? -b : angleDispers - b;
    }
  }
  RecoilMove(PowerHit, recoil);
}

}  // namespace game
