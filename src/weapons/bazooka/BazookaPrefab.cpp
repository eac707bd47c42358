// The bazooka template: a tube hinged freely to the hand, its hit detector and ready indicator,
// the automatic shot with its pellets, the banana power with its bananas and muzzle flow.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/DestroyOnHit.h"
#include "match/effects/EffectPrefabParts.h"
#include "weapons/bazooka/BazookaBanana.h"
#include "weapons/bazooka/BazookaCont.h"
#include "weapons/bazooka/banana.h"

namespace game {

namespace {

struct BazookaTuning {
  // Body (kg, 1/s).
  float mass = 0.8f;
  float angularDrag = 2.f;
  // Shape, local units, drawn for a stick pointing right (mirrored for the left). The stick
  // pulls the tube's centre past the hand, so the muzzle (+x) points back through the hand at
  // what the shots fly to.
  float tubeLength = 1.4f, tubeHeight = 0.3f;
  float muzzleX = 1.f;  // past the tube's end by more than a banana's radius, so a shot leaves it free
  float indicX = -0.45f, indicLength = 0.25f, indicHeight = 0.12f;
  float hingeX = 0.3f;
  float maniement = 500.f;  // stick push: force per unit of stick, per second of step
  // Hits of the tube itself.
  float damage = 0.06f;
  float chocWeapon = 8.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Automatic fire.
  int TimeRepeatShoot = 20;  // steps
  int autoPool = 4;
  float autoSpeed = 1.5f;    // impulse; 30 units/s on a pellet
  float autoRecoil = 5.f;    // units/s of the recoil move
  // Banana power.
  int cooldown = 150;        // steps
  int activeDuration = 12;   // steps: covers the nine steps of the lift
  int bananaPool = 5;
  float bananaSpeed = 6.f;   // impulse; 24 units/s on a banana
  float bananaRecoil = 40.f; // units/s of the launcher's kick-back move
  // Pellet.
  float pelletMass = 0.05f;
  float pelletDiameter = 0.12f;
  float pelletDamage = 0.05f;
  float pelletChoc = 2.f;
  int pelletLife = 40;              // steps
  float pelletVanishDelay = 0.02f;  // s after its first contact
  // Banana.
  float bananaMass = 0.25f;
  float bananaGravity = 0.6f;
  float bananaDiameter = 0.36f;
  float bananaDamage = 0.1f;
  float bananaChoc = 6.f;
  float bananaBounce = 0.8f;  // it bounces round the arena rather than rolling to a stop
  float timeStun = 1.f;  // s of spinning
  int bananaLife = 200;  // steps: a banana that strikes no fighter still goes in the end
  // Muzzle flow.
  float flowDiameter = 0.45f;
  int flowLife = 8;  // steps
  // Draw order and colours.
  int order = 6;
  Color tube{0.25f, 0.4f, 0.2f, 1};
  Color ready{1, 0.9f, 0.2f, 1};
  Color pellet{1, 0.85f, 0.4f, 1};
  Color bananaColor{1, 0.88f, 0.1f, 1};
  Color flow{1, 1, 0.8f, 0.7f};
};
constexpr BazookaTuning kBaz{};

const WeaponDataRef kBazookaData =
    std::make_shared<WeaponData>(WeaponData{{kBaz.activeDuration}, {kBaz.cooldown}, {kBaz.ready}});
constexpr const char* kPelletPrefab = "BazookaPellet";
constexpr const char* kBananaPrefab = "Banana";
constexpr const char* kFlowPrefab = "BazookaFlow";
const ParticleConteneurRef kAutoShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{kPelletPrefab}});
// Entry 0 (the weapon's variant) the banana, entry 1 the muzzle flow.
const ParticleConteneurRef kBananaShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{kBananaPrefab, kFlowPrefab}});

