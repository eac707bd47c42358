// The magnet template: a horseshoe hinged to the hand, its hit detector, the power indicator,
// the three powers and their three fields.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "weapons/magnet/LaunchMagnet.h"
#include "weapons/magnet/magnetCont.h"
#include "weapons/magnet/magnetGrab.h"
#include "weapons/magnet/polariseMagnet.h"

namespace game {

namespace {

inline constexpr const char* kThrowFieldPrefab = "MagnetField";
inline constexpr const char* kGrabFieldPrefab = "MagnetGrabField";
inline constexpr const char* kPolarityPrefab = "MagnetPolarity";

struct MagnetTuning {
  // Body (kg, 1/s). The drag is what the catch gives back.
  float mass = 0.8f;
  float angularDrag = 1.f;
  float linearDrag = 0.2f;
  // Shape, local units: the bridge on the hand, the two legs down along -y to the poles.
  float width = 0.6f, legWidth = 0.18f, height = 0.6f, bridge = 0.18f;
  float poleHeight = 0.14f;
  float indicatorSize = 0.12f;
  float hingeLimit = 30.f;
  float maniement = 900.f;  // stick push
  // Hits.
  float damage = 0.1f;
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Powers: throw, grab, polarity (steps). Each cooldown outlasts its power and field, so
  // the magnet is back in hand before anything else fires.
  int cooldown[3] = {160, 130, 150};
  int activeDuration[3] = {60, 40, 80};
  float launchSpeed = 16.f;  // impulse along the aim
  float grabReach = 4.f;    // units in front of the poles the grab field glides to
  float grabRatio = 8.f;
  float powerMagn = 25.f;   // N on each body in the polarity field
  float rotCor = 90.f;      // the poles point along the aim
  // Fields.
  float throwFieldRadius = 2.5f;
  float throwFieldPull = 30.f;  // N, straight down: holds fighters where it struck
  float throwFieldDrag = 3.f;
  int throwFieldLife = 60;      // steps
  float grabRadius = 1.5f;
  float grabDrag = 8.f;
  int grabLife = 50;            // steps
  float polarityRadius = 3.f;
  // Colours and draw order.
  Color powers[3] = {{1, 0.3f, 0.2f, 1}, {0.3f, 0.7f, 1, 1}, {0.9f, 0.9f, 0.2f, 1}};
  Color pole{0.85f, 0.85f, 0.9f, 1};
  Color throwField{0.6f, 0.6f, 1, 0.25f};
  Color grabField{0.4f, 1, 0.8f, 0.3f};
  Color attracting{0.3f, 0.5f, 1, 0.25f};
  Color repelling{1, 0.35f, 0.3f, 0.25f};
  int order = 6;
};
constexpr MagnetTuning kMagnet{};

const WeaponDataRef kMagnetData = std::make_shared<WeaponData>(WeaponData{
    {kMagnet.activeDuration[0], kMagnet.activeDuration[1], kMagnet.activeDuration[2]},
    {kMagnet.cooldown[0], kMagnet.cooldown[1], kMagnet.cooldown[2]},
    {kMagnet.powers[0], kMagnet.powers[1], kMagnet.powers[2]}});
const ColorShemeRef kTeamColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}}});
// Entry 0 (the variant) for the throw's field and the polarity field, entry 1 for the grab's.
const ParticleConteneurRef kThrowEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{kThrowFieldPrefab}});
const ParticleConteneurRef kGrabEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{"", kGrabFieldPrefab}});
const ParticleConteneurRef kPolarityEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{kPolarityPrefab}});

template <typename T> T* AddPower(magnetCont* cont, Rigidbody2D* rb, const ParticleConteneurRef& fx) {
  auto* ab = cont->gameObject()->AddComponent<T>();
  ab->magn = cont;
  ab->rbMagn = rb;
  ab->ListPrefabEffect = fx;
  ab->SetEnabled(false);
  return ab;
}

