// The sceptre template: a rod with an orb (the weapon's root) fixed on top of a handle that is
// hinged to the hand, a hit detector on each, the orb's sparks that show the power, and three
// powers: a ring shot against the aim, a shot that flies out and comes back to the rod, and a
// shot the aim steers.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/InstantReUsed.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/sceptre/ScepterCont.h"

namespace game {

namespace {

struct SceptreTuning {
  // Rod and orb, the root (kg, 1/s, units); the rod runs along +y from the handle's top.
  float mass = 0.8f;
  float angularDrag = 1.f;
  float rodLength = 1.1f, rodWidth = 0.12f;
  float orbDiameter = 0.4f;
  // Handle (kg, units), the hand holding it near its bottom.
  float handleMass = 0.3f;
  float handleLength = 0.5f, handleWidth = 0.16f;
  float gripFromBottom = 0.15f;
  float holdAngle = 90.f;  // in line with the forearm, away from the elbow
  float hingeLimit = 35.f;
  float handling = 350.f;  // stick push on the rod: force = stick × handling × step
  // Hits: the orb end strikes hard, the handle lightly.
  float damage = 0.12f;
  float chocWeapon = 7.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  float handleDamage = 0.05f;
  float handleChoc = 3.f;
  // Powers 0 ring shot, 1 returning shot, 2 steered shot (steps).
  int ringCooldown = 90, ringDuration = 10;
  int returnCooldown = 130, returnDuration = 10;
  int steeredCooldown = 150, steeredDuration = 10;
  int ringPool = 3, returnPool = 1, steeredPool = 2;
  float ringSpeed = 4.f;      // impulse on a 0.2 kg shot
  float returnSpeed = 6.f;    // on a 0.5 kg shot
  float steeredSpeed = 2.f;   // on a 0.3 kg shot, which then speeds up along the aim
  // Draw order and colours.
  int order = 6;
  Color rod{0.85f, 0.7f, 0.25f, 1};
  Color handle{0.35f, 0.2f, 0.1f, 1};
  Color orb{0.9f, 0.9f, 1, 1};
  Color ringReady{1, 0.5f, 0.1f, 1};
  Color returnReady{0.3f, 0.8f, 1, 1};
  Color steeredReady{0.8f, 0.3f, 1, 1};
};
constexpr SceptreTuning kSceptre{};

const WeaponDataRef kSceptreData = std::make_shared<WeaponData>(
    WeaponData{{kSceptre.ringDuration, kSceptre.returnDuration, kSceptre.steeredDuration},
               {kSceptre.ringCooldown, kSceptre.returnCooldown, kSceptre.steeredCooldown},
               {}});
const ColorShemeRef kSceptreColors = std::make_shared<ColorSheme>(
    ColorSheme{{kSceptre.ringReady, kSceptre.returnReady, kSceptre.steeredReady}});
const ParticleConteneurRef kRingShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kRingShot}});
const ParticleConteneurRef kReturnShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kReturnShot}});
const ParticleConteneurRef kSteeredShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kSteeredShot}});

GameObject* BuildSceptre(Scene& s) {
  const auto& k = kSceptre;
  GameObject* root = WeaponKit::MakeRoot(s, {"Sceptre", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();
  const float rodY = k.rodLength / 2;
  const float orbY = k.rodLength + k.orbDiameter / 2 - 0.05f;
  auto* rodBox = root->AddComponent<BoxCollider2D>();
  rodBox->SetSize({k.rodWidth, k.rodLength});
  rodBox->SetOffset({0, rodY});
  auto* orbCircle = root->AddComponent<CircleCollider2D>();
  orbCircle->SetRadius(k.orbDiameter / 2);
  orbCircle->SetOffset({0, orbY});
  WeaponKit::AddSprite(s, rt, "Rod", Sprite::Box(k.rodWidth, k.rodLength), k.rod, k.order, {0, rodY});
  WeaponKit::AddSprite(s, rt, "Orb", Sprite::Circle(k.orbDiameter), k.orb, k.order + 1, {0, orbY});

  // The handle below the rod; its hinge is what the hand holds.
  GameObject* handleGo = s.CreateGameObject("Handle", rt);
  handleGo->tag = Tags::kWeapon;
  handleGo->SetLayer(Layers::kWeapon[0]);
  handleGo->transform()->SetLocalPosition(Vec3{0, -k.handleLength / 2, 0});
  auto* handle = handleGo->AddComponent<Rigidbody2D>();
  handle->SetMass(k.handleMass);
  handleGo->AddComponent<BoxCollider2D>()->SetSize({k.handleWidth, k.handleLength});
  auto* handleSprite = handleGo->AddComponent<SpriteRenderer>();
  handleSprite->sprite = Sprite::Box(k.handleWidth, k.handleLength);
  handleSprite->color = k.handle;
  handleSprite->sortingOrder = k.order;
  HingeJoint2D* hj = WeaponKit::AddLimbHinge(
      handleGo, {.anchor = {0, -k.handleLength / 2 + k.gripFromBottom}, .limit = k.hingeLimit});
  auto* fix = root->AddComponent<FixedJoint2D>();
  fix->SetAutoConfigureConnectedAnchor(false);
  fix->SetAnchor({0, 0});
  fix->SetConnectedAnchor({0, k.handleLength / 2});
  fix->SetConnectedBody(handle);

  GameObject* sparks = s.CreateGameObject("Sparks", rt);
  sparks->SetLayer(Layers::kNothing);
  sparks->transform()->SetLocalPosition(Vec3{0, orbY, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->startLifetime = 0.4f;
  ps->startSize = 0.12f;
  ps->startColor = k.ringReady;

  CollisionWeapon* orbHit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));
  CollisionWeapon* handleHit = WeaponKit::AddHitDetector(
      handleGo, handle,
      {.damage = k.handleDamage, .chocWeapon = k.handleChoc, .chocHead = k.handleChoc, .chocLimb = k.handleChoc,
       .chocSmallLimb = k.handleChoc, .sounds = WeaponKit::BladeSounds()});

  GameObject* muzzle = s.CreateGameObject("Muzzle", rt);
  muzzle->SetLayer(Layers::kNothing);
  muzzle->transform()->SetLocalPosition(Vec3{0, orbY, 0});
  InstanteProjectil* ring = WeaponKit::AddPooledShot(
      root, rb, muzzle->transform(), {.shots = kRingShots, .pool = k.ringPool, .speed = k.ringSpeed, .clip = "laser"});
  InstanteProjectil* back = WeaponKit::AddPooledShot(
      root, rb, muzzle->transform(),
      {.shots = kReturnShots, .pool = k.returnPool, .speed = k.returnSpeed, .clip = "whoosh"});
  auto* steered = root->AddComponent<InstantReUsed>();
  steered->arme = root;
  steered->rb = rb;
  steered->SpawnPoint = muzzle->transform();
  steered->ListPrefabEffect = kSteeredShots;
  steered->bullets.assign(static_cast<size_t>(k.steeredPool), {});
  steered->SpeedBullet = k.steeredSpeed;
  steered->num = -1;  // from the orb itself
  steered->shot = ClipLibrary::Get("bip2");
  steered->SetEnabled(false);
  steered->PoolTemplateReady(0);

  auto* cont = root->AddComponent<ScepterCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kSceptreData;
  cont->colSch = kSceptreColors;
  cont->Abilities = {ring, back, steered};
  cont->spParticles = ps;
  cont->colWeap = {orbHit, handleHit};
  cont->Rb = rb;
  cont->rbManche = handle;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Sceptre", &BuildSceptre);

}  // namespace game