GameObject* BuildBazooka(Scene& s) {
  const auto& k = kBaz;
  GameObject* root = WeaponKit::MakeRoot(s, {"Bazooka", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  root->AddComponent<BoxCollider2D>()->SetSize({k.tubeLength, k.tubeHeight});
  auto* hj = WeaponKit::AddLimbHinge(root, {.anchor = {k.hingeX, 0}, .useLimits = false});

  Transform* t = root->transform();
  SpriteRenderer* tube = WeaponKit::AddSprite(s, t, "Tube", Sprite::Box(k.tubeLength, k.tubeHeight), k.tube, k.order);
  SpriteRenderer* indic = WeaponKit::AddSprite(s, t, "Indicator", Sprite::Box(k.indicLength, k.indicHeight), k.ready,
                                               k.order + 1, {k.indicX, 0});
  GameObject* muzzle = s.CreateGameObject("Muzzle", t);
  muzzle->transform()->SetLocalPosition(Vec3{k.muzzleX, 0, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The abilities come before the controller, so a shot fired in a step is first moved in the next.
  InstanteProjectil* autoShot = WeaponKit::AddPooledShot(
      root, rb, muzzle->transform(),
      {.shots = kAutoShots, .pool = k.autoPool, .speed = k.autoSpeed, .recoil = k.autoRecoil, .volume = 0.4f});

  auto* bananaShot = root->AddComponent<BazookaBanana>();
  bananaShot->arme = muzzle;  // the flow shows at the muzzle, and follows its mirroring
  bananaShot->rb = rb;
  bananaShot->SpawnPoint = muzzle->transform();
  bananaShot->ListPrefabEffect = kBananaShots;
  bananaShot->bullets.assign(static_cast<size_t>(k.bananaPool), {});
  bananaShot->SpeedBullet = k.bananaSpeed;
  bananaShot->Recoil = k.bananaRecoil;
  bananaShot->flowPos = {};
  bananaShot->shot = ClipLibrary::Get("explosion");
  bananaShot->SetEnabled(false);
  assert(bananaShot->PoolTemplateReady(0));
  assert(PrefabExists(kBananaShots->At(BazookaBanana::kFlowEntry)));

  auto* cont = root->AddComponent<BazookaCont>();
  cont->hj = hj;
  cont->weapData = kBazookaData;
  assert(kBazookaData->Cooldown.size() > 0 && kBazookaData->ActiveDuration.size() > 0);
  cont->BananaShot = bananaShot;
  cont->ConstantShot = autoShot;
  cont->sp = tube;
  cont->spIndic = indic;
  cont->muzzle = muzzle->transform();
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniement;
  cont->TimeRepeatShoot = k.TimeRepeatShoot;
  return root;
}

// The kit's round shot with what both projectiles add: a look, a bounce, and the effect that
// turns them to the owner's side.
ShotParts MakeBazookaShot(Scene& s, const ShotDef& def, Sprite look, Color color, float bounciness = 0) {
  ShotParts p = WeaponKit::MakeShot(s, def);
  p.collider->SetBounciness(bounciness);
  AddShapeSprite(p.go, std::move(look), color, kBaz.order + 2);
  auto* eff = p.go->AddComponent<Effect>();
  eff->GameObjlayer = {p.go};
  eff->colWeap = {p.hit};
  return p;
}

// A small round: vanishes just after its first contact or at the end of its life, and goes on
// the ability layer when bullets are set to meet walls.
GameObject* BuildPellet(Scene& s) {
  const auto& k = kBaz;
  ShotParts p = MakeBazookaShot(s,
                                {.name = kPelletPrefab, .mass = k.pelletMass, .radius = k.pelletDiameter / 2,
                                 .damage = k.pelletDamage, .choc = k.pelletChoc},
                                Sprite::Circle(k.pelletDiameter), k.pellet);
  p.go->AddComponent<DestroyInTime>()->timeToDesactive = k.pelletLife;
  p.go->AddComponent<DestroyOnHit>()->TimeDestroy = k.pelletVanishDelay;
  p.go->AddComponent<AdaptCollision>();
  p.go->SetActive(false);
  return p.go;
}

// The banana arcs and bounces round the arena, stuns the fighters it strikes and bounces on; it starts with its count
// off, so it counts toward vanishing only once it has struck a fighter.
GameObject* BuildBanana(Scene& s) {
  const auto& k = kBaz;
  ShotParts p = MakeBazookaShot(s,
                                {.name = kBananaPrefab, .mass = k.bananaMass, .radius = k.bananaDiameter / 2,
                                 .gravityScale = k.bananaGravity, .damage = k.bananaDamage, .choc = k.bananaChoc},
                                Sprite::Capsule(k.bananaDiameter * 1.6f, k.bananaDiameter * 0.7f), k.bananaColor,
                                k.bananaBounce);
  auto* b = p.go->AddComponent<banana>();
  b->rb = p.rb;
  b->timeStun = k.timeStun;
  b->SetEnabled(false);
  p.go->AddComponent<DestroyInTime>()->timeToDesactive = k.bananaLife;
  p.go->SetActive(false);
  return p.go;
}

GameObject* BuildFlow(Scene& s) {
  const auto& k = kBaz;
  GameObject* go = s.CreateGameObject(kFlowPrefab);
  AddShapeSprite(go, Sprite::Circle(k.flowDiameter), k.flow, k.order + 3);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.flowLife;
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Bazooka", &BuildBazooka);
static const bool kRegPellet = eng::RegisterPrefab(kPelletPrefab, &BuildPellet);
static const bool kRegBanana = eng::RegisterPrefab(kBananaPrefab, &BuildBanana);
static const bool kRegFlow = eng::RegisterPrefab(kFlowPrefab, &BuildFlow);

}  // namespace game
