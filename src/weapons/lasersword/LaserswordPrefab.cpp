// The laser sword template: hilt and glowing blade on one body hinged to the hand, its hit
// detector, the three power indicators, the shots and the throw; then the two shot templates.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/DestroyOnHit.h"
#include "weapons/lasersword/LaserFlash.h"
#include "weapons/lasersword/LaserswordAbilities.h"
#include "weapons/lasersword/LaserswordCont.h"
#include "weapons/lasersword/LaserswordLaunch.h"

namespace game {

namespace {

struct LaserswordTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.f;
  // Shape, local units; the grip centre is the pivot, the blade points along +y.
  float hiltLength = 0.55f, hiltWidth = 0.16f;
  float bladeBase = 0.3f, bladeLength = 1.9f, bladeWidth = 0.12f;
  float glowMargin = 0.06f;
  float muzzleGap = 0.15f;  // the shots start this far past the tip
  // Hinge to the hand, as the sword: in line with the forearm, giving this far either way.
  float holdAngle = 90.f;
  float hingeLimit = 30.f;
  float maniement = 300.f;  // stick push, force per unit of stick per second of step
  // Hits.
  float damage = 0.14f;
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Powers: 0 force shot, 1 electric beam, 2 throw (steps).
  int forceCooldown = 90, forceDuration = 10;
  int beamCooldown = 110, beamDuration = 10;
  int throwCooldown = 160, throwDuration = 100;
  float speedLaunch = 3.f;  // shot impulse: 30 units/s on the force shot
  float defaultRot = -90.f;  // the shots' own +y along the aim
  float LaunchSpeed = 25.f;  // throw: about 27 units/s
  float RotSpeed = 900.f;    // degrees per second
  // Indicators on the hilt.
  float indicDiameter = 0.11f;
  float indicY[3] = {-0.17f, 0.f, 0.17f};
  // Force shot.
  float forceMass = 0.1f, forceDiameter = 0.36f;
  float forceDamage = 0.1f, forceChoc = 5.f;
  int forceLife = 60;  // steps
  float forceVanishDelay = 0.02f;  // s after its first contact
  // Electric beam: grows this much per step, for its life.
  float beamMass = 0.05f, beamWidth = 0.14f;
  float beamGrowth = 0.25f;
  float beamDamage = 0.08f, beamChoc = 4.f;
  int beamLife = 30;  // steps
  // Draw order and colours.
  int order = 6;
  Color hilt{0.3f, 0.3f, 0.33f, 1};
  Color glow{0.2f, 0.9f, 1, 0.6f};
  Color core{0.85f, 1, 1, 1};
  Color indic[3] = {Color{0.3f, 0.6f, 1, 1}, Color{1, 1, 0.2f, 1}, Color{1, 0.3f, 0.2f, 1}};
  Color forceColor{0.4f, 0.7f, 1, 0.9f};
  Color beamColor{1, 1, 0.4f, 0.9f};
};
constexpr LaserswordTuning kLaser{};

constexpr const char* kForceShot = "LaserForceShot";
constexpr const char* kBeam = "LaserBeam";
const WeaponDataRef kLaserData = std::make_shared<WeaponData>(
    WeaponData{{kLaser.forceDuration, kLaser.beamDuration, kLaser.throwDuration},
               {kLaser.forceCooldown, kLaser.beamCooldown, kLaser.throwCooldown},
               {kLaser.indic[0], kLaser.indic[1], kLaser.indic[2]}});
// Slot j of the shots is entry j.
const ParticleConteneurRef kShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{kForceShot, kBeam}});

