// The circular saw template: the blade (the weapon's root) with its teeth and a turning hub,
// spun by a motor hinge on a handle that is hinged to the hand; a hit detector on each body.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "weapons/circular_saw/CircularSawCont.h"
#include "weapons/circular_saw/CircularSawGrow.h"
#include "weapons/circular_saw/SawRotateItself.h"

namespace game {

namespace {

struct CircularSawTuning {
  // Blade, the root: kg, 1/s, units. Its collider radius at rest is the growth's rest radius.
  float bladeMass = 0.5f;
  float bladeAngularDrag = 0.05f;
  int teeth = 8;
  float toothSize = 0.16f;
  float hubDiameter = 0.36f;
  // Handle: from the blade's axle up to the grip, units; kg.
  float handleMass = 0.4f;
  float handleLength = 1.2f, handleWidth = 0.16f;
  float gripFromTop = 0.15f;       // where the hand holds it, below its top end
  Vec2 handGrip{0, -0.2f};         // on the hand (forearm), near the wrist
  float handleLimit = 35.f;        // degrees either way of the hold
  float motorTorque = 400.f;       // N·m of the blade's motor
  // Stick push on hand, handle and blade.
  float maniment = 300.f;
  // Hits.
  float bladeDamage = 0.12f;
  float bladeChocWeapon = 10.f, bladeChocHead = 7.f, bladeChocLimb = 7.f, bladeChocSmallLimb = 5.f;
  float handleDamage = 0.04f;
  float handleChocWeapon = 6.f, handleChocHead = 3.f, handleChocLimb = 3.f, handleChocSmallLimb = 2.f;
  // Power: growth, steps. Longer than the handle's push so a ride can start with it.
  int cooldown = 260;
  int activeDuration = 180;
  // Draw order and colours.
  int order = 6;
  Color tooth{0.75f, 0.78f, 0.82f, 1};
  Color hub{0.25f, 0.25f, 0.28f, 1};
};
constexpr CircularSawTuning kSaw{};
static_assert(kSaw.cooldown > 0 && kSaw.activeDuration > 0, "the saw needs a cooldown and a running time");
static_assert(kSaw.teeth > 0, "the saw's growth scales its teeth");

const WeaponDataRef kSawData = std::make_shared<WeaponData>(
    WeaponData{{kSaw.activeDuration}, {kSaw.cooldown}, {kCircularSawCycle.bladeReady}});

void AddTeeth(Scene& s, GameObject* blade, CircularSawCont* cont) {
  const auto& k = kSaw;
  const float r = kCircularSawGrow.restRadius;
  for (int i = 0; i < k.teeth; ++i) {
    const float a = 360.f * static_cast<float>(i) / static_cast<float>(k.teeth);
    const Vec2 at = Vec2::Rotate({r, 0}, a);
    SpriteRenderer* sr = WeaponKit::AddSprite(s, blade->transform(), "Tooth", Sprite::Box(k.toothSize, k.toothSize),
                                              k.tooth, k.order - 1, at, a + 45.f);
    auto* box = sr->gameObject()->AddComponent<BoxCollider2D>();
    box->SetSize({k.toothSize, k.toothSize});
    cont->scie.push_back(box);
  }
}

GameObject* BuildCircularSaw(Scene& s) {
  const auto& k = kSaw;
  const auto& g = kCircularSawGrow;
  GameObject* root = WeaponKit::MakeRoot(s, {"CircularSaw", k.bladeMass, k.bladeAngularDrag});
  auto* blade = root->GetComponent<Rigidbody2D>();
  auto* cc = root->AddComponent<CircleCollider2D>();
  cc->SetRadius(g.restRadius);
  auto* bladeSprite = root->AddComponent<SpriteRenderer>();
  bladeSprite->sprite = Sprite::Circle(2 * g.restRadius);
  bladeSprite->color = kCircularSawCycle.bladeReady;
  bladeSprite->sortingOrder = k.order;
  SpriteRenderer* hub =
      WeaponKit::AddSprite(s, root->transform(), "Hub", Sprite::Box(k.hubDiameter, k.hubDiameter * 0.3f), k.hub,
                           k.order + 1);
  hub->gameObject()->AddComponent<SawRotateItself>();

  // The handle runs from the axle to the grip; the hand holds it near its top.
  GameObject* handleGo = s.CreateGameObject("Handle", root->transform());
  handleGo->tag = Tags::kWeapon;
  handleGo->SetLayer(Layers::kWeapon[0]);
  handleGo->transform()->SetLocalPosition(Vec3{0, k.handleLength / 2, 0});
  auto* handle = handleGo->AddComponent<Rigidbody2D>();
  handle->SetMass(k.handleMass);
  auto* handleBox = handleGo->AddComponent<BoxCollider2D>();
  handleBox->SetSize({k.handleWidth, k.handleLength});
  auto* handleSprite = handleGo->AddComponent<SpriteRenderer>();
  handleSprite->sprite = Sprite::Box(k.handleWidth, k.handleLength);
  handleSprite->color = kCircularSawCycle.handleReady;
  handleSprite->sortingOrder = k.order + 2;
  auto* hj = WeaponKit::AddLimbHinge(
      handleGo, {.anchor = {0, k.handleLength / 2 - k.gripFromTop}, .connectedAnchor = k.handGrip,
                 .limit = k.handleLimit});

  auto* hjRot = root->AddComponent<HingeJoint2D>();
  hjRot->SetAutoConfigureConnectedAnchor(false);
  hjRot->SetAnchor({0, 0});
  hjRot->SetConnectedAnchor({0, -k.handleLength / 2});
  hjRot->SetConnectedBody(handle);
  hjRot->SetUseMotor(true);
  hjRot->SetMotor({-kCircularSawCycle.spinSpeed, k.motorTorque});

  CollisionWeapon* bladeHit = WeaponKit::AddHitDetector(
      root, blade,
      {.damage = k.bladeDamage, .chocWeapon = k.bladeChocWeapon, .chocHead = k.bladeChocHead,
       .chocLimb = k.bladeChocLimb, .chocSmallLimb = k.bladeChocSmallLimb, .sounds = WeaponKit::BladeSounds()});
  CollisionWeapon* handleHit = WeaponKit::AddHitDetector(
      handleGo, handle,
      {.damage = k.handleDamage, .chocWeapon = k.handleChocWeapon, .chocHead = k.handleChocHead,
       .chocLimb = k.handleChocLimb, .chocSmallLimb = k.handleChocSmallLimb, .sounds = WeaponKit::BladeSounds()});

  auto* cont = root->AddComponent<CircularSawCont>();
  AddTeeth(s, root, cont);

  auto* growth = root->AddComponent<CircularSawGrow>();
  growth->saw = cont;
  growth->cc = cc;
  growth->grow = ClipLibrary::Get("zoom");
  growth->SetEnabled(false);

  cont->hj = hj;
  cont->hjRot = hjRot;
  cont->weapData = kSawData;
  cont->DashAttack = growth;
  cont->sp = bladeSprite;
  cont->spManche = handleSprite;
  cont->colWeap = {bladeHit, handleHit};
  cont->Rb = blade;
  cont->rbManche = handle;
  cont->maniment = k.maniment;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("CircularSaw", &BuildCircularSaw);

}  // namespace game
