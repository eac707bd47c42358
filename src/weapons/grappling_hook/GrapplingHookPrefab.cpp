// The grappling hook template: a launcher welded to the hand with the stowed hook at its end,
// and the flying hook with its rope, hit detector and shot.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "weapons/grappling_hook/GrappinCont.h"
#include "weapons/grappling_hook/GrappinShot.h"

namespace game {

namespace {

struct GrapplingHookTuning {
  // Launcher (kg, 1/s): held in line with the forearm, its barrel along +y.
  float mass = 0.6f;
  float angularDrag = 1.f;
  float holdAngle = 90.f;
  float barrelLength = 0.9f, barrelWidth = 0.3f;
  float gripLength = 0.35f, gripWidth = 0.16f;
  // The hook, stowed on the barrel's end or flying: its shank along +y, the tip up.
  float hookWidth = 0.36f, hookLength = 0.42f;
  float ropeWidth = 0.05f;
  // Hits: the launcher lightly, the hook harder.
  float launcherDamage = 0.04f, hookDamage = 0.08f;
  float chocWeapon = 10.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 3.f;
  // Shot (steps; impulse per unit of aim; hand pull, units/s per unit of clamped d²).
  int cooldown = 100;
  int activeDuration = 60;
  float shootForce = 3.5f;
  float speed = -6.f;
  // Colours and draw order.
  Color metal{0.55f, 0.58f, 0.62f, 1};
  Color grip{0.25f, 0.25f, 0.28f, 1};
  Color hook{0.8f, 0.8f, 0.85f, 1};
  Color rope{0.75f, 0.6f, 0.4f, 1};
  int order = 6;
};
constexpr GrapplingHookTuning kHook{};

const WeaponDataRef kHookData =
    std::make_shared<WeaponData>(WeaponData{{kHook.activeDuration}, {kHook.cooldown}, {Color::white()}});

HitDetectorDef Detector(float damage) {
  const auto& k = kHook;
  return {.damage = damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
          .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()};
}

// Shank with two barbs, drawn around the hook's origin.
Sprite HookShape() {
  const auto& k = kHook;
  const float w = k.hookWidth / 2, h = k.hookLength / 2;
  return Sprite::Polygon({{-0.05f, -h}, {0.05f, -h}, {0.05f, h * 0.3f}, {w, h}, {0.05f, h * 0.6f}, {0, h},
                          {-0.05f, h * 0.6f}, {-w, h}, {-0.05f, h * 0.3f}});
}

GameObject* BuildGrapplingHook(Scene& s) {
  const auto& k = kHook;
  GameObject* root = WeaponKit::MakeRoot(s, {"GrapplingHook", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* barrel = root->AddComponent<BoxCollider2D>();
  barrel->SetSize({k.barrelWidth, k.barrelLength});
  barrel->SetOffset({0, k.barrelLength / 2});
  auto* fj = root->AddComponent<FixedJoint2D>();
  fj->SetAutoConfigureConnectedAnchor(false);
  fj->SetAnchor({0, 0});
  fj->SetConnectedAnchor({0, 0});
  Transform* t = root->transform();
  WeaponKit::AddSprite(s, t, "Barrel", Sprite::Box(k.barrelWidth, k.barrelLength), k.metal, k.order,
                       {0, k.barrelLength / 2});
  WeaponKit::AddSprite(s, t, "Grip", Sprite::Box(k.gripWidth, k.gripLength), k.grip, k.order + 1);
  GameObject* base = s.CreateGameObject("RopeBase", t);
  base->transform()->SetLocalPosition(Vec3{0, k.barrelLength, 0});
  CollisionWeapon* launcherHit = WeaponKit::AddHitDetector(root, rb, Detector(k.launcherDamage));

  // The stowed hook sits on the barrel's end, a part of the launcher's body.
  SpriteRenderer* stowedLook = WeaponKit::AddSprite(s, t, "StowedHook", HookShape(), k.hook, k.order + 1,
                                                    {0, k.barrelLength + k.hookLength / 2});
  auto* stowedShape = stowedLook->gameObject()->AddComponent<BoxCollider2D>();
  stowedShape->SetSize({k.hookWidth, k.hookLength});

  // The flying hook: its own body, off until the first shot; the rope is its first child.
  GameObject* fly = s.CreateGameObject("FlyingHook", t);
  fly->tag = Tags::kWeapon;
  fly->SetLayer(Layers::kWeaponAbility[0]);
  fly->transform()->SetLocalPosition(Vec3{0, k.barrelLength + k.hookLength / 2, 0});
  GameObject* ropeGo = s.CreateGameObject("Rope", fly->transform());
  auto* rope = ropeGo->AddComponent<LineRenderer>();
  rope->SetWidth(k.ropeWidth);
  rope->startColor = rope->endColor = k.rope;
  rope->sortingOrder = k.order - 1;
  rope->SetEnabled(false);
  auto* flyRb = fly->AddComponent<Rigidbody2D>();
  flyRb->SetMass(kGrappinShot.mass);
  flyRb->SetDrag(kGrappinShot.drag);
  flyRb->SetBullet(true);
  flyRb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  auto* flyShape = fly->AddComponent<BoxCollider2D>();
  flyShape->SetSize({k.hookWidth, k.hookLength});
  SpriteRenderer* flyLook = WeaponKit::AddSprite(s, fly->transform(), "Look", HookShape(), k.hook, k.order + 1);
  // It leaves from inside the launcher's end: never caught on its own launcher.
  Physics2D::IgnoreCollision(flyShape, barrel);
  Physics2D::IgnoreCollision(flyShape, stowedShape);
  CollisionWeapon* hookHit = WeaponKit::AddHitDetector(fly, flyRb, Detector(k.hookDamage));
  fly->AddComponent<Effect>()->GameObjlayer = {fly};

  auto* shot = fly->AddComponent<GrappinShot>();
  shot->rbStaticGrappin = rb;
  shot->rbShotGrappin = flyRb;
  shot->BaseGrappin = base->transform();
  shot->speed = k.speed;
  shot->shootForce = k.shootForce;
  shot->colGrabStatic = stowedShape;
  shot->spGrabStatic = stowedLook;
  shot->colGrabShoot = flyShape;
  shot->spGrabShoot = flyLook;
  shot->LaunchGrab = ClipLibrary::Get("whoosh");
  shot->ImpactGrab = ClipLibrary::Get("hit3");
  shot->SetEnabled(false);
  fly->SetActive(false);

  auto* cont = root->AddComponent<GrappinCont>();
  cont->fj = fj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kHookData;
  cont->LaunchGrappin = shot;
  cont->colWeap = {launcherHit, hookHit};
  cont->Rb = rb;
  shot->grappin = cont;

  // The shot reads its running time and cooldown at entry 0; the rope is the hook's first child.
  assert(kHookData->Cooldown.size() == 1 && kHookData->ActiveDuration.size() == 1);
  assert(fly->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>() == rope);
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("GrapplingHook", &BuildGrapplingHook);

}  // namespace game
