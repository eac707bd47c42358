// The lamp template: an oil lamp (bowl, spout and handle) on one body hinged to the hand, its
// power indicator and hit detector, the powers' ability at the spout's tip and the three effect
// templates (the fire shot, the flame and the laser shot).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/lamp/LampAbilities.h"
#include "weapons/lamp/LampCont.h"

namespace game {

namespace {

struct LampTuning {
  // Body (kg, 1/s).
  float mass = 1.1f;
  float angularDrag = 1.f;
  // Shape, local units: the bowl's centre at the pivot, the spout along +x.
  float bowlWidth = 0.5f, bowlHeight = 0.28f;
  float spoutLength = 0.3f, spoutHeight = 0.1f;
  float handleWidth = 0.12f, handleHeight = 0.2f;
  float lidWidth = 0.22f, lidHeight = 0.08f;
  float spoutTip = 0.55f;  // the powers start here, along +x
  // Held in line with the forearm; gives this far either way.
  float holdAngle = 180.f;
  float hingeLimit = 35.f;
  float handling = 400.f;  // stick push: force = stick × handling × step
  // Hits of the lamp itself.
  float damage = 0.11f;
  float chocWeapon = 6.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // Powers 0 fire shot, 1 flame, 2 laser (steps).
  int fireCooldown = 80, fireDuration = 10;
  int flameCooldown = 100, flameDuration = 30;
  int laserCooldown = 90, laserDuration = 10;
  // Impulses per unit of aim on the 0.2 kg shots (N·s).
  float fireSpeed = 4.f;
  float laserSpeed = 8.f;
  int flameLife = 35;  // steps
  // Draw order and colours.
  int order = 6;
  Color brass{0.8f, 0.6f, 0.25f, 1};
  Color dark{0.45f, 0.3f, 0.12f, 1};
  Color fire{1, 0.45f, 0.1f, 1};
  Color flame{1, 0.85f, 0.2f, 1};
  Color laser{1, 0.15f, 0.2f, 1};
  Color flameLook{1, 0.85f, 0.2f, 0.7f};
};
constexpr LampTuning kLamp{};

constexpr const char* kFlamePrefab = "LampFlame";

const WeaponDataRef kLampData =
    std::make_shared<WeaponData>(WeaponData{{kLamp.fireDuration, kLamp.flameDuration, kLamp.laserDuration},
                                            {kLamp.fireCooldown, kLamp.flameCooldown, kLamp.laserCooldown},
                                            {}});
const ColorShemeRef kLampColors = std::make_shared<ColorSheme>(ColorSheme{{kLamp.fire, kLamp.flame, kLamp.laser}});
const ParticleConteneurRef kLampEffects = std::make_shared<ParticleConteneur>(
    ParticleConteneur{{EffectPrefab::kFireShot, kFlamePrefab, EffectPrefab::kLaserShot}});

GameObject* BuildLamp(Scene& s) {
  const auto& k = kLamp;
  GameObject* root = WeaponKit::MakeRoot(s, {"Lamp", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  auto* bowl = root->AddComponent<BoxCollider2D>();
  bowl->SetSize({k.bowlWidth, k.bowlHeight});
  auto* spout = root->AddComponent<BoxCollider2D>();
  spout->SetSize({k.spoutLength, k.spoutHeight});
  spout->SetOffset({k.bowlWidth / 2 + k.spoutLength / 2, 0});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, rt, "Bowl", Sprite::Box(k.bowlWidth, k.bowlHeight), k.brass, k.order);
  WeaponKit::AddSprite(s, rt, "Spout", Sprite::Box(k.spoutLength, k.spoutHeight), k.brass, k.order,
                       {k.bowlWidth / 2 + k.spoutLength / 2, 0});
  WeaponKit::AddSprite(s, rt, "Handle", Sprite::Box(k.handleWidth, k.handleHeight), k.dark, k.order,
                       {-k.bowlWidth / 2 - k.handleWidth / 2, 0});
  SpriteRenderer* lid = WeaponKit::AddSprite(s, rt, "Lid", Sprite::Box(k.lidWidth, k.lidHeight), k.fire,
                                             k.order + 1, {0, k.bowlHeight / 2 + k.lidHeight / 2});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The ability's own pose is where the powers start: the spout's tip, along the lamp.
  GameObject* tip = s.CreateGameObject("SpoutTip", rt);
  tip->SetLayer(Layers::kNothing);
  tip->transform()->SetLocalPosition(Vec3{k.spoutTip, 0, 0});
  auto* powers = tip->AddComponent<LampAbilities>();
  powers->arme = root;
  powers->rb = rb;
  powers->abilities = {ClipLibrary::Get("whoosh"), ClipLibrary::Get("zoom"), ClipLibrary::Get("laser")};
  powers->ListPrefabEffect = kLampEffects;
  powers->fireSpeed = k.fireSpeed;
  powers->laserSpeed = k.laserSpeed;
  powers->SetEnabled(false);

  auto* cont = root->AddComponent<LampCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kLampData;
  cont->colSch = kLampColors;
  cont->Abilities = {powers};
  cont->sp = lid;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  for (int i = 0; i < kLampPower.powers; ++i)
    if (!PrefabExists(kLampEffects->At(i))) Log::Error("Lamp: no effect template ", i);
  return root;
}

GameObject* BuildFlame(Scene& s) {
  GameObject* go = VariantWithLife(s, EffectPrefab::kFlame, kFlamePrefab, kLamp.flameLife);
  if (go)
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = kLamp.flameLook;
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Lamp", &BuildLamp);
static const bool kRegFlame = eng::RegisterPrefab(kFlamePrefab, &BuildFlame);

}  // namespace game
