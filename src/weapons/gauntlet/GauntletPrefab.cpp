// The gauntlet template: a fist on one body hinged to the hand, its skin and power indicator,
// its hit detector, the spawn point at the knuckles and the five power templates.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "match/health/electricity.h"
#include "weapons/gauntlet/GauntletCont.h"
#include "weapons/gauntlet/GauntletPower.h"

namespace game {

namespace {

struct GauntletTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.f;
  // The fist, local units; the wrist is the pivot and the knuckles point along +y.
  float fistWidth = 0.42f, fistHeight = 0.46f, fistY = 0.2f;
  float cuffWidth = 0.34f, cuffHeight = 0.14f, cuffY = -0.05f;
  float gemDiameter = 0.16f, gemY = 0.2f;
  Vec2 spawnAt{0, 0.55f};  // the knuckles
  // Held in line with the forearm, knuckles away from the elbow; gives this far either way.
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  float handling = 400.f;  // stick push: force = stick × handling × step
  // Hits of the fist itself.
  float damage = 0.12f;
  float chocWeapon = 6.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // One cooldown and one running time for all five powers (steps).
  int cooldown = 100, duration = 30;
  // Shots: impulses per unit of aim on a 0.2 kg shot (N·s), recoil per unit of aim.
  float speedBullet = 4.f;
  float speedRay = 9.f;
  float recoilForce = 12.f;
  bool recoil = true;
  // Lives of the power objects, steps.
  int fieldLife = 12;  // gone before the fighter it caught is let go, so it cannot catch it again
  int freezeLife = 150;
  int rayLife = 30;
  // s a fighter caught in the field stays paralysed: its colliders are off meanwhile, so a
  // longer hold drops it through the floor and out of the arena.
  float fieldHold = 0.25f;
  // Draw order and colours.
  int order = 6;
  Color skin{0.55f, 0.35f, 0.2f, 1};
  Color cuff{0.3f, 0.2f, 0.12f, 1};
};
constexpr GauntletTuning kGauntlet{};

constexpr const char* kFieldPrefab = "GauntletField";
constexpr const char* kFreezePrefab = "GauntletFreeze";
constexpr const char* kRayPrefab = "GauntletRay";

const WeaponDataRef kGauntletData =
    std::make_shared<WeaponData>(WeaponData{{kGauntlet.duration}, {kGauntlet.cooldown}, {Color::white()}});
const ParticleConteneurRef kGauntletEffects = std::make_shared<ParticleConteneur>(
    ParticleConteneur{{kFieldPrefab, EffectPrefab::kRingShot, kFreezePrefab, EffectPrefab::kStunShot, kRayPrefab}});

GameObject* BuildGauntlet(Scene& s) {
  const auto& k = kGauntlet;
  GameObject* root = WeaponKit::MakeRoot(s, {"Gauntlet", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  auto* fist = root->AddComponent<BoxCollider2D>();
  fist->SetSize({k.fistWidth, k.fistHeight});
  fist->SetOffset({0, k.fistY});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  SpriteRenderer* skin =
      WeaponKit::AddSprite(s, rt, "Skin", Sprite::Box(k.fistWidth, k.fistHeight), k.skin, k.order, {0, k.fistY});
  WeaponKit::AddSprite(s, rt, "Cuff", Sprite::Box(k.cuffWidth, k.cuffHeight), k.cuff, k.order + 1, {0, k.cuffY});
  SpriteRenderer* gem = WeaponKit::AddSprite(s, rt, "Gem", Sprite::Circle(k.gemDiameter), kGauntletRoll.palette[0],
                                             k.order + 2, {0, k.gemY});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  GameObject* spawn = s.CreateGameObject("SpawnPoint", rt);
  spawn->SetLayer(Layers::kNothing);
  spawn->transform()->SetLocalPosition(Vec3{k.spawnAt.x, k.spawnAt.y, 0});

  auto* power = root->AddComponent<GauntletPower>();
  power->arme = root;
  power->rb = rb;
  power->SpawnPoint = spawn->transform();
  power->ability = ClipLibrary::Get("zoom");
  power->ListPrefabEffect = kGauntletEffects;
  power->SpeedBullet = k.speedBullet;
  power->SpeedRay = k.speedRay;
  power->recoilForce = k.recoilForce;
  power->Recoil = k.recoil;
  power->SetEnabled(false);

  auto* cont = root->AddComponent<GauntletCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kGauntletData;
  cont->Abilities = {power};
  cont->sp = gem;
  cont->spSkin = skin;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  if (!power->ListsComplete()) Log::Error("Gauntlet: the power lists hold fewer than five entries");
  for (int i = 0; i < kGauntletPower.powers; ++i)
    if (!PrefabExists(kGauntletEffects->At(i))) Log::Error("Gauntlet: no template for power ", i);
  return root;
}

GameObject* BuildField(Scene& s) {
  GameObject* go = VariantWithLife(s, EffectPrefab::kElectricField, kFieldPrefab, kGauntlet.fieldLife);
  if (go)
    if (auto* field = go->GetComponent<electricity>()) field->holdSeconds = kGauntlet.fieldHold;
  return go;
}
GameObject* BuildFreeze(Scene& s) {
  return VariantWithLife(s, EffectPrefab::kFreezeTouch, kFreezePrefab, kGauntlet.freezeLife);
}

// The ray: the ring shot, fast, short-lived and checked for tunnelling.
GameObject* BuildRay(Scene& s) {
  GameObject* go = VariantWithLife(s, EffectPrefab::kRingShot, kRayPrefab, kGauntlet.rayLife);
  if (!go) return nullptr;
  if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetBullet(true);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Gauntlet", &BuildGauntlet);
static const bool kRegField = eng::RegisterPrefab(kFieldPrefab, &BuildField);
static const bool kRegFreeze = eng::RegisterPrefab(kFreezePrefab, &BuildFreeze);
static const bool kRegRay = eng::RegisterPrefab(kRayPrefab, &BuildRay);

}  // namespace game