GameObject* BuildMagnet(Scene& s) {
  const auto& k = kMagnet;
  GameObject* root = WeaponKit::MakeRoot(s, {"Magnet", k.mass, k.angularDrag, k.linearDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* shape = root->AddComponent<BoxCollider2D>();
  shape->SetSize({k.width, k.height});
  shape->SetOffset({0, -k.height / 2});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});
  auto* telep = root->AddComponent<teleportable>();
  telep->SetEnabled(false);

  const float legX = (k.width - k.legWidth) / 2;
  SpriteRenderer* body = WeaponKit::AddSprite(
      s, root->transform(), "Horseshoe",
      Sprite::Polygon({{-k.width / 2, 0}, {k.width / 2, 0}, {k.width / 2, -k.height}, {legX - k.legWidth / 2, -k.height},
                       {legX - k.legWidth / 2, -k.bridge}, {-legX + k.legWidth / 2, -k.bridge},
                       {-legX + k.legWidth / 2, -k.height}, {-k.width / 2, -k.height}}),
      kTeamColors->Colors[0], k.order);
  for (float x : {-legX, legX})
    WeaponKit::AddSprite(s, root->transform(), "Pole", Sprite::Box(k.legWidth, k.poleHeight), k.pole, k.order + 1,
                         {x, -k.height + k.poleHeight / 2});
  SpriteRenderer* sp = WeaponKit::AddSprite(s, root->transform(), "Indicator", Sprite::Circle(k.indicatorSize),
                                            k.powers[0], k.order + 2, {0, -k.bridge / 2});
  GameObject* grabPoint = s.CreateGameObject("GrabPoint");
  grabPoint->transform()->SetParent(root->transform());
  grabPoint->transform()->SetLocalPosition(Vec3{0, -k.height - k.grabReach, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* cont = root->AddComponent<magnetCont>();
  cont->hj = hj;
  cont->weapData = kMagnetData;
  cont->sp = sp;
  cont->spWeap = body;
  cont->colTeam = kTeamColors;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniement;

  auto* toss = AddPower<LaunchMagnet>(cont, rb, kThrowEffects);
  toss->telep = telep;
  toss->launch = ClipLibrary::Get("whoosh");
  toss->LaunchSpeed = k.launchSpeed;
  toss->heldDrag = k.linearDrag;
  auto* grab = AddPower<magnetGrab>(cont, rb, kGrabEffects);
  grab->champ = ClipLibrary::Get("zoom");
  grab->PosGrab = grabPoint->transform();
  grab->ratio = k.grabRatio;
  auto* pol = AddPower<polariseMagnet>(cont, rb, kPolarityEffects);
  pol->magnAttire = ClipLibrary::Get("magnet_attract");
  pol->magnEloigne = ClipLibrary::Get("magnet_repel");
  pol->powerMagn = k.powerMagn;
  pol->rotCor = k.rotCor;
  pol->colCh = {k.attracting, k.repelling};
  cont->Abilities = {toss, grab, pol};

  // Every power must find its data and its field for the variant the set-up passes (0).
  assert(kMagnetData->Cooldown.size() == cont->Abilities.size() && kMagnetData->ActiveDuration.size() == 3);
  assert(!kThrowEffects->At(0).empty() && !kGrabEffects->At(1).empty() && !kPolarityEffects->At(0).empty());
  return root;
}

// A round trigger field on the team-0 ability layer, bound to its owner's side by its Effect.
AreaEffector2D* FieldBase(Scene& s, GameObject* go, float radius, Color color, int order) {
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* zone = go->AddComponent<CircleCollider2D>();
  zone->SetRadius(radius);
  zone->SetTrigger(true);
  zone->SetDensity(0);  // no weight on the magnet it hangs from
  auto* area = go->AddComponent<AreaEffector2D>();
  area->SetColliderMask(Layers::OtherSidesMask());
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->areaEff = {area};
  WeaponKit::AddSprite(s, go->transform(), "Field", Sprite::Circle(2 * radius), color, order);
  return area;
}

// The throw's field: pulls fighters down where the magnet struck, for a while.
GameObject* BuildThrowField(Scene& s) {
  const auto& k = kMagnet;
  GameObject* go = s.CreateGameObject(kThrowFieldPrefab);
  AreaEffector2D* area = FieldBase(s, go, k.throwFieldRadius, k.throwField, k.order - 1);
  area->useGlobalAngle = true;
  area->forceAngle = 270;
  area->forceMagnitude = k.throwFieldPull;
  area->drag = k.throwFieldDrag;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.throwFieldLife;
  go->SetActive(false);
  return go;
}

// The grab field: holds what it sweeps over as it glides, then ends by itself.
GameObject* BuildGrabField(Scene& s) {
  const auto& k = kMagnet;
  GameObject* go = s.CreateGameObject(kGrabFieldPrefab);
  AreaEffector2D* area = FieldBase(s, go, k.grabRadius, k.grabField, k.order - 1);
  area->drag = k.grabDrag;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.grabLife;
  go->SetActive(false);
  return go;
}

// The polarity field along the poles' side (local -y): a negative force pulls toward the
// magnet, a positive one pushes away. Children: the field sprite, then the two polarity signs.
GameObject* BuildPolarity(Scene& s) {
  const auto& k = kMagnet;
  GameObject* go = s.CreateGameObject(kPolarityPrefab);
  AreaEffector2D* area = FieldBase(s, go, k.polarityRadius, k.attracting, k.order - 1);
  area->forceAngle = 270;
  area->forceMagnitude = -k.powerMagn;
  const float sign = 0.3f;
  WeaponKit::AddSprite(s, go->transform(), "Attract", Sprite::Box(sign, sign / 3), k.attracting, k.order + 3,
                       {0, -k.polarityRadius / 2});
  WeaponKit::AddSprite(s, go->transform(), "Reject", Sprite::Circle(sign), k.repelling, k.order + 3,
                       {0, -k.polarityRadius / 2});
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Magnet", &BuildMagnet);
static const bool kRegThrowField = eng::RegisterPrefab(kThrowFieldPrefab, &BuildThrowField);
static const bool kRegGrabField = eng::RegisterPrefab(kGrabFieldPrefab, &BuildGrabField);
static const bool kRegPolarity = eng::RegisterPrefab(kPolarityPrefab, &BuildPolarity);

}  // namespace game
