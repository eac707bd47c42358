// The paintbrush template: a handle hinged to the hand and welded to the brush, bristles with
// their paint drops and indicator band, the two hit detectors, the spawn point at the bristles'
// tip and the ink shot's pool. The brush carries the ink line's distance joint.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/paintbrush/PaintbrushCont.h"
#include "weapons/paintbrush/PaintbrushInk.h"

namespace game {

namespace {

struct PaintbrushTuning {
  // Bodies (kg, 1/s).
  float brushMass = 0.6f, handleMass = 0.4f;
  float angularDrag = 1.f;
  // Shape, local units; the grip is the pivot and the brush points along +y.
  float handleWidth = 0.1f, handleLength = 0.9f;
  float ferruleWidth = 0.16f, ferruleLength = 0.2f;
  float bristleWidth = 0.26f, bristleLength = 0.45f;
  // Held in line with the forearm; gives this far either way.
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  float handling = 400.f;  // stick push on the brush: force = stick × handling × step
  // Hits.
  float damage = 0.1f, handleDamage = 0.06f;  // the brush's, the handle's
  float chocWeapon = 6.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // The power (steps) and its shots.
  int cooldown = 110, duration = 10;
  int pool = 3;
  float shotSpeed = 4.f;  // N·s per unit of aim: 20 units/s on the 0.2 kg shot
  // Paint drops.
  float dropRate = 12.f, dropLifetime = 0.5f, dropSpeed = 0.6f, dropSize = 0.09f;
  float dropGravity = 0.5f;
  // Draw order and colours.
  int order = 6;
  Color wood{0.55f, 0.33f, 0.15f, 1};
  Color metal{0.75f, 0.75f, 0.8f, 1};
  Color bristles{0.2f, 0.15f, 0.1f, 1};
  Color loaded{0.15f, 0.35f, 1, 1};
};
constexpr PaintbrushTuning kBrush{};

const bool kClips = [] {
  using namespace eng::Synth;
  ClipLibrary::Register("brush_ink", [] { return Notes({{262, 0.05f}, {392, 0.1f}}, 0.25f); });
  return true;
}();

const WeaponDataRef kBrushData =
    std::make_shared<WeaponData>(WeaponData{{kBrush.duration}, {kBrush.cooldown}, {kBrush.loaded}});
// Entry 0: the shot the ability fires for the brush's variant (0).
const ParticleConteneurRef kInkShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kInkShot}});

GameObject* BuildPaintbrush(Scene& s) {
  const auto& k = kBrush;
  GameObject* root = WeaponKit::MakeRoot(s, {"Paintbrush", k.brushMass, k.angularDrag});
  Transform* rt = root->transform();
  auto* brush = root->GetComponent<Rigidbody2D>();
  const float ferruleY = k.handleLength + k.ferruleLength / 2;
  const float bristleY = k.handleLength + k.ferruleLength + k.bristleLength / 2;
  const float tipY = k.handleLength + k.ferruleLength + k.bristleLength;
  auto* head = root->AddComponent<BoxCollider2D>();
  head->SetSize({k.bristleWidth, k.ferruleLength + k.bristleLength});
  head->SetOffset({0, (k.handleLength + tipY) / 2});
  WeaponKit::AddSprite(s, rt, "Bristles", Sprite::Box(k.bristleWidth, k.bristleLength), k.bristles, k.order,
                       {0, bristleY});
  SpriteRenderer* band =
      WeaponKit::AddSprite(s, rt, "Ferrule", Sprite::Box(k.ferruleWidth, k.ferruleLength), k.loaded, k.order + 1,
                           {0, ferruleY});
  // Off until a shot ties something to the brush.
  auto* line = root->AddComponent<DistanceJoint2D>();
  line->SetEnabled(false);

  // The handle: its grip is the weapon's origin, so the set-up puts it on the hand.
  GameObject* handleGo = WeaponKit::MakeRoot(s, {"Handle", k.handleMass, k.angularDrag});
  handleGo->transform()->SetParent(rt);
  auto* handle = handleGo->GetComponent<Rigidbody2D>();
  auto* stick = handleGo->AddComponent<BoxCollider2D>();
  stick->SetSize({k.handleWidth, k.handleLength});
  stick->SetOffset({0, k.handleLength / 2});
  auto* hj = WeaponKit::AddLimbHinge(handleGo, {.limit = k.hingeLimit});
  WeaponKit::AddSprite(s, handleGo->transform(), "HandleSprite", Sprite::Box(k.handleWidth, k.handleLength), k.wood,
                       k.order, {0, k.handleLength / 2});
  auto* weld = root->AddComponent<FixedJoint2D>();
  weld->SetAutoConfigureConnectedAnchor(false);
  weld->SetAnchor({});
  weld->SetConnectedAnchor({});
  weld->SetConnectedBody(handle);

  GameObject* spawn = s.CreateGameObject("SpawnPoint", rt);
  spawn->SetLayer(Layers::kNothing);
  spawn->transform()->SetLocalPosition(Vec3{0, tipY, 0});
  GameObject* dropsGo = s.CreateGameObject("PaintDrops", rt);
  dropsGo->SetLayer(Layers::kNothing);
  dropsGo->transform()->SetLocalPosition(Vec3{0, tipY, 0});
  auto* drops = dropsGo->AddComponent<ParticleSystem>();
  drops->rateOverTime = k.dropRate;
  drops->startLifetime = k.dropLifetime;
  drops->startSpeed = k.dropSpeed;
  drops->startSize = k.dropSize;
  drops->gravityModifier = k.dropGravity;
  drops->startColor = k.loaded;
  drops->sortingOrder = k.order + 2;

  CollisionWeapon* brushHit = WeaponKit::AddHitDetector(root, brush, WeaponKit::BladeHits(k));
  HitDetectorDef handleHits = WeaponKit::BladeHits(k);
  handleHits.damage = k.handleDamage;
  CollisionWeapon* handleHit = WeaponKit::AddHitDetector(handleGo, handle, handleHits);

  auto* ink = root->AddComponent<PaintbrushInk>();
  ink->arme = root;
  ink->rb = brush;
  ink->SpawnPoint = spawn->transform();
  ink->ListPrefabEffect = kInkShots;
  ink->bullets.assign(static_cast<size_t>(k.pool), {});
  ink->SpeedBullet = k.shotSpeed;
  ink->ink = ClipLibrary::Get("brush_ink");
  ink->ownBodies = {brush, handle};
  ink->SetEnabled(false);
  if (!ink->PoolTemplateReady(0)) Log::Error("Paintbrush: the ink shot's pool is not ready");

  auto* cont = root->AddComponent<PaintbrushCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kBrushData;
  cont->DashAttack = ink;
  cont->spParticles = drops;
  cont->spIndic = band;
  cont->colWeap = {brushHit, handleHit};
  cont->Rb = brush;
  cont->rbManche = handle;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Paintbrush", &BuildPaintbrush);

}  // namespace game
