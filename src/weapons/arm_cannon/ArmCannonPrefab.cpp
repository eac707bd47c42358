// The arm cannon template: a barrel along y hinged to the hand by its front, the power colours,
// its hit detector, the automatic shot and the three powers (green shot, red laser, plasma),
// and their shots and effects.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/DestroyOnHit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/arm_cannon/ArmCannonCont.h"
#include "weapons/arm_cannon/ArmCannonGreen.h"
#include "weapons/arm_cannon/ArmCannonRedLaser.h"
#include "weapons/arm_cannon/plasma.h"
#include "weapons/arm_cannon/rebondLaser.h"

namespace game {

namespace {

struct ArmCannonTuning {
  // Body (kg, 1/s).
  float mass = 0.7f;
  float angularDrag = 2.f;
  // Shape, local units, along y. The stick pulls the centre past the hand, so the muzzle (+y)
  // points through the hand at what the shots fly to.
  float width = 0.26f, length = 0.9f;
  float hingeY = 0.3f;  // the hand holds the front
  float muzzleY = 0.55f;
  float ringY = 0.36f, ringWidth = 0.34f, ringHeight = 0.1f;
  float maniement = 500.f;  // stick push: force per unit of stick, per second of step
  // Hits of the cannon itself.
  float damage = 0.06f;
  float chocWeapon = 8.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Automatic fire.
  int TimeRepeatShoot = 18;  // steps
  int autoPool = 4;
  float autoSpeed = 1.6f;    // impulse; 40 units/s on the pellet
  float autoRecoil = 5.f;    // units/s of the recoil move
  // Powers: 0 green shot, 1 red laser, 2 plasma.
  int cooldown0 = 110, cooldown1 = 170, cooldown2 = 140;  // steps
  int duration0 = 10, duration1 = 45, duration2 = 10;     // steps; the laser charges 40 of them
  float greenSpeed = 3.f;    // impulse; 30 units/s on the shot
  float greenRecoil = 20.f;  // units/s
  float laserSpeed = 3.f;    // impulse; 60 units/s on the laser
  float laserForce = 20.f;   // N of the charge push; the firing kick is half of it as an impulse
  int plasmaPool = 3;
  float plasmaSpeed = 2.f;   // impulse; 25 units/s on the plasma
  // Shots.
  float pelletMass = 0.04f, pelletRadius = 0.06f, pelletDamage = 0.05f, pelletChoc = 2.f;
  int pelletLife = 40;  // steps
  float greenMass = 0.1f, greenRadius = 0.16f, greenDamage = 0.25f, greenChoc = 5.f;
  int greenLife = 70;
  float laserMass = 0.05f, laserRadius = 0.08f, laserDamage = 0.3f, laserChoc = 6.f;
  float laserLength = 0.8f;
  int laserLife = 50;
  float plasmaMass = 0.08f, plasmaRadius = 0.14f, plasmaGravity = 0.2f, plasmaDamage = 0.1f, plasmaChoc = 2.f;
  int plasmaStuck = 60;   // steps stuck before it ends
  int plasmaFlight = 90;  // steps of a flight that meets no fighter
  float vanishDelay = 0.02f;  // s after the first contact of a pellet or a green shot
  // Effects.
  float flashSize = 0.6f;
  int flashLife = 8;
  float chargeSize = 0.35f;
  int chargeLife = 45;  // steps: the whole charge
  // Draw order and colours.
  int order = 6;
  Color green{0.2f, 0.95f, 0.3f, 1}, red{1, 0.2f, 0.15f, 1}, purple{0.7f, 0.25f, 1, 1};
  Color ring{0.3f, 0.3f, 0.34f, 1};
  Color pellet{1, 0.95f, 0.6f, 1};
};
constexpr ArmCannonTuning kCannon{};

const WeaponDataRef kCannonData = std::make_shared<WeaponData>(
    WeaponData{{kCannon.duration0, kCannon.duration1, kCannon.duration2},
               {kCannon.cooldown0, kCannon.cooldown1, kCannon.cooldown2},
               {}});
const ColorShemeRef kPowerColors =
    std::make_shared<ColorSheme>(ColorSheme{{kCannon.green, kCannon.red, kCannon.purple}});

constexpr const char* kPellet = "ArmCannonPellet";
constexpr const char* kGreenShot = "ArmCannonGreenShot";
constexpr const char* kGreenFlash = "ArmCannonFlash";
constexpr const char* kLaser = "ArmCannonLaser";
constexpr const char* kCharge = "ArmCannonCharge";
constexpr const char* kPlasmaPrefab = "ArmCannonPlasma";
const ParticleConteneurRef kPellets = std::make_shared<ParticleConteneur>(ParticleConteneur{{kPellet}});
const ParticleConteneurRef kGreen = std::make_shared<ParticleConteneur>(ParticleConteneur{{kGreenShot, kGreenFlash}});
const ParticleConteneurRef kRed = std::make_shared<ParticleConteneur>(ParticleConteneur{{kLaser, kCharge}});
const ParticleConteneurRef kPlasmas = std::make_shared<ParticleConteneur>(ParticleConteneur{{kPlasmaPrefab}});

// The pool-shot fields of the green and red powers (the kit's pooled shot is a plain one).
template <typename A>
A* AddPowerShot(GameObject* root, Rigidbody2D* rb, Transform* muzzle, const ParticleConteneurRef& shots, int pool,
           float speed) {
  auto* a = root->AddComponent<A>();
  a->arme = root;
  a->rb = rb;
  a->SpawnPoint = muzzle;
  a->ListPrefabEffect = shots;
  a->bullets.assign(static_cast<size_t>(pool), {});
  a->SpeedBullet = speed;
  a->passOwnWeapon = true;  // the shots start at the front of the barrel
  a->SetEnabled(false);
  assert(a->PoolTemplateReady(0));
  return a;
}

GameObject* BuildArmCannon(Scene& s) {
  const auto& k = kCannon;
  GameObject* root = WeaponKit::MakeRoot(s, {"ArmCannon", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  root->AddComponent<BoxCollider2D>()->SetSize({k.width, k.length});
  auto* hj = WeaponKit::AddLimbHinge(root, {.anchor = {0, k.hingeY}, .useLimits = false});

  Transform* t = root->transform();
  SpriteRenderer* barrel =
      WeaponKit::AddSprite(s, t, "Barrel", Sprite::Box(k.width, k.length), k.green, k.order);
  WeaponKit::AddSprite(s, t, "Ring", Sprite::Box(k.ringWidth, k.ringHeight), k.ring, k.order + 1, {0, k.ringY});
  GameObject* muzzleGo = s.CreateGameObject("Muzzle", t);
  muzzleGo->transform()->SetLocalPosition(Vec3{0, k.muzzleY, 0});
  Transform* muzzle = muzzleGo->transform();

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* autoShot = WeaponKit::AddPooledShot(
      root, rb, muzzle, {.shots = kPellets, .pool = k.autoPool, .speed = k.autoSpeed, .recoil = k.autoRecoil, .volume = 0.4f});
  autoShot->passOwnWeapon = true;

  auto* green = AddPowerShot<ArmCannonGreen>(root, rb, muzzle, kGreen, 1, k.greenSpeed);
  green->Recoil = true;
  green->recoilForce = k.greenRecoil;
  green->shot = ClipLibrary::Get("shot");
  assert(PrefabExists(kGreen->At(1)));

  auto* laser = AddPowerShot<ArmCannonRedLaser>(root, rb, muzzle, kRed, 1, k.laserSpeed);
  laser->recoilForce = k.laserForce;
  laser->shot = ClipLibrary::Get("laser");
  laser->prep = ClipLibrary::Get("zoom");
  assert(PrefabExists(kRed->At(1)));

  auto* plasmaShot = WeaponKit::AddPooledShot(
      root, rb, muzzle, {.shots = kPlasmas, .pool = k.plasmaPool, .speed = k.plasmaSpeed, .clip = "bip2"});
  plasmaShot->passOwnWeapon = true;

  auto* cont = root->AddComponent<ArmCannonCont>();
  cont->hj = hj;
  cont->weapData = kCannonData;
  cont->colSch = kPowerColors;
  cont->Abilities = {green, laser, plasmaShot};
  cont->ConstantShot = autoShot;
  cont->sp = barrel;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniement;
  cont->TimeRepeatShoot = k.TimeRepeatShoot;
  assert(cont->TemplateComplete());
  // A shorter laser stops before its charge fires.
  if (kCannonData->ActiveDurationAt(1) < ArmCannonRedLaser::kShortestDuration)
    Log::Error("ArmCannon: the red laser runs ", kCannonData->ActiveDurationAt(1), " steps, its charge needs ",
               ArmCannonRedLaser::kShortestDuration);
  assert(kCannonData->ActiveDurationAt(1) >= ArmCannonRedLaser::kShortestDuration);
  return root;
}

// A shot of the pools: the kit's round projectile with its look, its life, and the wall setting.
ShotParts Shot(Scene& s, const ShotDef& def, int life, Sprite look, Color c) {
  ShotParts p = WeaponKit::MakeShot(s, def);
  p.go->AddComponent<DestroyInTime>()->timeToDesactive = life;
  p.go->AddComponent<AdaptCollision>();
  WeaponKit::AddSprite(s, p.go->transform(), "Look", std::move(look), c, kCannon.order + 2);
  auto* eff = p.go->AddComponent<Effect>();
  eff->GameObjlayer = {p.go};
  eff->colWeap = {p.hit};
  return p;
}

GameObject* BuildPellet(Scene& s) {
  const auto& k = kCannon;
  ShotParts p = Shot(s, {kPellet, k.pelletMass, k.pelletRadius, 0, k.pelletDamage, k.pelletChoc}, k.pelletLife,
                     Sprite::Capsule(k.pelletRadius * 2, k.pelletRadius * 4), k.pellet);
  p.go->AddComponent<DestroyOnHit>()->TimeDestroy = k.vanishDelay;
  p.go->SetActive(false);
  return p.go;
}

GameObject* BuildGreenShot(Scene& s) {
  const auto& k = kCannon;
  ShotParts p = Shot(s, {kGreenShot, k.greenMass, k.greenRadius, 0, k.greenDamage, k.greenChoc}, k.greenLife,
                     Sprite::Circle(k.greenRadius * 2), k.green);
  p.go->AddComponent<DestroyOnHit>()->TimeDestroy = k.vanishDelay;
  p.go->SetActive(false);
  return p.go;
}

// A bouncing bolt of light, drawn along y.
GameObject* BuildLaser(Scene& s) {
  const auto& k = kCannon;
  ShotParts p = Shot(s, {kLaser, k.laserMass, k.laserRadius, 0, k.laserDamage, k.laserChoc}, k.laserLife,
                     Sprite::Capsule(k.laserRadius * 2, k.laserLength), k.red);
  p.collider->SetBounciness(1);
  p.collider->SetFriction(0);
  p.go->AddComponent<rebondLaser>()->ColisionSound = ClipLibrary::Get("bump");
  p.go->SetActive(false);
  return p.go;
}

GameObject* BuildPlasma(Scene& s) {
  const auto& k = kCannon;
  ShotParts p = Shot(s, {kPlasmaPrefab, k.plasmaMass, k.plasmaRadius, k.plasmaGravity, k.plasmaDamage, k.plasmaChoc},
                     k.plasmaFlight, Sprite::Circle(k.plasmaRadius * 2), k.purple);
  auto* pin = p.go->AddComponent<HingeJoint2D>();
  pin->SetEnabled(false);
  auto* stuck = p.go->AddComponent<DestroyInTime>();
  stuck->timeToDesactive = k.plasmaStuck;
  stuck->SetEnabled(false);
  auto* pl = p.go->AddComponent<plasma>();
  pl->Joint = pin;
  pl->rb = p.rb;
  pl->dit = stuck;
  pl->life = p.go->GetComponent<DestroyInTime>();
  pl->SoundEnd = ClipLibrary::Get("explosion");
  pl->explosion = Instantiate(EffectPrefab::kExplosion, Vec3{}, 0, p.go->transform());
  p.go->SetActive(false);
  return p.go;
}

// A flash that hides itself.
GameObject* Flash(Scene& s, const char* name, Transform* parent, float size, Color c, int life) {
  GameObject* go = s.CreateGameObject(name, parent);
  go->SetLayer(Layers::kNothing);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(size);
  sr->color = c;
  sr->sortingOrder = kCannon.order + 3;
  go->AddComponent<DestroyInTime>()->timeToDesactive = life;
  return go;
}

GameObject* BuildGreenFlash(Scene& s) {
  const auto& k = kCannon;
  GameObject* go = Flash(s, kGreenFlash, nullptr, k.flashSize, Color{k.green.r, k.green.g, k.green.b, 0.6f}, k.flashLife);
  go->AddComponent<Effect>();
  go->SetActive(false);
  return go;
}

// The charge glow; its first child is the firing flash.
GameObject* BuildCharge(Scene& s) {
  const auto& k = kCannon;
  GameObject* go = Flash(s, kCharge, nullptr, k.chargeSize, Color{k.red.r, k.red.g, k.red.b, 0.5f}, k.chargeLife);
  Flash(s, "FireFlash", go->transform(), k.flashSize, Color{1, 0.6f, 0.5f, 0.7f}, k.flashLife);
  go->AddComponent<Effect>();
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("ArmCannon", &BuildArmCannon);
static const bool kRegPellet = eng::RegisterPrefab(kPellet, &BuildPellet);
static const bool kRegGreen = eng::RegisterPrefab(kGreenShot, &BuildGreenShot);
static const bool kRegFlash = eng::RegisterPrefab(kGreenFlash, &BuildGreenFlash);
static const bool kRegLaser = eng::RegisterPrefab(kLaser, &BuildLaser);
static const bool kRegCharge = eng::RegisterPrefab(kCharge, &BuildCharge);
static const bool kRegPlasma = eng::RegisterPrefab(kPlasmaPrefab, &BuildPlasma);

}  // namespace game
