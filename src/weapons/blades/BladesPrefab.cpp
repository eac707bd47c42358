// The blades template: two blades, each on its own body with its hinge to a hand, hit detector,
// ready gem and flight marker; the throw; the charge indicator on its follower; the arc's line
// and its trigger with the spark.
#include <cassert>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponData.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/suiveur.h"
#include "weapons/blades/BladesAbility.h"
#include "weapons/blades/BladesCont.h"
#include "weapons/blades/elecBlade.h"

namespace game {

namespace {

struct BladesTuning {
  // Each blade (kg, 1/s); local units, the grip is the pivot, the blade points along +y.
  float mass = 0.4f;
  float angularDrag = 1.f;
  float gripLength = 0.3f, gripWidth = 0.1f;
  float bladeBase = 0.15f, bladeLength = 0.75f, bladeWidth = 0.2f, tipLength = 0.2f;
  float gemDiameter = 0.1f;
  // Held in line with the forearm, degrees either way.
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  // Hits of a blade.
  float damage = 0.09f;
  float chocWeapon = 9.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Throw and recall.
  int cooldown = 80;        // steps
  int activeDuration = 10;  // steps
  float launchSpeed = 9.f;  // impulse per unit of aim before the throw's factor: about 30 units/s
  float retrunspeed = 2.f;
  // Charge indicator above the head.
  float indicDiameter = 1.f;  // at scale 1; full charge shows 0.57 of it
  float indicAbove = 1.4f;    // units above the head
  float indicSpeed = 10.f;    // follow gain, 1/s
  // Arc.
  float arcDamage = 0.25f;
  float arcThickness = 0.12f;  // at scale 1 (the arc's scale makes it about 0.14)
  float lineWidth = 0.08f;
  float sparkDiameter = 0.5f;
  int sparkLife = 12;  // steps
  // Colours and draw order.
  int order = 6;
  Color steel{0.8f, 0.85f, 0.9f, 1};
  Color grip{0.25f, 0.25f, 0.3f, 1};
  Color gem{0.2f, 0.95f, 1, 1};
  Color arc{0.4f, 1, 1, 0.6f};
  Color spark{0.8f, 1, 1, 0.9f};
};
constexpr BladesTuning kBlades{};

const WeaponDataRef kBladesData = std::make_shared<WeaponData>(
    WeaponData{{kBlades.activeDuration}, {kBlades.cooldown}, {kBlades.gem}});

std::vector<Vec2> BladeOutline() {
  const auto& k = kBlades;
  const float w = k.bladeWidth / 2, y0 = k.bladeBase, y1 = k.bladeBase + k.bladeLength;
  return {{-w, y0}, {w, y0}, {w, y1}, {0, y1 + k.tipLength}, {-w, y1}};
}

struct BladeParts {
  Rigidbody2D* rb = nullptr;
  HingeJoint2D* hj = nullptr;
  CollisionWeapon* hit = nullptr;
  SpriteRenderer* gem = nullptr;
  teleportable* telep = nullptr;
  PolygonCollider2D* shape = nullptr;
};

// One blade on `go`, which already carries the weapon tag and the team-0 weapon layer.
BladeParts Blade(Scene& s, GameObject* go) {
  const auto& k = kBlades;
  BladeParts p;
  p.rb = go->GetComponent<Rigidbody2D>();
  p.shape = go->AddComponent<PolygonCollider2D>();
  p.shape->SetPoints(BladeOutline());
  p.hj = WeaponKit::AddLimbHinge(go, {.limit = k.hingeLimit});
  Transform* t = go->transform();
  WeaponKit::AddSprite(s, t, "Steel", Sprite::Polygon(BladeOutline()), k.steel, k.order);
  WeaponKit::AddSprite(s, t, "Grip", Sprite::Box(k.gripWidth, k.gripLength), k.grip, k.order + 1);
  p.gem = WeaponKit::AddSprite(s, t, "Gem", Sprite::Circle(k.gemDiameter), k.gem, k.order + 2, {0, k.bladeBase});
  p.hit = WeaponKit::AddHitDetector(go, p.rb, WeaponKit::BladeHits(k));
  p.telep = go->AddComponent<teleportable>();
  p.telep->SetEnabled(false);
  return p;
}

GameObject* BuildBlades(Scene& s) {
  const auto& k = kBlades;
  // Blade 0 is the weapon's root; blade 1 starts under it and leaves it at set-up.
  GameObject* root = WeaponKit::MakeRoot(s, {"Blades", k.mass, k.angularDrag});
  const BladeParts b0 = Blade(s, root);
  GameObject* second = s.CreateGameObject("Blade2", root->transform());
  second->tag = Tags::kWeapon;
  second->SetLayer(Layers::kWeapon[0]);
  auto* rb1 = second->AddComponent<Rigidbody2D>();
  rb1->SetMass(k.mass);
  rb1->SetAngularDrag(k.angularDrag);
  const BladeParts b1 = Blade(s, second);
  Physics2D::IgnoreCollision(b0.shape, b1.shape);

  // The charge indicator rides a follower above the head.
  GameObject* follower = s.CreateGameObject("ChargeFollower", root->transform());
  auto* follow = follower->AddComponent<suiveur>();
  follow->delay = k.indicAbove;
  follow->speed = k.indicSpeed;
  SpriteRenderer* indic = WeaponKit::AddSprite(s, follower->transform(), "Charge", Sprite::Circle(k.indicDiameter),
                                               Color{0, 0, 0, 1}, k.order + 3);

  GameObject* lineObj = s.CreateGameObject("ArcLine", root->transform());
  auto* line = lineObj->AddComponent<LineRenderer>();
  line->SetWidth(k.lineWidth);
  line->startColor = line->endColor = k.arc;
  line->sortingOrder = k.order + 4;
  lineObj->SetActive(false);

  // The arc: a trigger stretched between the blades, on the team's weapon layer so the holder's
  // own body never meets it; its own blades never meet it either.
  GameObject* arc = s.CreateGameObject("Arc", root->transform());
  arc->SetLayer(Layers::kWeapon[0]);
  AddEffectBody(arc, k.mass, BodyType::Kinematic);
  auto* arcBox = arc->AddComponent<BoxCollider2D>();
  arcBox->SetSize({1, k.arcThickness});
  arcBox->SetTrigger(true);
  Physics2D::IgnoreCollision(arcBox, b0.shape);
  Physics2D::IgnoreCollision(arcBox, b1.shape);
  AddShapeSprite(arc, Sprite::Box(1, k.arcThickness), k.arc, k.order + 4);
  auto* hit = arc->AddComponent<elecBlade>();
  hit->DAMAGE = k.arcDamage;
  hit->Sound = true;
  hit->ColSound1 = ClipLibrary::Get("laser");
  GameObject* spark = s.CreateGameObject("Spark", arc->transform());
  AddShapeSprite(spark, Sprite::Circle(k.sparkDiameter), k.spark, k.order + 5);
  spark->AddComponent<DestroyInTime>()->timeToDesactive = k.sparkLife;
  spark->SetActive(false);
  hit->elec = spark->transform();
  auto* eff = arc->AddComponent<Effect>();
  eff->GameObjlayer = {arc};
  arc->SetActive(false);

  auto* ab = root->AddComponent<BladesAbility>();
  ab->LaunchSpeed = k.launchSpeed;
  ab->lance = ClipLibrary::Get("whoosh");
  ab->SetEnabled(false);

  auto* cont = root->AddComponent<BladesCont>();
  cont->holdAngle = cont->bladeHoldAngle = k.holdAngle;
  cont->weapData = kBladesData;
  assert(kBladesData->Cooldown.size() > 0 && kBladesData->ActiveDuration.size() > 0);
  cont->DashAttack = ab;
  cont->hj = {b0.hj, b1.hj};
  cont->rbBlades = {b0.rb, rb1};
  cont->colWeap = {b0.hit, b1.hit};
  cont->sp = {b0.gem, b1.gem};
  cont->telep = {b0.telep, b1.telep};
  cont->spIndic = indic;
  cont->Indic = follow;
  cont->Line = line;
  cont->elec = arc->transform();
  cont->retrunspeed = k.retrunspeed;
  cont->eff = eff;
  cont->elecLine = ClipLibrary::Get("laser");
  ab->blades = cont;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Blades", &BuildBlades);

}  // namespace game
