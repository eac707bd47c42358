// The hammer template: a handle hinged to the hand and a head welded to its far end, two hit
// detectors, the cooldown bar along the handle and the whirl with its trail.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "weapons/hammer/HammerCont.h"
#include "weapons/hammer/HammerRotation.h"

namespace game {

namespace {

struct HammerTuning {
  // Bodies, kg.
  float headMass = 0.4f, handleMass = 0.1f;
  float angularDrag = 1.f;
  // Shape, units. The handle runs from the grip along its -y, away from the elbow as the hand
  // does; the head sits across its far end.
  float handleLength = 1.6f, handleWidth = 0.14f;
  Vec2 headSize{0.55f, 0.95f};  // along the handle, across it
  float barWidth = 0.07f;
  float barFrameY = -0.6f;      // the full bar then spans the handle
  // Held: the handle in line with the hand, hanging down; it may give this far.
  float holdAngle = -90.f;  // the head's turn from the hand; the handle turns it back
  float handleTurn = 90.f;
  float hingeLimit = 60.f;
  float maniement = 400.f;  // base stick push on the head
  // Hits.
  float headDamage = 0.11f, handleDamage = 0.02f;
  float chocWeapon = 12.f, chocHead = 8.f, chocLimb = 8.f, chocSmallLimb = 5.f;
  // The whirl (steps; spin force).
  int cooldown = 150;
  int activeDuration = 40;
  float rotationSpeed = 3000.f;
  // Colours and draw order.
  Color head{0.55f, 0.57f, 0.62f, 1};
  Color wood{0.45f, 0.28f, 0.12f, 1};
  int order = 6;
};
constexpr HammerTuning kHammer{};

const ColorShemeRef kBarColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.5f, 0.95f, 1}, Color{1, 0.95f, 0.45f}, Color{0.6f, 1, 0.6f}, Color{1, 0.6f, 1}}});
const WeaponDataRef kHammerData = std::make_shared<WeaponData>(
    WeaponData{{kHammer.activeDuration}, {kHammer.cooldown}, {Color{0.5f, 0.95f, 1}}});
// The whirl's trail is the sword's streak, in the holder's colours.
const ParticleConteneurRef kWhirlEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{"SwordTrail"}});

HitDetectorDef Detector(float damage) {
  const auto& k = kHammer;
  return {.damage = damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
          .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()};
}

GameObject* BuildHammer(Scene& s) {
  const auto& k = kHammer;
  GameObject* root = WeaponKit::MakeRoot(s, {"Hammer", k.headMass, k.angularDrag});
  auto* head = root->GetComponent<Rigidbody2D>();
  root->AddComponent<BoxCollider2D>()->SetSize(k.headSize);

  // The handle: its grip is the weapon's origin, so the set-up puts it on the hand.
  GameObject* handleGo = WeaponKit::MakeRoot(s, {"Handle", k.handleMass, k.angularDrag});
  handleGo->transform()->SetParent(root->transform());
  handleGo->transform()->SetLocalEulerZ(k.handleTurn);
  auto* handle = handleGo->GetComponent<Rigidbody2D>();
  auto* handleShape = handleGo->AddComponent<BoxCollider2D>();
  handleShape->SetSize({k.handleWidth, k.handleLength});
  handleShape->SetOffset({0, -k.handleLength / 2});
  auto* hj = WeaponKit::AddLimbHinge(handleGo, {.limit = k.hingeLimit});
  WeaponKit::AddSprite(s, handleGo->transform(), "HandleSprite", Sprite::Box(k.handleWidth, k.handleLength), k.wood,
                       k.order, {0, -k.handleLength / 2});
  // The bar fills the handle from the head down to the grip.
  GameObject* frame = s.CreateGameObject("BarFrame", handleGo->transform());
  frame->transform()->SetLocalPosition(Vec3{0, k.barFrameY, 0});
  frame->transform()->SetLocalEulerZ(180);
  SpriteRenderer* bar = WeaponKit::AddSprite(s, frame->transform(), "Bar", Sprite::Box(k.barWidth, 1),
                                             kBarColors->Colors[0], k.order + 1);
  HammerCont::SetBar(bar, 1);

  // The head rides on the handle's far end; the hinge and this weld settle it there.
  auto* weld = root->AddComponent<FixedJoint2D>();
  weld->SetAutoConfigureConnectedAnchor(false);
  weld->SetAnchor({0, 0});
  weld->SetConnectedAnchor({0, -k.handleLength});
  weld->SetConnectedBody(handle);
  WeaponKit::AddSprite(s, root->transform(), "Head", Sprite::Box(k.headSize.x, k.headSize.y), k.head, k.order + 1);

  CollisionWeapon* headHit = WeaponKit::AddHitDetector(root, head, Detector(k.headDamage));
  CollisionWeapon* handleHit = WeaponKit::AddHitDetector(handleGo, handle, Detector(k.handleDamage));

  auto* whirl = root->AddComponent<HammerRotation>();
  whirl->rbhammer = head;
  whirl->rbmanche = handle;
  whirl->ListPrefabEffect = kWhirlEffects;
  whirl->rotSound = ClipLibrary::Get("whoosh");
  whirl->RotationSpeed = k.rotationSpeed;
  whirl->SetEnabled(false);

  auto* cont = root->AddComponent<HammerCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kHammerData;
  cont->RotationAttack = whirl;
  cont->sp = bar;
  cont->colWeap = {headHit, handleHit};
  cont->Rb = head;
  cont->rbManche = handle;
  cont->maniement = k.maniement;
  cont->colTeamIndic = kBarColors;
  whirl->hammer = cont;

  // The whirl must find its data and its trail for the variant the set-up passes (0).
  assert(!kHammerData->Cooldown.empty() && !kHammerData->ActiveDuration.empty());
  assert(!kWhirlEffects->At(0).empty());
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Hammer", &BuildHammer);

}  // namespace game
