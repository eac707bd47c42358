// The double saber template: two blades, each on its own body with its hinge to a hand, hit
// detector, team-coloured handle and muzzle at the tip; the two power indicators; the stance
// switch, the spin and the double shot; then the spin field and the laser charge templates.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/double_saber/SaberCont.h"
#include "weapons/double_saber/SaberDoubleShot.h"
#include "weapons/double_saber/SaberRotate.h"
#include "weapons/double_saber/SaberStance.h"

namespace game {

namespace {

constexpr const char* kFieldPrefab = "SaberSpinField";
constexpr const char* kChargePrefab = "SaberCharge";

struct SaberTuning {
  // Each blade (kg, 1/s). Local units: the grip is the pivot, the handle runs along +y to meet
  // the other blade's when joined, the blade along -y away from the hand.
  float mass = 0.4f;
  float angularDrag = 1.f;
  float handleLength = 0.7f, handleWidth = 0.12f;
  float bladeLength = 1.3f, bladeWidth = 0.1f;
  float glowMargin = 0.05f;
  float indicDiameter = 0.1f;
  float speedMain = 40.f;  // N per unit of stick
  // Hits of a blade.
  float damage = 0.12f;
  float chocWeapon = 10.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 3.f;
  // Entry 0 the stance switch (the one cooldown), 1 the spin, 2 the double shot (steps).
  int cooldown = 50;
  int stanceDuration = 12, spinDuration = 50, shotDuration = 60;
  float laserSpeed = 6.f;  // impulse per unit of aim: 30 units/s on the laser's 0.2 kg
  // Spin field and laser charge.
  int fieldLife = 50;  // steps, as long as the spin
  float chargeDiameter = 0.35f, flashDiameter = 0.5f;
  int chargeLife = 40, flashLife = 8;  // steps
  // Draw order and colours.
  int order = 6;
  Color blade{1, 1, 1, 1};
  Color glow{1, 1, 1, 0.35f};
  Color handle{0, 0.8f, 1, 1};
  Color charge{0.6f, 1, 1, 0.8f};
  Color flash{1, 1, 0.8f, 0.9f};
};
constexpr SaberTuning kSaber{};
static_assert(kSaber.shotDuration > kSaberDoubleShot.fireStep, "the double shot must last until its lasers leave");
static_assert(kSaber.cooldown > kSaber.stanceDuration, "a switch is over before the next one");

const bool kClips = [] {
  using namespace eng::Synth;
  ClipLibrary::Register("saber_join", [] { return Notes({{220, 0.05f}, {440, 0.12f}}, 0.3f); });
  ClipLibrary::Register("saber_split", [] { return Notes({{440, 0.05f}, {220, 0.12f}}, 0.3f); });
  return true;
}();

const WeaponDataRef kSaberData = std::make_shared<WeaponData>(
    WeaponData{{kSaber.stanceDuration, kSaber.spinDuration, kSaber.shotDuration}, {kSaber.cooldown}, {}});
const ColorShemeRef kTeamColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}}});
const ParticleConteneurRef kSpinEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kFieldPrefab}});
const ParticleConteneurRef kShotEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kLaserShot, kChargePrefab}});

struct BladeParts {
  Rigidbody2D* rb = nullptr;
  HingeJoint2D* hj = nullptr;
  CollisionWeapon* hit = nullptr;
  SpriteRenderer* blade = nullptr;
  SpriteRenderer* handle = nullptr;
  BoxCollider2D* shape = nullptr;
  Transform* tip = nullptr;
};

// One blade on `go`, which already carries the weapon tag, the team-0 weapon layer and a body.
BladeParts Blade(Scene& s, GameObject* go) {
  const auto& k = kSaber;
  BladeParts p;
  Transform* t = go->transform();
  p.rb = go->GetComponent<Rigidbody2D>();
  p.shape = go->AddComponent<BoxCollider2D>();
  p.shape->SetSize({k.bladeWidth, k.bladeLength});
  p.shape->SetOffset({0, -k.bladeLength / 2});
  p.hj = WeaponKit::AddLimbHinge(
      go, {.connectedAnchor = kSaberStance.dualAnchor, .limit = kSaberStance.dualLimit});
  WeaponKit::AddSprite(s, t, "Glow", Sprite::Box(k.bladeWidth + 2 * k.glowMargin, k.bladeLength), k.glow, k.order,
                       {0, -k.bladeLength / 2});
  p.blade = WeaponKit::AddSprite(s, t, "Blade", Sprite::Box(k.bladeWidth, k.bladeLength), k.blade, k.order + 1,
                                 {0, -k.bladeLength / 2});
  p.handle = WeaponKit::AddSprite(s, t, "Handle", Sprite::Box(k.handleWidth, k.handleLength), k.handle,
                                  k.order + 2, {0, k.handleLength / 2});
  p.hit = WeaponKit::AddHitDetector(
      go, p.rb,
      {.damage = k.damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
       .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()});
  GameObject* tip = s.CreateGameObject("Tip", t);
  tip->transform()->SetLocalPosition(Vec3{0, -k.bladeLength, 0});
  p.tip = tip->transform();
  return p;
}

