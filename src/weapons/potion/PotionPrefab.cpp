// The potion template: a bottle on one body hinged to the hand (neck in the fist, glass along
// +x), the liquid that shows the power, its hit detector, the draught with its splash, the
// throw and its thrown potion with fuse, smoke and blast.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/potion/PotionCont.h"
#include "weapons/potion/PotionExpose.h"
#include "weapons/potion/PotionGeant.h"

namespace game {

namespace {

struct PotionTuning {
  // Body (kg, 1/s).
  float mass = 0.8f;
  float angularDrag = 1.f;
  // Shape, local units: the neck from the fist, then the round glass.
  float neckLength = 0.3f, neckWidth = 0.14f;
  float glassDiameter = 0.56f;
  float liquidDiameter = 0.34f;
  float liquidY = -0.07f;  // the liquid settles below the bottle's axis
  // Held by the neck in line with the forearm, glass away from the elbow.
  float holdAngle = 180.f;
  float hingeLimit = 35.f;
  // Hits of the bottle itself (the draught's punch strikes with them).
  float damage = 0.1f;
  float chocWeapon = 6.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // Powers: 0 giant draught, 1 throw (steps). The draught lasts past the limp's step 20.
  int draughtCooldown = 150, draughtDuration = 40;
  int throwCooldown = 100, throwDuration = 10;
  float speedDash = 8.f;  // units/s of the punch
  // The draught's splash: a damage area of this scale, shown for this long.
  float splashScale = 0.5f;
  int splashLife = 15;
  int fluidLife = 25;  // steps the fluid burst shows
  // Throw: pool, impulse; the thrown potion (kg, units, steps).
  int throwPool = 3;
  float throwSpeed = 3.f;
  float thrownMass = 0.2f;
  float thrownDiameter = 0.3f;
  int fuse = 90;
  // Draw order and colours.
  int order = 6;
  Color glass{0.8f, 0.9f, 1, 0.6f};
  Color cork{0.6f, 0.4f, 0.2f, 1};
  Color giantReady{1, 0.3f, 0.6f, 1};
  Color throwReady{0.4f, 1, 0.3f, 1};
  Color smoke{0.5f, 0.8f, 0.4f, 0.6f};
  Color fluid{1, 0.4f, 0.8f, 0.8f};
};
constexpr PotionTuning kPotion{};

constexpr const char* kSplashPrefab = "PotionSplash";
constexpr const char* kThrownPrefab = "ThrownPotion";

const WeaponDataRef kPotionData = std::make_shared<WeaponData>(
    WeaponData{{kPotion.draughtDuration, kPotion.throwDuration},
               {kPotion.draughtCooldown, kPotion.throwCooldown},
               {kPotion.giantReady, kPotion.throwReady}});
const ParticleConteneurRef kSplashes = std::make_shared<ParticleConteneur>(ParticleConteneur{{kSplashPrefab}});
const ParticleConteneurRef kThrown = std::make_shared<ParticleConteneur>(ParticleConteneur{{kThrownPrefab}});

GameObject* BuildPotion(Scene& s) {
  const auto& k = kPotion;
  GameObject* root = WeaponKit::MakeRoot(s, {"Potion", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  const float glassX = k.neckLength + k.glassDiameter / 2;
  auto* neck = root->AddComponent<BoxCollider2D>();
  neck->SetSize({k.neckLength, k.neckWidth});
  neck->SetOffset({k.neckLength / 2, 0});
  auto* body = root->AddComponent<CircleCollider2D>();
  body->SetRadius(k.glassDiameter / 2);
  body->SetOffset({glassX, 0});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, rt, "Cork", Sprite::Box(k.neckLength, k.neckWidth), k.cork, k.order, {k.neckLength / 2, 0});
  SpriteRenderer* skin =
      WeaponKit::AddSprite(s, rt, "Glass", Sprite::Circle(k.glassDiameter), k.glass, k.order, {glassX, 0});
  SpriteRenderer* liquid = WeaponKit::AddSprite(s, rt, "Liquid", Sprite::Circle(k.liquidDiameter), k.giantReady,
                                                k.order + 1, {glassX, k.liquidY});

  GameObject* fluid = s.CreateGameObject("Fluid", rt);
  fluid->SetLayer(Layers::kNothing);
  fluid->transform()->SetLocalPosition(Vec3{glassX, 0, 0});
  auto* burst = fluid->AddComponent<ParticleSystem>();
  burst->loop = false;
  burst->duration = 0.3f;
  burst->startLifetime = 0.4f;
  burst->startColor = k.fluid;
  fluid->AddComponent<DestroyInTime>()->timeToDesactive = k.fluidLife;
  fluid->SetActive(false);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* cont = root->AddComponent<PotionCont>();

  auto* giant = root->AddComponent<PotionGeant>();
  giant->potion = cont;
  giant->rbPotion = rb;
  giant->speedDash = k.speedDash;
  giant->Grow = ClipLibrary::Get("zoom");
  giant->Small = ClipLibrary::Get("place");
  giant->ListPrefabEffect = kSplashes;
  giant->SetEnabled(false);

  GameObject* mouth = s.CreateGameObject("Mouth", rt);
  mouth->SetLayer(Layers::kNothing);
  mouth->transform()->SetLocalPosition(Vec3{glassX, 0, 0});
  InstanteProjectil* toss = WeaponKit::AddPooledShot(
      root, rb, mouth->transform(),
      {.shots = kThrown, .pool = k.throwPool, .speed = k.throwSpeed, .clip = "whoosh"});

  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kPotionData;
  cont->Abilities = {giant, toss};
  cont->spSkin = skin;
  cont->spIndic = liquid;
  cont->fluidEffect = fluid;
  cont->colWeap = {hit};
  cont->TemplateComplete();
  giant->SplashTemplateReady(0);
  return root;
}

// The draught's splash: the shared damage area, smaller, hiding itself.
GameObject* BuildSplash(Scene& s) {
  GameObject* go = CallPrefabFactory(s, EffectPrefab::kDamageArea);
  if (!go) return nullptr;
  go->name = kSplashPrefab;
  go->transform()->SetLocalScale(Vec3{kPotion.splashScale, kPotion.splashScale, 1});
  go->AddComponent<DestroyInTime>()->timeToDesactive = kPotion.splashLife;
  go->SetActive(false);
  return go;
}

// A thrown potion, written for team 0: a falling bottle with its fuse, smoke and the shared
// blast, which ends itself.
GameObject* BuildThrown(Scene& s) {
  const auto& k = kPotion;
  GameObject* go = s.CreateGameObject(kThrownPrefab);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* rb = AddEffectBody(go, k.thrownMass);
  rb->SetGravityScale(1.f);
  auto* cc = AddCircle(go, k.thrownDiameter, false);
  SpriteRenderer* glass = AddShapeSprite(go, Sprite::Circle(k.thrownDiameter), k.glass, k.order);
  GameObject* inner = s.CreateGameObject("Liquid", go->transform());
  inner->SetLayer(Layers::kNothing);
  SpriteRenderer* liquid = AddShapeSprite(inner, Sprite::Circle(k.thrownDiameter * 0.6f), k.throwReady, k.order + 1);

  GameObject* smoke = s.CreateGameObject("Smoke", go->transform());
  smoke->SetLayer(Layers::kNothing);
  auto* puff = smoke->AddComponent<ParticleSystem>();
  puff->startLifetime = 0.5f;
  puff->startColor = k.smoke;
  smoke->SetActive(false);

  GameObject* blast = CallPrefabFactory(s, EffectPrefab::kExplosion);
  if (blast) {
    blast->transform()->SetParent(go->transform(), false);
    blast->SetActive(false);
  }

  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  auto* fuse = go->AddComponent<PotionExpose>();
  fuse->Explosion = blast;
  fuse->Fumer = smoke;
  fuse->PowerAbilityEXPLOSE = ClipLibrary::Get("explosion");
  fuse->timeToDesactive = k.fuse;
  fuse->sp = {glass, liquid};
  fuse->cc = cc;
  fuse->rb = rb;
  fuse->eff = eff;
  if (!blast) Log::Error(kThrownPrefab, ": no blast template ", EffectPrefab::kExplosion);
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Potion", &BuildPotion);
static const bool kRegSplash = eng::RegisterPrefab(kSplashPrefab, &BuildSplash);
static const bool kRegThrown = eng::RegisterPrefab(kThrownPrefab, &BuildThrown);

}  // namespace game
