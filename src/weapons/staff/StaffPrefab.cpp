// The staff template: one long pole on a body hinged to both hands, its hit detector, the
// growth on the same object and a power stripe along the pole.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "weapons/staff/StaffAbility.h"
#include "weapons/staff/StaffCont.h"

namespace game {

namespace {

struct StaffTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.f;
  // Shape, local units at rest length: the pole runs along x, the first hand at x = 0; the
  // growth slides it forwards, towards +x, through that hand.
  float back = 1.f, front = 2.f;  // pole ends behind and in front of the first hand
  float width = 0.14f;
  float secondHandX = -0.45f;     // the second hand's hold
  // Stick forces, N per unit of stick (whole forces, not per step).
  float speed = 25.f;       // on the pole
  float maniement = 8.f;    // on each hand, opposite ways
  // Hits at rest; the growth adds to them.
  float damage = 0.12f;
  float chocWeapon = 8.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 3.f;
  // Power: growth.
  int cooldown = 180;        // steps, longer than the growth's 80
  int activeDuration = 80;   // steps
  float pushForce = -15.f;   // units/s: negative shoves the holder away from the surface
  // Look.
  float stripeWidth = 0.05f;
  float capLength = 0.12f;
  int order = 6;
  Color wood{0.55f, 0.35f, 0.17f, 1};
  Color cap{0.75f, 0.7f, 0.55f, 1};
  Color ready{0.55f, 1, 0.75f, 1};
};
constexpr StaffTuning kStaff{};

const WeaponDataRef kStaffData =
    std::make_shared<WeaponData>(WeaponData{{kStaff.activeDuration}, {kStaff.cooldown}, {kStaff.ready}});

GameObject* BuildStaff(Scene& s) {
  const auto& k = kStaff;
  const float length = k.back + k.front;
  const float mid = (k.front - k.back) / 2;
  GameObject* root = WeaponKit::MakeRoot(s, {"Staff", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* pole = root->AddComponent<BoxCollider2D>();
  pole->SetSize({length, k.width});
  pole->SetOffset({mid, 0});

  // The hands turn freely round the pole. The first hand's hinge rests at the origin: the
  // growth's end puts it back there.
  HingeJoint2D* hj1 = WeaponKit::AddLimbHinge(root, {.anchor = kStaffGrowth.restAnchor, .useLimits = false});
  HingeJoint2D* hj2 = WeaponKit::AddLimbHinge(root, {.anchor = {k.secondHandX, 0}, .useLimits = false});

  WeaponKit::AddSprite(s, root->transform(), "Pole", Sprite::Box(length, k.width), k.wood, k.order, {mid, 0});
  for (float x : {-k.back + k.capLength / 2, k.front - k.capLength / 2})
    WeaponKit::AddSprite(s, root->transform(), "Cap", Sprite::Box(k.capLength, k.width), k.cap, k.order + 1, {x, 0});
  SpriteRenderer* stripe = WeaponKit::AddSprite(s, root->transform(), "Stripe",
                                     Sprite::Box(length - 2 * k.capLength, k.stripeWidth), k.ready, k.order + 1,
                                     {mid, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* cont = root->AddComponent<StaffCont>();
  cont->hj1 = hj1;
  cont->hj2 = hj2;
  cont->rb = rb;
  cont->speed = k.speed;
  cont->maniement = k.maniement;
  cont->weapData = kStaffData;
  cont->sp = stripe;
  cont->colWeap = {hit};

  auto* grow = root->AddComponent<StaffAbility>();
  grow->staff = cont;
  grow->rbStaff = rb;
  grow->pushForce = k.pushForce;
  grow->PowerAbility = ClipLibrary::Get("zoom");
  grow->Contact = {ClipLibrary::Get("bump"), ClipLibrary::Get("place")};
  grow->SetEnabled(false);
  cont->DashAttack = grow;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Staff", &BuildStaff);

}  // namespace game
