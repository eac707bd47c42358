#include "weapons/cards/CardAbility.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/cards/carteTrow.h"

namespace game {

void CardAbility::OnPoolObjectBuilt(GameObject* card, int /*slot*/) {
  if (auto* c = card->GetComponent<carteTrow>()) c->cardAb = this;
  for (Collider2D* own : card->GetComponentsInChildren<Collider2D>(true))
    for (Collider2D* deck : deckColliders)
      if (deck) Physics2D::IgnoreCollision(own, deck);
}

void CardAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // Every card comes from template entry 0; the ability number is the card type.
  CommonStart(timeAb, playdirPl, 0, TeamAb, nullptr, 0, nullptr);
  numAb = numAbility;
  const int slot = FirstIdle();
  if (slot < 0) return;  // every card in flight: the cooldown is spent all the same
  Rigidbody2D* card = Bullet(slot);
  Transform* t = card->transform();
  const Vec3 here = transform()->position();
  t->SetPosition(Vec2{here.x, here.y});
  t->SetEulerZ(Mathf::Atan2Deg(PowerHit.y, PowerHit.x));
  // A pooled card leaves at rest, whatever it carried when it was switched off.
  card->SetVelocity({});
  card->SetAngularVelocity(0);
  card->gameObject()->SetActive(true);
  card->AddTorque(PowerHit.x > 0 ? kCardThrow.spin : -kCardThrow.spin, ForceMode2D::Impulse);
  card->AddForce(PowerHit * SpeedBullet, ForceMode2D::Impulse);
  if (source && trow) source->PlayOneShot(trow, kCardThrow.throwVolume);
}

}  // namespace game
