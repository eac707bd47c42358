// The pickaxe template: a handle hinged to the hand and a two-pointed head welded to its far end,
// two hit detectors, the indicator on the head, the follower carrying the three power marks, and
// the three powers (a blast, a shock field, a ring of stones) set off at the head.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabs.h"
#include "match/effects/suiveur.h"
#include "engine/physics/BoxCollider2D.h"
#include "weapons/pickaxe/PickaxeBurst.h"
#include "weapons/pickaxe/PickaxeCont.h"

namespace game {

namespace {

inline constexpr const char* kShockPrefab = "PickaxeShock";

struct PickaxeTuning {
  // Bodies, kg.
  float headMass = 0.3f, handleMass = 0.1f;
  float angularDrag = 1.f;
  // Shape, units. The handle runs from the grip along its +y; the head sits across its far end.
  float handleLength = 2.5f, handleWidth = 0.14f;
  float headThickness = 0.3f;  // along the handle
  float pickReach = 0.8f;      // each point's reach across the handle
  float indicatorSize = 0.18f;
  float markSize = 0.1f;
  // Held: the head a quarter turn off the hand, the handle another; it may give this far.
  float holdAngle = -90.f;
  float handleTurn = -90.f;
  float hingeLimit = 60.f;
  float maniement = 1200.f;  // stick push on the head
  // Hits.
  float headDamage = 0.045f, handleDamage = 0.0075f;
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Powers: blast, shock field, ring of stones (steps).
  int cooldown[3] = {140, 160, 160};
  int activeDuration[3] = {10, 10, 10};
  int shockLife = 12;  // steps: gone before a fighter it caught is let go, so it cannot catch it again
  // The follower: how far above the head it floats and how quickly it closes the gap.
  float followHeight = 1.4f;
  float followGain = 8.f;  // 1/s
  float markSpacing = 0.f;
  // Colours and draw order.
  Color cooling{0.45f, 0.45f, 0.45f, 1};
  Color marks[3] = {{1, 0.55f, 0.15f, 1}, {0.45f, 0.8f, 1, 1}, {0.65f, 0.6f, 0.55f, 1}};
  Color steel{0.6f, 0.62f, 0.68f, 1};
  Color wood{0.45f, 0.28f, 0.12f, 1};
  int order = 6;
};
constexpr PickaxeTuning kPick{};

const WeaponDataRef kPickData = std::make_shared<WeaponData>(WeaponData{
    {kPick.activeDuration[0], kPick.activeDuration[1], kPick.activeDuration[2]},
    {kPick.cooldown[0], kPick.cooldown[1], kPick.cooldown[2]},
    {kPick.cooling}});
// Each power sets off entry 0 (the weapon's variant) of its own list.
const ParticleConteneurRef kBlastEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kExplosion}});
const ParticleConteneurRef kShockEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kShockPrefab}});
const ParticleConteneurRef kStoneEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kRingOfShots}});

HitDetectorDef Detector(float damage) {
  const auto& k = kPick;
  return {.damage = damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
          .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()};
}

// The head in its own frame: the handle leaves it along -x, the two points reach along +-y.
std::vector<Vec2> HeadOutline() {
  const auto& k = kPick;
  float t = k.headThickness / 2, w = 0.1f;
  return {{-t, -w}, {0, -k.pickReach}, {t, -w}, {t, w}, {0, k.pickReach}, {-t, w}};
}

PickaxeBurst* AddPower(GameObject* root, Rigidbody2D* head, const ParticleConteneurRef& fx, const AudioClip* clip) {
  auto* ab = root->AddComponent<PickaxeBurst>();
  ab->rbHead = head;
  ab->ListPrefabEffect = fx;
  ab->clip = clip;
  return ab;
}

