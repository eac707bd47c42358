// The flashlight template: a torch on one body hinged to the hand, lens along the forearm, two
// indicator bands, its hit detector, the beam (line and end marker) and the blinking light.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/EffectPrefabParts.h"
#include "weapons/flashlight/flashLightAb2.h"
#include "weapons/flashlight/flashlightAb.h"
#include "weapons/flashlight/flashlightCont.h"

namespace game {

namespace {

struct FlashlightTuning {
  // Body (kg, 1/s).
  float mass = 1.f;
  float angularDrag = 1.f;
  // Shape, local units; the grip centre is the pivot and the lens points along -y.
  float bodyWidth = 0.2f, bodyTop = 0.2f, bodyBottom = -0.7f;
  float headWidth = 0.36f, headHeight = 0.22f;  // the wider head below the body
  float lensHeight = 0.06f;
  float bandHeight = 0.08f, bandY0 = -0.2f, bandY1 = -0.4f;
  // Held in line with the forearm, lens away from the elbow; gives this far either way, degrees.
  float holdAngle = -90.f;
  float hingeLimit = 30.f;
  float handling = 400.f;  // stick push: force = stick × handling × step
  // Hits of the torch itself.
  float damage = 0.1f;
  float chocWeapon = 6.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Powers: 0 beam, 1 blinking light (steps).
  int beamCooldown = 110, beamDuration = 60;
  int lightCooldown = 110, lightDuration = 90;
  // Beam look.
  float beamWidth = 0.14f;
  float markerDiameter = 0.3f;
  Color beamColor{1, 0.95f, 0.55f, 0.7f};
  // Light: a circle of diameter 1 scaled to this, hurting on touch.
  float lightScale = 1.1f;
  float lightDamage = 0.12f;
  Color lightColor{1, 1, 0.7f, 0.55f};
  // Draw order and colours.
  int order = 6;
  Color metal{0.25f, 0.27f, 0.3f, 1};
  Color lens{1, 1, 0.85f, 1};
  Color beamReady{1, 0.9f, 0.3f, 1};
  Color lightReady{0.4f, 0.9f, 1, 1};
};
constexpr FlashlightTuning kFlashlight{};

const WeaponDataRef kFlashlightData = std::make_shared<WeaponData>(
    WeaponData{{kFlashlight.beamDuration, kFlashlight.lightDuration},
               {kFlashlight.beamCooldown, kFlashlight.lightCooldown},
               {kFlashlight.beamReady, kFlashlight.lightReady}});
constexpr const char* kLightPrefab = "FlashlightLight";
const ParticleConteneurRef kLightEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kLightPrefab}});

GameObject* BuildFlashlight(Scene& s) {
  const auto& k = kFlashlight;
  GameObject* root = WeaponKit::MakeRoot(s, {"Flashlight", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  const float bodyLength = k.bodyTop - k.bodyBottom;
  const float bodyY = (k.bodyTop + k.bodyBottom) / 2;
  const float headY = k.bodyBottom - k.headHeight / 2;
  auto* body = root->AddComponent<BoxCollider2D>();
  body->SetSize({k.bodyWidth, bodyLength});
  body->SetOffset({0, bodyY});
  auto* head = root->AddComponent<BoxCollider2D>();
  head->SetSize({k.headWidth, k.headHeight});
  head->SetOffset({0, headY});

  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, rt, "Body", Sprite::Box(k.bodyWidth, bodyLength), k.metal, k.order, {0, bodyY});
  WeaponKit::AddSprite(s, rt, "Head", Sprite::Box(k.headWidth, k.headHeight), k.metal, k.order, {0, headY});
  WeaponKit::AddSprite(s, rt, "Lens", Sprite::Box(k.headWidth * 0.8f, k.lensHeight), k.lens, k.order + 1,
                       {0, headY - k.headHeight / 2 + k.lensHeight / 2});
  SpriteRenderer* band0 = WeaponKit::AddSprite(s, rt, "Band0", Sprite::Box(k.bodyWidth, k.bandHeight),
                                               k.beamReady, k.order + 1, {0, k.bandY0});
  SpriteRenderer* band1 = WeaponKit::AddSprite(s, rt, "Band1", Sprite::Box(k.bodyWidth, k.bandHeight),
                                               k.beamReady, k.order + 1, {0, k.bandY1});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The beam: a world-space line from the torch and a marker where it stops, both hidden.
  GameObject* line = s.CreateGameObject("Beam", rt);
  line->SetLayer(Layers::kNothing);
  auto* eclair = line->AddComponent<LineRenderer>();
  eclair->SetPositionCount(2);
  eclair->SetWidth(k.beamWidth);
  eclair->startColor = eclair->endColor = k.beamColor;
  eclair->sortingOrder = k.order - 1;
  line->SetActive(false);
  GameObject* marker = s.CreateGameObject("BeamEnd", rt);
  marker->SetLayer(Layers::kNothing);
  AddShapeSprite(marker, Sprite::Circle(k.markerDiameter), k.beamColor, k.order + 2);
  marker->SetActive(false);

  auto* beam = root->AddComponent<flashlightAb>();
  beam->rb = rb;
  beam->fire = ClipLibrary::Get("laser");
  beam->eclair = eclair;
  beam->point = marker->transform();
  beam->SetEnabled(false);

  auto* blink = root->AddComponent<flashLightAb2>();
  blink->arme = root;
  blink->rb = rb;
  blink->lightSound = ClipLibrary::Get("bip");
  blink->ListPrefabEffect = kLightEffects;
  blink->SetEnabled(false);

  auto* cont = root->AddComponent<flashlightCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kFlashlightData;
  cont->Abilities = {beam, blink};
  cont->sp = band0;
  cont->sp2 = band1;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->activeSound = ClipLibrary::Get("select");
  cont->TemplateComplete();
  if (!PrefabExists(kLightPrefab)) Log::Error("Flashlight: no light template ", kLightPrefab);
  return root;
}

// A small hurting glow, authored for team 0 like every effect template.
GameObject* BuildFlashlightLight(Scene& s) {
  const auto& k = kFlashlight;
  GameObject* go = s.CreateGameObject(kLightPrefab);
  go->SetLayer(Layers::kWeaponAbility[0]);
  go->transform()->SetLocalScale(Vec3{k.lightScale, k.lightScale, 1});
  AddCircle(go, 1.f, true);
  auto* area = AddOthersArea(go, k.lightDamage);
  AddShapeSprite(go, Sprite::Circle(1.f), k.lightColor, k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Flashlight", &BuildFlashlight);
static const bool kRegLight = eng::RegisterPrefab(kLightPrefab, &BuildFlashlightLight);

}  // namespace game
