// The lance template: a long shaft tied to both hands by distance joints, its hit detector, the
// two power indicators and the electric mark, the charge and the orb power, and the orb itself.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/ColisionAera.h"
#include "weapons/lance/LanceCharge.h"
#include "weapons/lance/LanceCont.h"
#include "weapons/lance/LanceRotOrb.h"

namespace game {

namespace {

inline constexpr const char* kOrbPrefab = "LanceOrb";

struct LanceTuning {
  // Body (kg, 1/s).
  float mass = 1.f;
  float angularDrag = 1.f;
  // Shape, local units: the first hand at the origin, the point along -x.
  float butt = 0.5f;        // shaft behind the first hand
  float shaftEnd = -6.2f;   // where the point begins
  float tip = -6.7f;
  float shaftWidth = 0.14f, pointWidth = 0.3f;
  float secondHandAt = -0.8f;  // the second hand's grip on the shaft
  float gripDistance = 0.05f;  // each hand's tie
  // Held pointing up from the hand.
  float holdAngle = -90.f;
  float maniment = 800.f;  // force on each hand per unit of stick, per second of step
  // Hits.
  float damage = 0.05f;
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Powers: the charge, the orb (steps).
  int cooldown[2] = {150, 200};
  int activeDuration[2] = {12, 60};
  float chargeSpeed = 45.f;  // units/s
  // The orb: a burning ball that goes out by itself a little after the spin. It burns rather than
  // paralyses: a field riding a whirling lance would catch the same fighter again and again, and a
  // paralysed fighter has no colliders to stand on.
  float orbDiameter = 1.2f;
  float orbDamage = 0.05f;
  int orbLife = 70;  // steps
  // Indicators, on the shaft by the butt.
  float indicatorSize = 0.16f;
  Vec2 indicatorAt[2] = {{0.3f, 0}, {-0.35f, 0}};
  // Colours and draw order.
  Color wood{0.55f, 0.38f, 0.2f, 1};
  Color steel{0.75f, 0.77f, 0.82f, 1};
  Color electric{0.5f, 0.95f, 1, 0.6f};
  Color orb{0.4f, 0.9f, 1, 0.7f};
  int order = 6;
};
constexpr LanceTuning kLance{};

const WeaponDataRef kLanceData = std::make_shared<WeaponData>(
    WeaponData{{kLance.activeDuration[0], kLance.activeDuration[1]}, {kLance.cooldown[0], kLance.cooldown[1]}, {}});
const ParticleConteneurRef kOrbEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kOrbPrefab}});

DistanceJoint2D* HandTie(GameObject* root, Vec2 at) {
  auto* j = root->AddComponent<DistanceJoint2D>();
  j->SetAutoConfigureConnectedAnchor(false);
  j->SetAutoConfigureDistance(false);
  j->SetAnchor(at);
  j->SetConnectedAnchor({0, 0});
  j->SetDistance(kLance.gripDistance);
  return j;
}

GameObject* BuildLance(Scene& s) {
  const auto& k = kLance;
  GameObject* root = WeaponKit::MakeRoot(s, {"Lance", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  const float shaftLength = k.butt - k.shaftEnd;
  const float shaftMid = (k.butt + k.shaftEnd) / 2;
  auto* shaft = root->AddComponent<BoxCollider2D>();
  shaft->SetSize({shaftLength, k.shaftWidth});
  shaft->SetOffset({shaftMid, 0});
  const std::vector<Vec2> point{{k.shaftEnd, -k.pointWidth / 2}, {k.shaftEnd, k.pointWidth / 2}, {k.tip, 0}};
  root->AddComponent<PolygonCollider2D>()->SetPoints(point);

  auto* cont = root->AddComponent<LanceCont>();
  cont->hj1 = HandTie(root, {0, 0});
  cont->hj2 = HandTie(root, {k.secondHandAt, 0});

  WeaponKit::AddSprite(s, root->transform(), "Shaft", Sprite::Box(shaftLength, k.shaftWidth), k.wood, k.order,
                       {shaftMid, 0});
  WeaponKit::AddSprite(s, root->transform(), "Point", Sprite::Polygon(point), k.steel, k.order);
  SpriteRenderer* sp0 = WeaponKit::AddSprite(s, root->transform(), "Indicator0", Sprite::Circle(k.indicatorSize),
                                             kLanceCycle.dark, k.order + 1, k.indicatorAt[0]);
  SpriteRenderer* sp1 = WeaponKit::AddSprite(s, root->transform(), "Indicator1", Sprite::Circle(k.indicatorSize),
                                             kLanceCycle.dark, k.order + 1, k.indicatorAt[1]);
  SpriteRenderer* spark = WeaponKit::AddSprite(s, root->transform(), "ElectricIndic",
                                               Sprite::Box(k.shaftEnd - k.tip, k.pointWidth), k.electric,
                                               k.order + 2, {(k.shaftEnd + k.tip) / 2, 0});
  spark->gameObject()->SetActive(false);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* charge = root->AddComponent<LanceCharge>();
  charge->rbLance = rb;
  charge->speedDash = k.chargeSpeed;
  charge->dashSound = ClipLibrary::Get("whoosh");
  charge->SetEnabled(false);
  auto* spin = root->AddComponent<LanceRotOrb>();
  spin->arme = root;
  spin->rb = rb;
  spin->electricOrb = ClipLibrary::Get("laser");
  spin->ListPrefabEffect = kOrbEffects;
  spin->SetEnabled(false);

  cont->weapData = kLanceData;
  cont->Abilities = {charge, spin};
  cont->sp = sp0;
  cont->sp1 = sp1;
  cont->ElectricIndic = spark->gameObject();
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniment;
  cont->holdAngle = k.holdAngle;

  // Both powers must find their data, and the orb its template for the variant the set-up passes (0).
  assert(kLanceData->Cooldown.size() == cont->Abilities.size() && kLanceData->ActiveDuration.size() == 2);
  assert(!kOrbEffects->At(0).empty());
  return root;
}

// The orb: a burning ball, shown for a while.
GameObject* BuildOrb(Scene& s) {
  const auto& k = kLance;
  GameObject* go = s.CreateGameObject(kOrbPrefab);
  go->SetLayer(Layers::kWeaponAbility[0]);
  AddCircle(go, k.orbDiameter, true);
  auto* area = AddOthersArea(go, k.orbDamage);
  AddShapeSprite(go, Sprite::Circle(k.orbDiameter), k.orb, k.order + 3);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.orbLife;
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Lance", &BuildLance);
static const bool kRegOrb = eng::RegisterPrefab(kOrbPrefab, &BuildOrb);

}  // namespace game
