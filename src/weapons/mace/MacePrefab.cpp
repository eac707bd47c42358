// The mace template: a handle and a round head on one body hinged to the hand, the head's rim in
// its team's colour, its hit detector, indicator and slam; and the ice path with its spikes.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "weapons/mace/IcePath.h"
#include "weapons/mace/MaceAb.h"
#include "weapons/mace/MaceCont.h"

namespace game {

namespace {

inline constexpr const char* kPathPrefab = "IcePath";
inline constexpr const char* kSpikePrefab = "IceSpike";

struct MaceTuning {
  // Body (kg, 1/s).
  float mass = 1.5f;
  float angularDrag = 1.f;
  // Shape, local units: the grip at the origin, the head along +y.
  float handleLength = 1.3f, handleWidth = 0.14f;
  float headY = 1.45f, headDiameter = 0.8f, rimDiameter = 0.95f;
  float holdAngle = 90.f;
  float hingeLimit = 30.f;
  float maniment = 1500.f;  // stick push
  // Hits.
  float damage = 0.14f;
  float chocWeapon = 12.f, chocHead = 8.f, chocLimb = 8.f, chocSmallLimb = 5.f;
  // Power, steps: a rise of 9, then the dive until it lands.
  int cooldown = 220;
  int activeDuration = 70;
  // Ice path: a small round runner on the terrain-only layer, leaving spikes.
  float pathDiameter = 0.4f;
  float pathMass = 1.f;
  int pathLife = 100;   // steps
  int spikePool = 12;
  int timeScan = 100;
  float spikeWidth = 0.5f, spikeHeight = 0.8f;
  float spikeDamage = 0.04f;
  int spikeLife = 60;
  int burstLife = 15;
  float indicatorSize = 0.22f;
  // Colours and draw order.
  Color handle{0.4f, 0.26f, 0.14f, 1};
  Color head{0.55f, 0.57f, 0.62f, 1};
  Color ice{0.7f, 0.92f, 1, 0.9f};
  Color wind{0.85f, 0.97f, 1, 0.6f};
  int order = 6;
};
constexpr MaceTuning kMace{};
static_assert(kMace.activeDuration > kMaceAb.riseSteps, "a slam needs steps to dive");

const ColorShemeRef kRimColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}}});
const WeaponDataRef kMaceData =
    std::make_shared<WeaponData>(WeaponData{{kMace.activeDuration}, {kMace.cooldown}, {Color::white()}});
const ParticleConteneurRef kMaceEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kPathPrefab}});

GameObject* BuildMace(Scene& s) {
  const auto& k = kMace;
  GameObject* root = WeaponKit::MakeRoot(s, {"Mace", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* handle = root->AddComponent<BoxCollider2D>();
  handle->SetSize({k.handleWidth, k.handleLength});
  handle->SetOffset({0, k.handleLength / 2});
  auto* headCol = root->AddComponent<CircleCollider2D>();
  headCol->SetRadius(k.headDiameter / 2);
  headCol->SetOffset({0, k.headY});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, root->transform(), "Handle", Sprite::Box(k.handleWidth, k.handleLength), k.handle, k.order,
                       {0, k.handleLength / 2});
  SpriteRenderer* rim = WeaponKit::AddSprite(s, root->transform(), "Rim", Sprite::Circle(k.rimDiameter),
                                             kRimColors->Colors[0], k.order + 1, {0, k.headY});
  WeaponKit::AddSprite(s, root->transform(), "Head", Sprite::Circle(k.headDiameter), k.head, k.order + 2,
                       {0, k.headY});
  SpriteRenderer* indicator = WeaponKit::AddSprite(s, root->transform(), "Indicator", Sprite::Circle(k.indicatorSize),
                                                   Color::white(), k.order + 3, {0, k.headY});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* cont = root->AddComponent<MaceCont>();
  auto* slam = root->AddComponent<MaceAb>();
  slam->Mace = cont;
  slam->rbMace = rb;
  slam->ListPrefabEffect = kMaceEffects;
  slam->explosion = ClipLibrary::Get("explosion");
  slam->SetEnabled(false);

  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kMaceData;
  cont->DashAttack = slam;
  cont->sp = indicator;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniment;
  cont->colTeam = kRimColors;
  cont->spTeam = rim;

  // The slam passes the weapon's variance (0) as its template number.
  assert(kMaceData->Cooldown.size() == 1 && kMaceData->ActiveDuration.size() == 1 && !kMaceEffects->At(0).empty());
  return root;
}

// Stored hidden, so that its pool is made at its first showing, once its effect is bound.
GameObject* BuildIcePath(Scene& s) {
  const auto& k = kMace;
  GameObject* go = s.CreateGameObject(kPathPrefab);
  go->SetLayer(Layers::kPassing);  // runs on the terrain, through the fighters
  auto* rb = AddEffectBody(go, k.pathMass);
  rb->SetFreezeRotation(true);
  AddCircle(go, k.pathDiameter, false)->SetFriction(0);
  AddShapeSprite(go, Sprite::Circle(k.pathDiameter), k.ice, k.order);
  GameObject* wind = s.CreateGameObject("Wind", go->transform());
  AddShapeSprite(wind, Sprite::Box(k.pathDiameter * 3, k.pathDiameter / 2), k.wind, k.order - 1);
  GameObject* burst = s.CreateGameObject("Burst", go->transform());
  AddShapeSprite(burst, Sprite::Circle(k.pathDiameter * 4), k.ice, k.order + 1);
  burst->AddComponent<DestroyInTime>()->timeToDesactive = k.burstLife;
  burst->SetActive(false);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.pathLife;
  auto* eff = go->AddComponent<Effect>();
  auto* path = go->AddComponent<IcePath>();
  path->eff = eff;
  path->rb = rb;
  path->spykes.resize(static_cast<size_t>(k.spikePool));
  path->prefSpyke = kSpikePrefab;
  path->explose = burst;
  path->TimeScan = k.timeScan;
  path->wind = wind->transform();
  assert(!path->spykes.empty());
  go->SetActive(false);
  return go;
}

// A spike of ice standing on the ground: hurts the other sides' fighters, then melts.
GameObject* BuildIceSpike(Scene& s) {
  const auto& k = kMace;
  GameObject* go = s.CreateGameObject(kSpikePrefab);
  go->SetLayer(Layers::kWeaponAbility[0]);
  const float w = k.spikeWidth / 2;
  const std::vector<Vec2> outline{{-w, 0}, {w, 0}, {0, k.spikeHeight}};
  auto* col = go->AddComponent<PolygonCollider2D>();
  col->SetPoints(outline);
  col->SetTrigger(true);
  auto* area = AddOthersArea(go, k.spikeDamage);
  AddShapeSprite(go, Sprite::Polygon(outline), k.ice, k.order);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.spikeLife;
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Mace", &BuildMace);
static const bool kRegPath = eng::RegisterPrefab(kPathPrefab, &BuildIcePath);
static const bool kRegSpike = eng::RegisterPrefab(kSpikePrefab, &BuildIceSpike);

}  // namespace game
