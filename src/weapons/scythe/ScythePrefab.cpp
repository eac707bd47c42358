// The scythe template: a long handle hinged to the hand and a blade across its top, the blade's
// hit detector, and the reaping sweep.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/CollisionWeapon.h"
#include "scenes/EffectPrefabs.h"
#include "weapons/scythe/ScytheCont.h"
#include "weapons/scythe/ScytheReap.h"

namespace game {

namespace {

struct ScytheTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.f;
  // Shape, local units: the grip is the pivot, the handle runs along +y; the blade crosses
  // its top towards -x (the side of an aim to the left) and is mirrored for the right.
  float handleBottom = -0.3f, handleTop = 2.f, handleWidth = 0.1f;
  float bladeX = -0.6f, bladeY = 1.85f;  // blade centre
  float bladeLength = 1.2f, bladeDepth = 0.26f;
  // Hinge to the hand, as the sword is held; degrees.
  float holdAngle = 90.f;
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

GameObject* Child(Scene& s, Transform* parent, const char* name, Vec2 pos, float eulerZ = 0) {
  GameObject* go = s.CreateGameObject(name, parent);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeapon[0]);
  go->transform()->SetLocalPosition(Vec3{pos.x, pos.y, 0});
  go->transform()->SetLocalEulerZ(eulerZ);
  return go;
}

SpriteRenderer* Look(GameObject* go, Sprite shape, Color c, int order) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(shape);
  sr->color = c;
  sr->sortingOrder = order;
  return sr;
}

// The blade in its own frame, turned a quarter so that its y axis runs along the weapon's -x:
// a flip of y mirrors it across the handle. Heel at -y, tip at +y, edge towards -x (the hand).
std::vector<Vec2> BladeOutline() {
  const float h = kScythe.bladeLength / 2, d = kScythe.bladeDepth / 2;
  return {{d, -h}, {d, h * 0.4f}, {-d * 2.2f, h * 1.05f}, {-d * 0.6f, h * 0.1f}, {-d, -h}};
}

GameObject* BuildScythe(Scene& s) {
  const auto& k = kScythe;
  if (!PrefabExists(kScytheEffects->At(0))) Log::Error("Scythe: sweep template ", kScytheEffects->At(0), " missing");
  GameObject* root = s.CreateGameObject("Scythe");
  root->tag = Tags::kWeapon;
  root->SetLayer(Layers::kWeapon[0]);

  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetMass(k.mass);
  rb->SetAngularDrag(k.angularDrag);
  const float handleLength = k.handleTop - k.handleBottom;
  const float handleMid = (k.handleTop + k.handleBottom) / 2;
  // The handle parries but does not wound.
  auto* handleCol = root->AddComponent<BoxCollider2D>();
  handleCol->SetSize({k.handleWidth, handleLength});
  handleCol->SetOffset({0, handleMid});

  auto* hj = root->AddComponent<HingeJoint2D>();
  hj->SetAutoConfigureConnectedAnchor(false);
  hj->SetAnchor({0, 0});
  hj->SetConnectedAnchor({0, 0});
  hj->SetUseLimits(true);
  hj->SetLimits({-k.hingeLimit, k.hingeLimit});

  GameObject* handle = Child(s, root->transform(), "Handle", {0, handleMid});
  SpriteRenderer* spHandle = Look(handle, Sprite::Box(k.handleWidth, handleLength), k.wood, k.order);

  // The blade's box is symmetric about its flip axis, so mirroring its position mirrors it.
  GameObject* blade = Child(s, root->transform(), "Blade", {k.bladeX, k.bladeY}, 90.f);
  SpriteRenderer* spBlade = Look(blade, Sprite::Polygon(BladeOutline()), k.ready, k.order + 1);
  auto* bladeCol = blade->AddComponent<BoxCollider2D>();
  bladeCol->SetSize({k.bladeDepth, k.bladeLength});
  auto* hit = blade->AddComponent<CollisionWeapon>();
  hit->Membre = rb;
  hit->DAMAGE = k.damage;
  hit->chocpowerWeapon = k.chocWeapon;
  hit->chocpowerTete = k.chocHead;
  hit->chocpowerMember = k.chocLimb;
  hit->chocpowerSmallMember = k.chocSmallLimb;
  hit->Arme_Data = std::make_shared<ArmeObject>(
      ArmeObject{{ClipLibrary::Get("clash")}, {ClipLibrary::Get("hit"), ClipLibrary::Get("hit3")}});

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
