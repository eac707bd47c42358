// The battle axe template: a handle hinged to the hand and a heavy head welded to its far end,
// two hit detectors, the power indicator on the head, the three powers and their effects.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabs.h"
#include "match/health/electricity.h"
#include "weapons/battle_axe/BatteAxeHit.h"
#include "weapons/battle_axe/BattleAxeLaunch.h"
#include "weapons/battle_axe/BattleAxeWind.h"
#include "weapons/battle_axe/BattleAxedCont.h"
#include "weapons/battle_axe/windEffect.h"

namespace game {

namespace {

inline constexpr const char* kShockWavePrefab = "BattleAxeShockWave";
inline constexpr const char* kWindPrefab = "BattleAxeWind";

struct BattleAxeTuning {
  // Bodies, kg: light, so the recall's pull brings it back against gravity.
  float headMass = 0.3f, handleMass = 0.1f;
  float angularDrag = 1.f;
  // Shape, units. The handle runs from the grip along its +y; the head sits on its far end
  // with the blade across it.
  float handleLength = 2.5f, handleWidth = 0.14f;
  float headLength = 0.45f;    // along the handle
  float bladeReach = 0.55f;    // across the handle, each side
  float bladeEdge = 0.8f;      // length of the cutting edge
  float indicatorSize = 0.18f;
  float indicatorY = 0.3f;     // across the handle, on the blade
  float skinY = 0.25f;
  // Held: the handle turned half a turn from the hand, hanging down; it may give this far.
  float holdAngle = -90.f;     // the head's turn from the hand; the handle is a quarter turn more
  float handleTurn = -90.f;
  float hingeLimit = 60.f;
  float maniement = 1200.f;    // stick push on the head
  // Hits: the values every catch restores.
  float headDamage = 0.04f, handleDamage = 0.0075f;
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Powers: lunge, throw, wind (steps; force, impulse).
  int cooldown[3] = {130, 150, 150};
  int activeDuration[3] = {30, 60, 30};
  float lungeForce = 40.f, throwImpulse = 8.f;
  float windTurn = 0.f;        // the wind area lies along the aim
  // Effects.
  int shockLife = 25;          // steps
  // s a struck fighter stays paralysed: its colliders are off meanwhile, so a longer hold
  // drops it through the floor and out of the arena, where nothing ends it.
  float shockHold = 0.25f;
  Vec2 windSize{7.f, 4.f};
  int windLife = 100;          // steps: its push is n/7 N on each body after n steps
  // Colours and draw order.
  Color powers[3] = {{1, 0.25f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}, {0.4f, 1, 0.5f, 1}};
  Color steel{0.7f, 0.72f, 0.78f, 1};
  Color wood{0.45f, 0.28f, 0.12f, 1};
  Color wind{0.8f, 1, 0.9f, 0.25f};
  int order = 6;
};
constexpr BattleAxeTuning kAxe{};

const WeaponDataRef kAxeData = std::make_shared<WeaponData>(WeaponData{
    {kAxe.activeDuration[0], kAxe.activeDuration[1], kAxe.activeDuration[2]},
    {kAxe.cooldown[0], kAxe.cooldown[1], kAxe.cooldown[2]},
    {kAxe.powers[0], kAxe.powers[1], kAxe.powers[2]}});
const ColorShemeRef kPowerColors =
    std::make_shared<ColorSheme>(ColorSheme{{kAxe.powers[0], kAxe.powers[1], kAxe.powers[2]}});
// Each power builds entry 0 (the weapon's variant) of its own list.
const ParticleConteneurRef kLungeEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kGrowingBlast}});
const ParticleConteneurRef kThrowEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kShockWavePrefab}});
const ParticleConteneurRef kWindEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kWindPrefab}});

HitDetectorDef Detector(float damage) {
  const auto& k = kAxe;
  return {.damage = damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
          .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()};
}

// The blade in the head's frame: the handle leaves it along -x, the edge is across it (+y).
std::vector<Vec2> BladeOutline() {
  const auto& k = kAxe;
  float h = k.headLength / 2, e = k.bladeEdge / 2;
  return {{-h, 0}, {h, 0}, {e, -k.bladeReach}, {-e, -k.bladeReach}};
}

template <typename T> T* Configure(BattleAxedCont* cont, Rigidbody2D* head, const ParticleConteneurRef& fx,
                                   const AudioClip* clip, float speed) {
  auto* ab = cont->gameObject()->AddComponent<T>();
  ab->Axe = cont;
  ab->rbAxe = head;
  ab->ListPrefabEffect = fx;
  ab->clip = clip;
  ab->speedDash = speed;
  ab->SetEnabled(false);
  return ab;
}

