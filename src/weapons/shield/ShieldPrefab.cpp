// The shield template: a round shield on one body hinged to the hand at its centre, a rim in
// the holder's team colour, the power boss and hit detector, and its three powers: the growth,
// the throw and a bash along the aim.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/SwordDash.h"
#include "match/combat/WeaponKit.h"
#include "weapons/shield/ColorShield.h"
#include "weapons/shield/ShieldCont.h"
#include "weapons/shield/ShieldGrow.h"
#include "weapons/shield/ShieldLaunch.h"

namespace game {

namespace {

struct ShieldTuning {
  // Body (kg, 1/s); the hand takes it back at the throw's held mass.
  float mass = kShieldLaunch.heldMass;
  float angularDrag = 1.f;
  // Shape, units: a round shield held at its centre, so any turn of the hand suits it.
  float diameter = 1.1f;
  float rimWidth = 0.09f;
  float bossDiameter = 0.26f;
  float hingeLimit = 40.f;  // degrees either way
  float handling = 400.f;   // stick push: force = stick × handling × step
  // Hits of the shield itself.
  float damage = 0.1f;
  float chocWeapon = 10.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Powers 0 growth, 1 throw, 2 bash (steps); each cools down longer than it runs.
  int growCooldown = 200, growDuration = 90;
  int throwCooldown = 220, throwDuration = 150;
  int bashCooldown = 120, bashDuration = 15;
  float expandRatio = 2.f;   // a power of two: the shrink gives the exact size back
  float chargeSpeed = 12.f;  // units/s
  float throwImpulse = 1.8f; // N·s per unit of aim: 18 units/s out of the hand
  float flightMass = 2.f;    // kg
  float bashSpeed = 35.f;    // units/s
  // Draw order and colours.
  int order = 6;
  Color face{0.6f, 0.42f, 0.22f, 1};
  Color growReady{1, 0.55f, 0.1f, 1};
  Color throwReady{0.3f, 0.85f, 1, 1};
  Color bashReady{1, 0.3f, 0.8f, 1};
};
constexpr ShieldTuning kShield{};
static_assert(kShield.growCooldown > kShield.growDuration && kShield.throwCooldown > kShield.throwDuration &&
                  kShield.bashCooldown > kShield.bashDuration,
              "a power must be over before the next one can fire");

const bool kClips = [] {
  using namespace eng::Synth;
  ClipLibrary::Register("shield_grow", [] { return Notes({{196, 0.1f}, {147, 0.25f}}, 0.3f); });
  ClipLibrary::Register("shield_throw", [] { return Notes({{330, 0.06f}, {440, 0.12f}}, 0.25f); });
  return true;
}();

const WeaponDataRef kShieldData = std::make_shared<WeaponData>(
    WeaponData{{kShield.growDuration, kShield.throwDuration, kShield.bashDuration},
               {kShield.growCooldown, kShield.throwCooldown, kShield.bashCooldown},
               {}});
const ColorShemeRef kPowerColors =
    std::make_shared<ColorSheme>(ColorSheme{{kShield.growReady, kShield.throwReady, kShield.bashReady}});
const ColorShemeRef kTeamColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}}});
const ParticleConteneurRef kBashEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{"SwordTrail"}});

GameObject* BuildShield(Scene& s) {
  const auto& k = kShield;
  GameObject* root = WeaponKit::MakeRoot(s, {"Shield", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();
  root->AddComponent<CircleCollider2D>()->SetRadius(k.diameter / 2);
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  SpriteRenderer* rim =
      WeaponKit::AddSprite(s, rt, "Rim", Sprite::Circle(k.diameter), kTeamColors->Colors[0], k.order);
  WeaponKit::AddSprite(s, rt, "Face", Sprite::Circle(k.diameter - 2 * k.rimWidth), k.face, k.order + 1);
  SpriteRenderer* boss =
      WeaponKit::AddSprite(s, rt, "Boss", Sprite::Circle(k.bossDiameter), k.growReady, k.order + 2);
  auto* tint = root->AddComponent<ColorShield>();
  tint->sp = rim;
  tint->colTeam = kTeamColors;

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));
  auto* loose = root->AddComponent<teleportable>();
  loose->SetEnabled(false);

  auto* cont = root->AddComponent<ShieldCont>();
  auto* growth = root->AddComponent<ShieldGrow>();
  growth->shield = cont;
  growth->rbshield = rb;
  growth->grow = ClipLibrary::Get("shield_grow");
  growth->speedDash = k.chargeSpeed;
  growth->ExpandRatio = k.expandRatio;
  growth->SetEnabled(false);

  auto* toss = root->AddComponent<ShieldLaunch>();
  toss->shield = cont;
  toss->rbshield = rb;
  toss->Launch = ClipLibrary::Get("shield_throw");
  toss->speedLaunch = k.throwImpulse;
  toss->newMass = k.flightMass;
  toss->telep = loose;
  toss->SetEnabled(false);

  auto* bash = root->AddComponent<SwordDash>();
  bash->sword = cont;
  bash->rbSword = rb;
  bash->ListPrefabEffect = kBashEffects;
  bash->flowOffset = {};
  bash->speedDash = k.bashSpeed;
  bash->dashSound = ClipLibrary::Get("whoosh");
  bash->SetEnabled(false);

  cont->hj = hj;
  cont->weapData = kShieldData;
  cont->colSch = kPowerColors;
  cont->Abilities = {growth, toss, bash};
  cont->sp = boss;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  if (!PrefabExists(kBashEffects->At(0))) Log::Error("Shield: no bash trail template");
  cont->TemplateComplete();
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Shield", &BuildShield);

}  // namespace game
