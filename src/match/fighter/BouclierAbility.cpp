#include "match/fighter/BouclierAbility.h"

#include "match/common/ContactTag.h"

namespace game {

// Read here rather than at the first step, so the first bubble starts from the authored scale
// (the bubble object starts inactive, and its enabling comes before its first step).
void BouclierAbility::Awake() { baseScale = transform()->localScale().x; }

void BouclierAbility::OnEnable() {
  size = baseScale;
  Apply();
  attackedShield = false;
  reachMaxSize = false;
}

void BouclierAbility::Apply() { transform()->SetLocalScale(Vec3{size, size, size}); }

void BouclierAbility::FixedUpdate() {
  if (sizeMax > size && !attackedShield) {
    size += growFactor;
    Apply();
  }
  if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void BouclierAbility::Hit(bool byWeapon) {
  if (!byWeapon || !reachMaxSize) return;
  attackedShield = true;
  if (size > 0) {
    size -= 1;
    Apply();
  }
}

void BouclierAbility::OnCollisionEnter2D(const Collision2D& c) { Hit(ContactHasTag(c, Tags::kWeapon)); }

}  // namespace game