GameObject* BuildPickaxe(Scene& s) {
  const auto& k = kPick;
  GameObject* root = WeaponKit::MakeRoot(s, {"Pickaxe", k.headMass, k.angularDrag});
  auto* head = root->GetComponent<Rigidbody2D>();
  root->AddComponent<PolygonCollider2D>()->SetPoints(HeadOutline());

  // The handle: its grip is the weapon's origin, so the set-up puts it on the hand.
  GameObject* handleGo = WeaponKit::MakeRoot(s, {"Handle", k.handleMass, k.angularDrag});
  handleGo->transform()->SetParent(root->transform());
  handleGo->transform()->SetLocalEulerZ(k.handleTurn);
  auto* handle = handleGo->GetComponent<Rigidbody2D>();
  auto* handleShape = handleGo->AddComponent<BoxCollider2D>();
  handleShape->SetSize({k.handleWidth, k.handleLength});
  handleShape->SetOffset({0, k.handleLength / 2});
  auto* hj = WeaponKit::AddLimbHinge(handleGo, {.limit = k.hingeLimit});
  WeaponKit::AddSprite(s, handleGo->transform(), "HandleSprite", Sprite::Box(k.handleWidth, k.handleLength), k.wood,
                       k.order, {0, k.handleLength / 2});

  // The head rides on the handle's far end; the set-up lets it down there.
  auto* weld = root->AddComponent<FixedJoint2D>();
  weld->SetAutoConfigureConnectedAnchor(false);
  weld->SetAnchor({0, 0});
  weld->SetConnectedAnchor({0, k.handleLength});
  weld->SetConnectedBody(handle);

  WeaponKit::AddSprite(s, root->transform(), "Head", Sprite::Polygon(HeadOutline()), k.steel, k.order + 1);
  SpriteRenderer* sp = WeaponKit::AddSprite(s, root->transform(), "Indicator", Sprite::Circle(k.indicatorSize),
                                            kPickaxeCycle.ready, k.order + 2);
  SpriteRenderer* mark = WeaponKit::AddSprite(s, sp->transform(), "ReadyMark", Sprite::Circle(k.markSize),
                                              Color{1, 1, 1, 1}, k.order + 3);

  CollisionWeapon* headHit = WeaponKit::AddHitDetector(root, head, Detector(k.headDamage));
  CollisionWeapon* handleHit = WeaponKit::AddHitDetector(handleGo, handle, Detector(k.handleDamage));

  // The follower and its three marks: a blast, a field, a stone.
  GameObject* follower = s.CreateGameObject("PowerFollower", root->transform());
  auto* suiv = follower->AddComponent<suiveur>();
  suiv->delay = k.followHeight;
  suiv->speed = k.followGain;
  const Sprite shapes[3] = {Sprite::Circle(0.35f), Sprite::Box(0.3f, 0.3f),
                            Sprite::Polygon({{-0.18f, -0.15f}, {0.18f, -0.15f}, {0, 0.2f}})};
  const char* names[3] = {"BlastMark", "ShockMark", "StonesMark"};

  auto* cont = root->AddComponent<PickaxeCont>();
  for (size_t i = 0; i < 3; ++i) {
    SpriteRenderer* m = WeaponKit::AddSprite(s, follower->transform(), names[i], shapes[i], k.marks[i], k.order + 4);
    m->gameObject()->SetActive(false);
    cont->indic[i] = m->gameObject();
  }
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kPickData;
  cont->sp = sp;
  cont->readyMark = mark;
  cont->colWeap = {headHit, handleHit};
  cont->Rb = head;
  cont->rbManche = handle;
  cont->maniement = k.maniement;
  cont->suiv = suiv;
  cont->Abilities = {AddPower(root, head, kBlastEffects, ClipLibrary::Get("explosion")),
                     AddPower(root, head, kShockEffects, ClipLibrary::Get("laser")),
                     AddPower(root, head, kStoneEffects, ClipLibrary::Get("whoosh"))};

  // Every power must find its data and its effect for the variant the set-up passes (0).
  assert(kPickData->Cooldown.size() == cont->Abilities.size() && kPickData->ActiveDuration.size() == 3);
  assert(!kPickData->col.empty());
  assert(!kBlastEffects->At(0).empty() && !kShockEffects->At(0).empty() && !kStoneEffects->At(0).empty());
  return root;
}

// The shock field: the paralysing field, left up for a moment.
GameObject* BuildShock(Scene& s) {
  GameObject* go = CallPrefabFactory(s, EffectPrefab::kElectricField);
  if (!go) return nullptr;
  go->name = kShockPrefab;
  go->AddComponent<DestroyInTime>()->timeToDesactive = kPick.shockLife;
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Pickaxe", &BuildPickaxe);
static const bool kRegShock = eng::RegisterPrefab(kShockPrefab, &BuildShock);

}  // namespace game
