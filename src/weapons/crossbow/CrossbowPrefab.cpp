// The crossbow template: a stock welded to the holding hand with its bow across the front, the
// string and its four anchors, the power indicator, the aim marker, the repeating shot and the
// two release powers, and the bolt.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/DestroyOnHit.h"
#include "weapons/crossbow/CrossBowCont.h"
#include "weapons/crossbow/CrossBowShot.h"

namespace game {

namespace {

struct CrossbowTuning {
  // Body (kg, 1/s). Light: the hand carries it.
  float mass = 0.3f;
  float angularDrag = 1.f;
  // Shape, local units: the stock runs along y, the bow across it at the front. The bolts
  // leave half a unit up the stock, clear of it.
  float stockWidth = 0.14f, stockLength = 0.6f, stockY = 0.f;
  float bowWidth = 0.9f, bowHeight = 0.08f, bowY = 0.25f;
  float stringDrawnY = -0.15f;  // the string's middle fully drawn
  float stringWidth = 0.03f;
  float indicWidth = 0.08f, indicLength = 0.3f, indicY = 0.05f;
  float markerDistance = 1.4f, markerSize = 0.16f;
  int angleRot = 180;  // the marker shows where the bolts go: against the stick
  float maniement = 400.f;
  int SHOT_TIME = 35;  // steps of charge before the repeating fire
  float dash = 25.f;   // units/s of the holder's dashes and lifts
  // Hits of the crossbow itself.
  float damage = 0.05f;
  float chocWeapon = 6.f, chocHead = 3.f, chocLimb = 3.f, chocSmallLimb = 2.f;
  // Powers: 0 a short burst, 1 a longer one with faster bolts.
  int cooldown0 = 150, cooldown1 = 200;  // steps
  int duration0 = 12, duration1 = 100;   // steps; entry 0 is also the repeating fire's
  int repeatPool = 3, powerPool = 5;
  float repeatSpeed = 2.2f;  // impulse; 44 units/s on the bolt
  float power0Speed = 2.2f, power1Speed = 3.f;
  // Bolt.
  float boltMass = 0.05f;
  float boltRadius = 0.07f;
  float boltGravity = 0.2f;
  float boltDamage = 0.12f;
  float boltChoc = 4.f;
  int boltLife = 60;               // steps
  float boltVanishDelay = 0.02f;   // s after its first contact
  // Look.
  int order = 6;
  Color wood{0.5f, 0.32f, 0.16f, 1};
  Color bow{0.3f, 0.3f, 0.32f, 1};
  Color power0{0.3f, 0.95f, 1, 1}, power1{1, 0.6f, 0.15f, 1};
  Color bolt{0.85f, 0.85f, 0.8f, 1};
};
constexpr CrossbowTuning kCrossbow{};

const WeaponDataRef kCrossbowData = std::make_shared<WeaponData>(WeaponData{
    {kCrossbow.duration0, kCrossbow.duration1}, {kCrossbow.cooldown0, kCrossbow.cooldown1},
    {kCrossbow.power0, kCrossbow.power1}});
constexpr const char* kBoltPrefab = "CrossbowBolt";
const ParticleConteneurRef kBolts = std::make_shared<ParticleConteneur>(ParticleConteneur{{kBoltPrefab}});

Transform* Anchor(Scene& s, Transform* parent, const char* name, Vec2 pos) {
  GameObject* go = s.CreateGameObject(name, parent);
  go->transform()->SetLocalPosition(Vec3{pos.x, pos.y, 0});
  return go->transform();
}

CrossBowShot* Shots(GameObject* root, Rigidbody2D* rb, int pool, float speed) {
  auto* a = root->AddComponent<CrossBowShot>();
  a->arme = root;
  a->rb = rb;
  a->ListPrefabEffect = kBolts;
  a->bullets.assign(static_cast<size_t>(pool), {});
  a->SpeedBullet = speed;
  a->shot = ClipLibrary::Get("shot");
  a->SetEnabled(false);
  assert(a->PoolTemplateReady(0));
  return a;
}

GameObject* BuildCrossbow(Scene& s) {
  const auto& k = kCrossbow;
  GameObject* root = WeaponKit::MakeRoot(s, {"Crossbow", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  Transform* t = root->transform();
  auto* box = root->AddComponent<BoxCollider2D>();
  box->SetSize({k.stockWidth, k.stockLength});
  box->SetOffset({0, k.stockY});
  auto* fj = root->AddComponent<FixedJoint2D>();

  SpriteRenderer* stock = WeaponKit::AddSprite(s, t, "Stock", Sprite::Box(k.stockWidth, k.stockLength), k.wood,
                                               k.order, {0, k.stockY});
  WeaponKit::AddSprite(s, t, "Bow", Sprite::Box(k.bowWidth, k.bowHeight), k.bow, k.order, {0, k.bowY});
  SpriteRenderer* indic = WeaponKit::AddSprite(s, t, "Indicator", Sprite::Box(k.indicWidth, k.indicLength),
                                               k.power0, k.order + 1, {0, k.indicY});

  GameObject* string = s.CreateGameObject("String", t);
  string->tag = Tags::kWeapon;
  auto* line = string->AddComponent<LineRenderer>();
  line->SetWidth(k.stringWidth);
  line->sortingOrder = k.order + 1;
  const float half = k.bowWidth / 2;
  std::array<Transform*, 4> anchors{Anchor(s, t, "StringEnd1", {-half, k.bowY}),
                                    Anchor(s, t, "StringEnd2", {half, k.bowY}),
                                    Anchor(s, t, "StringRest", {0, k.bowY}),
                                    Anchor(s, t, "StringDrawn", {0, k.stringDrawnY})};

  GameObject* pivot = s.CreateGameObject("AimPivot", t);
  SpriteRenderer* marker = WeaponKit::AddSprite(s, pivot->transform(), "AimMarker", Sprite::Circle(k.markerSize),
                                                Color{0, 1, 1, 0}, k.order + 2, {k.markerDistance, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  CrossBowShot* repeat = Shots(root, rb, k.repeatPool, k.repeatSpeed);
  CrossBowShot* burst = Shots(root, rb, k.powerPool, k.power0Speed);
  CrossBowShot* heavy = Shots(root, rb, k.powerPool, k.power1Speed);

  auto* cont = root->AddComponent<CrossBowCont>();
  cont->fj = fj;
  cont->weapData = kCrossbowData;
  assert(kCrossbowData->Cooldown.size() >= 2 && kCrossbowData->ActiveDuration.size() >= 2 &&
         kCrossbowData->col.size() >= 2);
  cont->RepeatShots = repeat;
  cont->abilities = {burst, heavy};
  cont->sp = stock;
  cont->spIndic = indic;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->ArcFil = line;
  cont->maniement = k.maniement;
  cont->AttachFil = anchors;
  cont->dash = k.dash;
  cont->viseurPoint = pivot->transform();
  cont->SHOT_TIME = k.SHOT_TIME;
  cont->viseur = marker;
  cont->angleRot = k.angleRot;
  for (CrossBowShot* a : {repeat, burst, heavy}) a->crossbow = cont;
  return root;
}

// A bolt: hits the other sides' bodies, vanishes just after its first contact or at the end
// of its life, and goes on the ability layer when bullets are set to meet walls.
GameObject* BuildBolt(Scene& s) {
  const auto& k = kCrossbow;
  const ShotParts shot = WeaponKit::MakeShot(s, {.name = kBoltPrefab,
                                                 .mass = k.boltMass,
                                                 .radius = k.boltRadius,
                                                 .gravityScale = k.boltGravity,
                                                 .damage = k.boltDamage,
                                                 .choc = k.boltChoc});
  GameObject* go = shot.go;
  CollisionWeapon* hit = shot.hit;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.boltLife;
  go->AddComponent<DestroyOnHit>()->TimeDestroy = k.boltVanishDelay;
  go->AddComponent<AdaptCollision>();
  WeaponKit::AddSprite(s, go->transform(), "Bolt", Sprite::Capsule(k.boltRadius * 2, k.boltRadius * 5), k.bolt,
                       k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colWeap = {hit};
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Crossbow", &BuildCrossbow);
static const bool kRegBolt = eng::RegisterPrefab(kBoltPrefab, &BuildBolt);

}  // namespace game