GameObject* BuildBattleAxe(Scene& s) {
  const auto& k = kAxe;
  GameObject* root = WeaponKit::MakeRoot(s, {"BattleAxe", k.headMass, k.angularDrag});
  auto* head = root->GetComponent<Rigidbody2D>();
  auto* headShape = root->AddComponent<BoxCollider2D>();
  headShape->SetSize({k.headLength, 2 * k.bladeReach});
  auto* tele0 = root->AddComponent<teleportable>();

  // The handle: its grip is the weapon's origin, so the set-up puts it on the hand.
  GameObject* handleGo = WeaponKit::MakeRoot(s, {"Handle", k.handleMass, k.angularDrag});
  handleGo->transform()->SetParent(root->transform());
  handleGo->transform()->SetLocalEulerZ(k.handleTurn);
  auto* handle = handleGo->GetComponent<Rigidbody2D>();
  auto* handleShape = handleGo->AddComponent<BoxCollider2D>();
  handleShape->SetSize({k.handleWidth, k.handleLength});
  handleShape->SetOffset({0, k.handleLength / 2});
  auto* tele1 = handleGo->AddComponent<teleportable>();
  auto* hj = WeaponKit::AddLimbHinge(handleGo, {.limit = k.hingeLimit});
  SpriteRenderer* spManche = WeaponKit::AddSprite(
      s, handleGo->transform(), "HandleSprite",
      Sprite::Polygon({{-k.handleWidth / 2, 0}, {k.handleWidth / 2, 0}, {k.handleWidth / 2, k.handleLength},
                       {-k.handleWidth / 2, k.handleLength}}),
      k.wood, k.order);

  // The head rides on the handle's far end; the set-up lets it down there.
  auto* weld = root->AddComponent<FixedJoint2D>();
  weld->SetAutoConfigureConnectedAnchor(false);
  weld->SetAnchor({0, 0});
  weld->SetConnectedAnchor({0, k.handleLength});
  weld->SetConnectedBody(handle);

  WeaponKit::AddSprite(s, root->transform(), "Eye", Sprite::Box(k.headLength, 0.3f), k.steel, k.order + 1);
  SpriteRenderer* skin = WeaponKit::AddSprite(s, root->transform(), "Blade", Sprite::Polygon(BladeOutline()), k.steel,
                                   k.order + 1, {0, k.skinY});
  SpriteRenderer* sp = WeaponKit::AddSprite(s, root->transform(), "Indicator", Sprite::Circle(k.indicatorSize),
                                 k.powers[0], k.order + 2, {0, k.indicatorY});

  CollisionWeapon* headHit = WeaponKit::AddHitDetector(root, head, Detector(k.headDamage));
  CollisionWeapon* handleHit = WeaponKit::AddHitDetector(handleGo, handle, Detector(k.handleDamage));

  auto* cont = root->AddComponent<BattleAxedCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kAxeData;
  cont->colSch = kPowerColors;
  cont->sp = sp;
  cont->spSkin = skin;
  cont->spManche = spManche;
  cont->colWeap = {headHit, handleHit};
  cont->Rb = head;
  cont->rbManche = handle;
  cont->maniement = k.maniement;
  cont->tele = {tele0, tele1};

  auto* lunge = Configure<BatteAxeHit>(cont, head, kLungeEffects, ClipLibrary::Get("hit3"), k.lungeForce);
  auto* toss = Configure<BattleAxeLaunch>(cont, head, kThrowEffects, ClipLibrary::Get("whoosh"), k.throwImpulse);
  auto* gust = Configure<BattleAxeWind>(cont, head, kWindEffects, ClipLibrary::Get("whoosh"), 0);
  gust->rotCor = k.windTurn;
  cont->Abilities = {lunge, toss, gust};
  root->AddComponent<BattleAxeCol>()->LaunchAbility = toss;

  // Every power must find its data and its effect for the variant the set-up passes (0).
  assert(kAxeData->Cooldown.size() == cont->Abilities.size() && kAxeData->ActiveDuration.size() == 3);
  assert(kPowerColors->Has(2));
  assert(!kLungeEffects->At(0).empty() && !kThrowEffects->At(0).empty() && !kWindEffects->At(0).empty());
  return root;
}

// The throw's shock wave: the paralysing field, shown for a moment.
GameObject* BuildShockWave(Scene& s) {
  GameObject* go = CallPrefabFactory(s, EffectPrefab::kElectricField);
  if (!go) return nullptr;
  go->name = kShockWavePrefab;
  if (auto* field = go->GetComponent<electricity>()) field->holdSeconds = kAxe.shockHold;
  go->AddComponent<DestroyInTime>()->timeToDesactive = kAxe.shockLife;
  go->SetActive(false);
  return go;
}

// The gust: an area along its own +x that blows what it holds along it, harder each step.
GameObject* BuildWind(Scene& s) {
  const auto& k = kAxe;
  GameObject* go = s.CreateGameObject(kWindPrefab);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(k.windSize);
  box->SetOffset({k.windSize.x / 2, 0});
  box->SetTrigger(true);
  auto* area = go->AddComponent<AreaEffector2D>();
  area->forceAngle = 180;  // the growing negative force then blows along +x
  area->SetColliderMask(Layers::OtherSidesMask());
  go->AddComponent<windEffect>()->ae = area;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.windLife;
  WeaponKit::AddSprite(s, go->transform(), "Gust", Sprite::Box(k.windSize.x, k.windSize.y), k.wind, k.order - 1,
            {k.windSize.x / 2, 0});
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->areaEff = {area};
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("BattleAxe", &BuildBattleAxe);
static const bool kRegShock = eng::RegisterPrefab(kShockWavePrefab, &BuildShockWave);
static const bool kRegWind = eng::RegisterPrefab(kWindPrefab, &BuildWind);

}  // namespace game
