// The axe template: a wooden handle with a steel head on one body hinged to the hand, its hit
// detector, the head's trigger for the slam and the edge that shows the power.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/axe/AxeCol.h"
#include "weapons/axe/AxeCont.h"
#include "weapons/axe/AxeExplosion.h"

namespace game {

namespace {

struct AxeTuning {
  // Body (kg, 1/s).
  float mass = 2.f;
  float angularDrag = 1.f;
  // Shape, local units; the grip is the pivot, the handle points along +y.
  float handleWidth = 0.14f, handleBottom = -0.25f, handleTop = 1.45f;
  float headBottom = 0.95f, headTop = 1.45f, headReach = 0.6f, headBack = 0.12f;
  float edgeWidth = 0.09f;     // the power indicator along the cutting edge
  float triggerRadius = 0.32f;  // the head's slam trigger
  // Hinge to the hand, as the sword: in line with the forearm, giving this far either way.
  float holdAngle = 90.f;
  float hingeLimit = 30.f;
  // Stick push on the axe body: force per unit of stick, per second of step.
  float handling = 1500.f;
  // Hits.
  float damage = 0.17f;
  float chocWeapon = 14.f, chocHead = 7.f, chocLimb = 7.f, chocSmallLimb = 5.f;
  // Power: leap and slam.
  int cooldown = 200;        // steps
  int activeDuration = 100;  // steps
  // Draw order and colours.
  int order = 6;
  Color wood{0.55f, 0.35f, 0.15f, 1};
  Color steel{0.7f, 0.72f, 0.78f, 1};
  Color ready{1, 0.55f, 0.15f, 1};
};
constexpr AxeTuning kAxe{};
// A shorter move would end while the slam still pushes.
static_assert(kAxe.activeDuration >= kAxeMove.slamEnd, "the leap and slam needs its whole running time");

const WeaponDataRef kAxeData =
    std::make_shared<WeaponData>(WeaponData{{kAxe.activeDuration}, {kAxe.cooldown}, {kAxe.ready}});
const ParticleConteneurRef kAxeEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kExplosion}});

std::vector<Vec2> HeadOutline() {
  const auto& k = kAxe;
  float mid = (k.headBottom + k.headTop) / 2;
  return {{-k.headBack, k.headBottom + 0.1f}, {k.headReach * 0.4f, mid - 0.06f}, {k.headReach, k.headBottom - 0.05f},
          {k.headReach, k.headTop + 0.05f},  {k.headReach * 0.4f, mid + 0.06f}, {-k.headBack, k.headTop}};
}

GameObject* BuildAxe(Scene& s) {
  const auto& k = kAxe;
  GameObject* root = WeaponKit::MakeRoot(s, {"Axe", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();

  const float handleLength = k.handleTop - k.handleBottom, handleY = (k.handleTop + k.handleBottom) / 2;
  auto* handle = root->AddComponent<BoxCollider2D>();
  handle->SetSize({k.handleWidth, handleLength});
  handle->SetOffset({0, handleY});
  root->AddComponent<PolygonCollider2D>()->SetPoints(HeadOutline());
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, root->transform(), "Handle", Sprite::Box(k.handleWidth, handleLength), k.wood, k.order,
                       {0, handleY});
  WeaponKit::AddSprite(s, root->transform(), "Blade", Sprite::Polygon(HeadOutline()), k.steel, k.order + 1);
  const float edgeHeight = k.headTop - k.headBottom + 0.1f;
  SpriteRenderer* edge =
      WeaponKit::AddSprite(s, root->transform(), "Edge", Sprite::Box(k.edgeWidth, edgeHeight), k.ready, k.order + 2,
                           {k.headReach - k.edgeWidth / 2, (k.headBottom + k.headTop) / 2});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The set-up passes ability number 0: the blast it builds must exist.
  if (!PrefabExists(kAxeEffects->At(0))) Log::Error("Axe: no blast template '", kAxeEffects->At(0), "'");
  auto* slam = root->AddComponent<AxeExplosion>();
  slam->rbAxe = rb;
  slam->ListPrefabEffect = kAxeEffects;
  slam->explosion = ClipLibrary::Get("explosion");
  slam->SetEnabled(false);

  // The head's trigger rides on the axe body; its own object carries the slam's contacts.
  GameObject* head = s.CreateGameObject("Head", root->transform());
  head->tag = Tags::kWeapon;
  head->SetLayer(Layers::kWeapon[0]);
  head->transform()->SetLocalPosition(Vec3{k.headReach * 0.6f, (k.headBottom + k.headTop) / 2, 0});
  auto* trigger = head->AddComponent<CircleCollider2D>();
  trigger->SetRadius(k.triggerRadius);
  trigger->SetTrigger(true);
  head->AddComponent<AxeCol>()->axeAbility = slam;

  auto* cont = root->AddComponent<AxeCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kAxeData;
  cont->DashAttack = slam;
  cont->sp = edge;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->head = head;
  slam->Axe = cont;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Axe", &BuildAxe);

}  // namespace game
