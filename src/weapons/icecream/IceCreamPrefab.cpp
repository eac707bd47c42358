// The ice cream template: a wafer cone with a scoop on top, one body hinged to the hand, its
// hit detector and the frost scoop power.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/icecream/FrostScoop.h"
#include "weapons/icecream/IceCreamCont.h"

namespace game {

namespace {

struct IceCreamTuning {
  // Body (kg, 1/s).
  float mass = 1.2f;
  float angularDrag = 1.f;
  // Shape, local units; the cone's tip is the pivot, the scoop sits along +y.
  float coneTip = -0.2f, coneTop = 0.85f, coneHalfWidth = 0.28f;
  float scoopY = 1.1f, scoopDiameter = 0.7f;
  float dotDiameter = 0.22f;  // the power indicator on the scoop
  float holdAngle = 90.f;
  float hingeLimit = 30.f;
  // Stick push on the club: force per unit of stick, per second of step.
  float handling = 1200.f;
  // Hits.
  float damage = 0.12f;
  float chocWeapon = 10.f, chocHead = 6.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // Power: frost scoop.
  int cooldown = 180;        // steps
  int activeDuration = 150;  // steps the freezing touch is shown
  // Draw order and colours.
  int order = 6;
  Color wafer{0.85f, 0.6f, 0.3f, 1};
  Color cream{1, 0.85f, 0.9f, 1};
  Color ready{0.5f, 0.9f, 1, 1};
};
constexpr IceCreamTuning kIceCream{};

const WeaponDataRef kIceCreamData =
    std::make_shared<WeaponData>(WeaponData{{kIceCream.activeDuration}, {kIceCream.cooldown}, {kIceCream.ready}});
const ParticleConteneurRef kIceCreamEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kFreezeTouch}});

std::vector<Vec2> ConeOutline() {
  const auto& k = kIceCream;
  return {{0, k.coneTip}, {k.coneHalfWidth, k.coneTop}, {-k.coneHalfWidth, k.coneTop}};
}

GameObject* BuildIceCream(Scene& s) {
  const auto& k = kIceCream;
  GameObject* root = WeaponKit::MakeRoot(s, {"IceCream", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();

  root->AddComponent<PolygonCollider2D>()->SetPoints(ConeOutline());
  auto* scoop = root->AddComponent<CircleCollider2D>();
  scoop->SetRadius(k.scoopDiameter / 2);
  scoop->SetOffset({0, k.scoopY});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, root->transform(), "Cone", Sprite::Polygon(ConeOutline()), k.wafer, k.order);
  WeaponKit::AddSprite(s, root->transform(), "Scoop", Sprite::Circle(k.scoopDiameter), k.cream, k.order + 1,
                       {0, k.scoopY});
  SpriteRenderer* dot = WeaponKit::AddSprite(s, root->transform(), "Indicator", Sprite::Circle(k.dotDiameter),
                                             k.ready, k.order + 2, {0, k.scoopY});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The set-up passes ability number 0: the touch it builds must exist.
  if (!PrefabExists(kIceCreamEffects->At(0)))
    Log::Error("IceCream: no freezing touch template '", kIceCreamEffects->At(0), "'");
  auto* frost = root->AddComponent<FrostScoop>();
  frost->rbIceCream = rb;
  frost->ListPrefabEffect = kIceCreamEffects;
  frost->frostOffset = {0, k.scoopY};
  frost->scoopSound = ClipLibrary::Get("whoosh");
  frost->SetEnabled(false);

  auto* cont = root->AddComponent<IceCreamCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kIceCreamData;
  cont->DashAttack = frost;
  cont->sp = dot;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  frost->IceCream = cont;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("IceCream", &BuildIceCream);

}  // namespace game