GameObject* BuildLasersword(Scene& s) {
  const auto& k = kLaser;
  GameObject* root = WeaponKit::MakeRoot(s, {"LaserSword", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  const float bladeMid = k.bladeBase + k.bladeLength / 2;
  auto* blade = root->AddComponent<BoxCollider2D>();
  blade->SetSize({k.bladeWidth, k.bladeLength});
  blade->SetOffset({0, bladeMid});
  auto* hilt = root->AddComponent<BoxCollider2D>();
  hilt->SetSize({k.hiltWidth, k.hiltLength});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  Transform* t = root->transform();
  WeaponKit::AddSprite(s, t, "Glow", Sprite::Capsule(k.bladeWidth + 2 * k.glowMargin, k.bladeLength + 2 * k.glowMargin),
                       k.glow, k.order, {0, bladeMid});
  SpriteRenderer* core =
      WeaponKit::AddSprite(s, t, "Core", Sprite::Capsule(k.bladeWidth, k.bladeLength), k.core, k.order + 1, {0, bladeMid});
  WeaponKit::AddSprite(s, t, "Hilt", Sprite::Box(k.hiltWidth, k.hiltLength), k.hilt, k.order + 2);
  std::array<GameObject*, 3> indic{};
  for (size_t i = 0; i < indic.size(); ++i) {
    indic[i] = WeaponKit::AddSprite(s, t, "Indicator", Sprite::Circle(k.indicDiameter), k.indic[i], k.order + 3,
                                    {0, k.indicY[i]})
                   ->gameObject();
    indic[i]->SetActive(false);
  }
  GameObject* muzzle = s.CreateGameObject("Muzzle", t);
  muzzle->transform()->SetLocalPosition(Vec3{0, k.bladeBase + k.bladeLength + k.muzzleGap, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* shots = root->AddComponent<LaserswordAbilities>();
  shots->arme = root;
  shots->rb = rb;
  shots->SpawnPoint = muzzle->transform();
  shots->ListPrefabEffect = kShots;
  shots->bullets.assign(kShots->PartEclat.size(), {});
  shots->speedLaunch = k.speedLaunch;
  shots->defaultRot = k.defaultRot;
  shots->force = ClipLibrary::Get("laser");
  shots->electric = ClipLibrary::Get("zoom");
  shots->SetEnabled(false);
  assert(shots->TemplatesReady());

  auto* toss = root->AddComponent<LaserswordLaunch>();
  toss->rbLasersword = rb;
  toss->telep = root->AddComponent<teleportable>();
  toss->telep->SetEnabled(false);
  toss->launch = ClipLibrary::Get("whoosh");
  toss->LaunchSpeed = k.LaunchSpeed;
  toss->RotSpeed = k.RotSpeed;
  toss->holdAngle = k.holdAngle;
  toss->SetEnabled(false);

  auto* cont = root->AddComponent<LaserswordCont>();
  cont->Indic = indic;
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kLaserData;
  assert(kLaserData->Cooldown.size() == 3 && kLaserData->ActiveDuration.size() == 3);
  cont->Abilities = {shots, shots, toss};
  cont->sp = core;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniement;
  toss->lasersword = cont;
  return root;
}

// A ball of force along the aim: hits the other sides, vanishes just after its first contact or
// at the end of its life, and meets walls when bullets are set to.
GameObject* BuildForceShot(Scene& s) {
  const auto& k = kLaser;
  const ShotParts p = WeaponKit::MakeShot(s, {.name = kForceShot,
                                              .mass = k.forceMass,
                                              .radius = k.forceDiameter / 2,
                                              .damage = k.forceDamage,
                                              .choc = k.forceChoc});
  GameObject* go = p.go;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.forceLife;
  go->AddComponent<DestroyOnHit>()->TimeDestroy = k.forceVanishDelay;
  go->AddComponent<AdaptCollision>();
  WeaponKit::AddSprite(s, go->transform(), "Ball", Sprite::Circle(k.forceDiameter), k.forceColor, k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colWeap = {p.hit};
  go->SetActive(false);
  return go;
}

// The electric beam: a bar from its base along its own +y, hinged to the blade once shown; its
// length is its y scale, grown by its LaserFlash from 0.
GameObject* BuildBeam(Scene& s) {
  const auto& k = kLaser;
  GameObject* go = s.CreateGameObject(kBeam);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeapon[0]);
  go->transform()->SetLocalScale(Vec3{1, 0, 0});
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(k.beamMass);
  rb->SetGravityScale(0);
  auto* bar = go->AddComponent<BoxCollider2D>();
  bar->SetSize({k.beamWidth, 1});
  bar->SetOffset({0, 0.5f});
  auto* hj = go->AddComponent<HingeJoint2D>();
  hj->SetEnabled(false);  // connected to the blade when first shown
  CollisionWeapon* hit = WeaponKit::AddHitDetector(
      go, rb,
      {.damage = k.beamDamage, .chocWeapon = k.beamChoc, .chocHead = k.beamChoc, .chocLimb = k.beamChoc,
       .chocSmallLimb = k.beamChoc, .attackOnlyEnemy = true, .sounds = WeaponKit::BladeSounds()});
  hit->RedContact = hit->GreenContact = hit->PurpleContact = true;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.beamLife;
  WeaponKit::AddSprite(s, go->transform(), "Bolt", Sprite::Box(k.beamWidth, 1), k.beamColor, k.order + 2, {0, 0.5f});
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colWeap = {hit};
  auto* flash = go->AddComponent<LaserFlash>();
  flash->rb = rb;
  flash->speed = k.beamGrowth;
  flash->hj = hj;
  flash->eff = eff;
  flash->col = bar;
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("LaserSword", &BuildLasersword);
static const bool kRegForce = eng::RegisterPrefab(kForceShot, &BuildForceShot);
static const bool kRegBeam = eng::RegisterPrefab(kBeam, &BuildBeam);

}  // namespace game
