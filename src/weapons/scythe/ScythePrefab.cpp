// The scythe template: a long handle hinged to the hand and a blade across its top, the blade's
// hit detector, and the reaping sweep.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/scythe/ScytheCont.h"
#include "weapons/scythe/ScytheReap.h"

namespace game {

namespace {

struct ScytheTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.f;
  // Shape, local units: the grip is the pivot, the handle runs along +y; the blade crosses
  // its top towards +x, as shown for an aim to the right, and is mirrored for the left.
  float handleBottom = -0.3f, handleTop = 2.f, handleWidth = 0.1f;
  float bladeX = 0.6f, bladeY = 1.85f;  // blade centre
  float bladeLength = 1.2f, bladeDepth = 0.26f;
  // Hinge to the hand: in line with the forearm, away from the elbow, so that the blade
  // hangs below the handle's top on either side; degrees.
  float holdAngle = 180.f;
  float hingeLimit = 30.f;
  // Hits.
  float damage = 0.16f;
  float chocWeapon = 10.f, chocHead = 7.f, chocLimb = 7.f, chocSmallLimb = 4.f;
  // Power: reaping sweep.
  int cooldown = 160;       // steps
  int activeDuration = 30;  // steps; the streak hides itself after 60 in any case
  float sweepSpeed = 720.f; // deg/s
  // Look.
  int order = 6;
  Color wood{0.45f, 0.3f, 0.15f, 1};
  Color ready{0.85f, 0.9f, 1, 1};
};
constexpr ScytheTuning kScythe{};

const WeaponDataRef kScytheData =
    std::make_shared<WeaponData>(WeaponData{{kScythe.activeDuration}, {kScythe.cooldown}, {kScythe.ready}});
const ParticleConteneurRef kScytheEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kSwingShot}});

// The blade in its own frame, turned a quarter so that its y axis runs along the weapon's -x:
// a flip of y mirrors it across the handle. Heel at -y, tip at +y, edge towards -x (the grip);
// unflipped it is the left-hand blade.
std::vector<Vec2> BladeOutline() {
  const float h = kScythe.bladeLength / 2, d = kScythe.bladeDepth / 2;
  return {{d, -h}, {d, h * 0.4f}, {-d * 2.2f, h * 1.05f}, {-d * 0.6f, h * 0.1f}, {-d, -h}};
}

GameObject* BuildScythe(Scene& s) {
  const auto& k = kScythe;
  if (!PrefabExists(kScytheEffects->At(0))) Log::Error("Scythe: sweep template ", kScytheEffects->At(0), " missing");
  GameObject* root = WeaponKit::MakeRoot(s, {"Scythe", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  const float handleLength = k.handleTop - k.handleBottom;
  const float handleMid = (k.handleTop + k.handleBottom) / 2;
  // The handle parries but does not wound.
  auto* handleCol = root->AddComponent<BoxCollider2D>();
  handleCol->SetSize({k.handleWidth, handleLength});
  handleCol->SetOffset({0, handleMid});

  // On the handle's centre line: a mirrored anchor stays put, so the hinge is never remade
  // (which would take a new rest angle for its limits).
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  SpriteRenderer* spHandle = WeaponKit::AddSprite(s, root->transform(), "Handle",
                                                  Sprite::Box(k.handleWidth, handleLength), k.wood, k.order,
                                                  {0, handleMid});

  // The blade's box is symmetric about its flip axis, so mirroring its position mirrors it.
  SpriteRenderer* spBlade = WeaponKit::AddSprite(s, root->transform(), "Blade", Sprite::Polygon(BladeOutline()),
                                                 k.ready, k.order + 1, {k.bladeX, k.bladeY}, 90.f);
  spBlade->flipY = true;  // the right-hand blade
  GameObject* blade = spBlade->gameObject();
  auto* bladeCol = blade->AddComponent<BoxCollider2D>();
  bladeCol->SetSize({k.bladeDepth, k.bladeLength});
  // Only the blade wounds: its detector hears the blade's contacts, not the handle's.
  CollisionWeapon* hit = WeaponKit::AddHitDetector(blade, rb, WeaponKit::BladeHits(k));

  auto* reap = root->AddComponent<ScytheReap>();
  reap->rbScythe = rb;
  reap->ListPrefabEffect = kScytheEffects;
  reap->sweepSpeed = k.sweepSpeed;
  reap->sweepRise = k.bladeY;
  reap->reapSound = ClipLibrary::Get("swing");
  reap->SetEnabled(false);

  auto* cont = root->AddComponent<ScytheCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kScytheData;
  cont->DashAttack = reap;
  cont->sp = spBlade;
  cont->spManche = spHandle;
  cont->colWeap = {hit};
  reap->scythe = cont;
  root->AddComponent<ScytheReturn>();
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Scythe", &BuildScythe);

}  // namespace game
