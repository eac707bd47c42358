// The spear template: one long shaft (the weapon's root) hinged to the hand near its butt, its
// head forward along -y; a hit detector on the head and a weaker one on the shaft.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "weapons/spear/SpearAttack.h"
#include "weapons/spear/SpearCont.h"

namespace game {

namespace {

struct SpearTuning {
  // Shaft: kg, 1/s. The hinge is at the local origin; the head points along -y.
  float mass = 0.6f;
  float angularDrag = 1.f;
  float butt = 0.6f;          // shaft behind the hand, units
  float shaftLength = 3.f;    // from the butt to the head
  float shaftWidth = 0.1f;
  float headLength = 0.45f, headWidth = 0.24f;
  // Held in a fist across the forearm, as the sword is, and free to turn about the hand: the
  // stick push points it, so a thrust goes where the fighter aims.
  float holdAngle = 90.f;
  float maniement = 2500.f;   // stick push
  float speedDash = 1500.f;   // thrust force factor
  // Hits.
  float headDamage = 0.18f;
  float headChocWeapon = 12.f, headChocHead = 8.f, headChocLimb = 8.f, headChocSmallLimb = 5.f;
  float shaftDamage = 0.04f;
  float shaftChocWeapon = 6.f, shaftChocHead = 3.f, shaftChocLimb = 3.f, shaftChocSmallLimb = 2.f;
  // Power, steps.
  int cooldown = 140;
  int activeDuration = 80;
  // Draw order and colours.
  int order = 6;
  Color wood{0.55f, 0.36f, 0.18f, 1};
  Color quickReady{0.55f, 0.85f, 1, 1};
  Color chargedReady{1, 0.45f, 0.15f, 1};
};
constexpr SpearTuning kSpear{};
// The anchor and the hold come back only when the running time meets the stroke steps.
static_assert(kSpear.activeDuration >= kSpearAttack.strokeSteps, "a thrust must outlast its strokes");
static_assert(kSpear.cooldown > 0, "the spear needs a cooldown");

const WeaponDataRef kSpearData = std::make_shared<WeaponData>(
    WeaponData{{kSpear.activeDuration}, {kSpear.cooldown}, {kSpear.quickReady, kSpear.chargedReady}});
static_assert(SpearColor::kQuick == 0 && SpearColor::kCharged == 1, "the colour entries above follow this order");

std::vector<Vec2> HeadOutline() {
  const auto& k = kSpear;
  const float y0 = k.butt - k.shaftLength, w = k.headWidth / 2;
  return {{-w, y0}, {0, y0 - k.headLength}, {w, y0}, {0, y0 + k.headLength * 0.3f}};
}

GameObject* BuildSpear(Scene& s) {
  const auto& k = kSpear;
  GameObject* root = WeaponKit::MakeRoot(s, {"Spear", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* hj = WeaponKit::AddLimbHinge(root, {.useLimits = false});

  // Shaft and head are child colliders of the one body, each with its own detector.
  const float shaftMid = k.butt - k.shaftLength / 2;
  SpriteRenderer* shaftSprite = WeaponKit::AddSprite(s, root->transform(), "Shaft",
                                                     Sprite::Box(k.shaftWidth, k.shaftLength), k.wood, k.order,
                                                     {0, shaftMid});
  shaftSprite->gameObject()->AddComponent<BoxCollider2D>()->SetSize({k.shaftWidth, k.shaftLength});
  SpriteRenderer* head =
      WeaponKit::AddSprite(s, root->transform(), "Head", Sprite::Polygon(HeadOutline()), k.quickReady, k.order + 1);
  head->gameObject()->AddComponent<PolygonCollider2D>()->SetPoints(HeadOutline());

  CollisionWeapon* headHit = WeaponKit::AddHitDetector(
      head->gameObject(), rb,
      {.damage = k.headDamage, .chocWeapon = k.headChocWeapon, .chocHead = k.headChocHead,
       .chocLimb = k.headChocLimb, .chocSmallLimb = k.headChocSmallLimb, .sounds = WeaponKit::BladeSounds()});
  CollisionWeapon* shaftHit = WeaponKit::AddHitDetector(
      shaftSprite->gameObject(), rb,
      {.damage = k.shaftDamage, .chocWeapon = k.shaftChocWeapon, .chocHead = k.shaftChocHead,
       .chocLimb = k.shaftChocLimb, .chocSmallLimb = k.shaftChocSmallLimb, .sounds = WeaponKit::BladeSounds()});

  auto* cont = root->AddComponent<SpearCont>();
  auto* thrust = root->AddComponent<SpearAttack>();
  thrust->spear = cont;
  thrust->rbSpear = rb;
  thrust->speedDash = k.speedDash;
  thrust->attack = ClipLibrary::Get("swing");
  thrust->SetEnabled(false);

  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kSpearData;
  cont->SpearAtt = thrust;
  cont->sp = head;
  cont->colWeap = {headHit, shaftHit};
  cont->Rb = rb;
  cont->rbManche = rb;
  cont->maniement = k.maniement;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Spear", &BuildSpear);

}  // namespace game