GameObject* BuildDoubleSaber(Scene& s) {
  const auto& k = kSaber;
  // Blade 0 is the weapon's root; blade 1 starts under it and leaves it at set-up.
  GameObject* root = WeaponKit::MakeRoot(s, {"DoubleSaber", k.mass, k.angularDrag});
  const BladeParts b0 = Blade(s, root);
  const BladeParts b1 = Blade(s, WeaponKit::AddSecondPiece(s, root, "Blade2", k.mass, k.angularDrag));
  Physics2D::IgnoreCollision(b0.shape, b1.shape);

  std::array<GameObject*, 2> indic{};
  const std::array<Color, 2> ready{kSaberCycle.ready0, kSaberCycle.ready1};
  for (size_t i = 0; i < 2; ++i) {
    const float x = (i == 0 ? -1.f : 1.f) * k.handleWidth;
    indic[i] = WeaponKit::AddSprite(s, root->transform(), i == 0 ? "SpinReady" : "ShotReady",
                                    Sprite::Circle(k.indicDiameter), ready[i], k.order + 3, {x, k.handleLength / 2})
                   ->gameObject();
  }

  auto* cont = root->AddComponent<SaberCont>();
  auto* stance = root->AddComponent<saberStance>();
  stance->saberC = cont;
  stance->soundMono = ClipLibrary::Get("saber_join");
  stance->soundDual = ClipLibrary::Get("saber_split");
  stance->SetEnabled(false);

  auto* spin = root->AddComponent<saberRotate>();
  spin->saberC = cont;
  spin->ListPrefabEffect = kSpinEffects;
  spin->fieldOffset = {0, -k.bladeLength / 2};
  spin->SetEnabled(false);

  auto* shot = root->AddComponent<saberDoubleShot>();
  shot->saberC = cont;
  shot->ListPrefabEffect = kShotEffects;
  shot->SpawnPoint = {b0.tip, b1.tip};
  shot->SpeedBullet = k.laserSpeed;
  shot->SetEnabled(false);

  cont->weapData = kSaberData;
  cont->hj = b0.hj;
  cont->hjBlades = {b0.hj, b1.hj};
  cont->rbgloves = {b0.rb, b1.rb};
  cont->colWeap = {b0.hit, b1.hit};
  cont->spBlades = {b0.blade, b1.blade};
  cont->spTeam = {b0.handle, b1.handle};
  cont->colTeam = kTeamColors;
  cont->Indic = indic;
  cont->speedMain = k.speedMain;
  cont->StanceSwitch = stance;
  cont->Abilities = {spin, shot};
  for (const auto& fx : {kSpinEffects->At(0), kShotEffects->At(0), kShotEffects->At(1)})
    if (!PrefabExists(fx)) Log::Error("DoubleSaber: no effect template ", fx);
  return root;
}

GameObject* BuildSpinField(Scene& s) {
  return VariantWithLife(s, EffectPrefab::kDamageArea, kFieldPrefab, kSaber.fieldLife);
}

// The glow at a blade's tip while a shot charges; its first child is the flash of the launch.
GameObject* BuildCharge(Scene& s) {
  const auto& k = kSaber;
  GameObject* go = s.CreateGameObject(kChargePrefab);
  AddShapeSprite(go, Sprite::Circle(k.chargeDiameter), k.charge, k.order + 4);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.chargeLife;
  go->AddComponent<Effect>();
  GameObject* flash = s.CreateGameObject("Flash", go->transform());
  AddShapeSprite(flash, Sprite::Circle(k.flashDiameter), k.flash, k.order + 5);
  flash->AddComponent<DestroyInTime>()->timeToDesactive = k.flashLife;
  flash->SetActive(false);
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("DoubleSaber", &BuildDoubleSaber);
static const bool kRegField = eng::RegisterPrefab(kFieldPrefab, &BuildSpinField);
static const bool kRegCharge = eng::RegisterPrefab(kChargePrefab, &BuildCharge);

}  // namespace game
