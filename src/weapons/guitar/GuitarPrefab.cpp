// The guitar template: neck and body on one body hinged to the hand, its power indicator and
// hit detector, the spawn point on the body and the three power templates.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "match/health/electricity.h"
#include "weapons/guitar/GuitareAbilities.h"
#include "weapons/guitar/GuitareCont.h"

namespace game {

namespace {

struct GuitarTuning {
  // Body (kg, 1/s).
  float mass = 1.4f;
  float angularDrag = 1.f;
  // Shape, local units; the hand holds the neck's end at the pivot, the body points along +y.
  float neckWidth = 0.12f, neckLength = 0.7f;
  float bodyWidth = 0.6f, bodyHeight = 0.7f;
  float holeDiameter = 0.18f;
  float headWidth = 0.18f, headHeight = 0.16f;
  // Held in line with the forearm, body away from the elbow; gives this far either way.
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  float handling = 400.f;  // stick push: force = stick × handling × step
  // Hits of the guitar itself.
  float damage = 0.12f;
  float chocWeapon = 7.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // Powers 0 attack, 1 rising, 2 staying (steps). The attack lasts past its 79-step lock.
  int attackCooldown = 90, attackDuration = 90;
  int risingCooldown = 110, risingDuration = 40;
  int stayingCooldown = 110, stayingDuration = 60;
  // Lives of the attack area and the staying field, steps (the rising ring ends by firing).
  int attackLife = 40;
  int stayingLife = 12;  // gone before the fighter it caught is let go, so it cannot catch it again
  // s a fighter caught in the staying field stays paralysed: its colliders are off meanwhile,
  // so a longer hold drops it through the floor and out of the arena.
  float stayingHold = 0.25f;
  // Draw order and colours.
  int order = 6;
  Color wood{0.75f, 0.45f, 0.2f, 1};
  Color neck{0.35f, 0.2f, 0.1f, 1};
  Color attack{1, 0.35f, 0.1f, 1};
  Color rising{0.3f, 0.9f, 1, 1};
  Color staying{0.7f, 0.4f, 1, 1};
};
constexpr GuitarTuning kGuitar{};

constexpr const char* kAttackPrefab = "GuitarAttack";
constexpr const char* kStayingPrefab = "GuitarStaying";

const WeaponDataRef kGuitarData = std::make_shared<WeaponData>(
    WeaponData{{kGuitar.attackDuration, kGuitar.risingDuration, kGuitar.stayingDuration},
               {kGuitar.attackCooldown, kGuitar.risingCooldown, kGuitar.stayingCooldown},
               {}});
const ColorShemeRef kGuitarColors =
    std::make_shared<ColorSheme>(ColorSheme{{kGuitar.attack, kGuitar.rising, kGuitar.staying}});
const ParticleConteneurRef kGuitarEffects = std::make_shared<ParticleConteneur>(
    ParticleConteneur{{kAttackPrefab, EffectPrefab::kRingOfShots, kStayingPrefab}});

GameObject* BuildGuitar(Scene& s) {
  const auto& k = kGuitar;
  GameObject* root = WeaponKit::MakeRoot(s, {"Guitar", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  const float neckY = k.neckLength / 2;
  const float bodyY = k.neckLength + k.bodyHeight / 2;
  auto* neck = root->AddComponent<BoxCollider2D>();
  neck->SetSize({k.neckWidth, k.neckLength});
  neck->SetOffset({0, neckY});
  auto* body = root->AddComponent<BoxCollider2D>();
  body->SetSize({k.bodyWidth, k.bodyHeight});
  body->SetOffset({0, bodyY});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, rt, "Head", Sprite::Box(k.headWidth, k.headHeight), k.neck, k.order,
                       {0, -k.headHeight / 2});
  WeaponKit::AddSprite(s, rt, "Neck", Sprite::Box(k.neckWidth, k.neckLength), k.neck, k.order, {0, neckY});
  WeaponKit::AddSprite(s, rt, "Body", Sprite::Box(k.bodyWidth, k.bodyHeight), k.wood, k.order, {0, bodyY});
  SpriteRenderer* hole = WeaponKit::AddSprite(s, rt, "Hole", Sprite::Circle(k.holeDiameter), k.attack,
                                              k.order + 1, {0, bodyY});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  GameObject* spawn = s.CreateGameObject("SpawnPoint", rt);
  spawn->SetLayer(Layers::kNothing);
  spawn->transform()->SetLocalPosition(Vec3{0, bodyY, 0});

  auto* powers = root->AddComponent<GuitareAbilities>();
  powers->arme = root;
  powers->rb = rb;
  powers->SpawnPoint = spawn->transform();
  powers->PowerAbilityATTACK = ClipLibrary::Get("swing");
  powers->PowerAbilityMONTE = ClipLibrary::Get("zoom");
  powers->PowerAbilitySTAGNE = ClipLibrary::Get("bip");
  powers->ListPrefabEffect = kGuitarEffects;
  powers->SetEnabled(false);

  auto* cont = root->AddComponent<GuitareCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kGuitarData;
  cont->colSch = kGuitarColors;
  cont->Abilities = {powers};
  cont->sp = hole;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  if (static_cast<int>(powers->bullets.size()) < kGuitarPower.powers)
    Log::Error("Guitar: the effect list holds fewer than three entries");
  for (int j = 0; j < kGuitarPower.powers; ++j)
    if (!PrefabExists(kGuitarEffects->At(j))) Log::Error("Guitar: no template for power ", j);
  return root;
}

GameObject* BuildAttack(Scene& s) {
  return VariantWithLife(s, EffectPrefab::kDamageArea, kAttackPrefab, kGuitar.attackLife);
}
GameObject* BuildStaying(Scene& s) {
  GameObject* go = VariantWithLife(s, EffectPrefab::kElectricField, kStayingPrefab, kGuitar.stayingLife);
  if (go)
    if (auto* field = go->GetComponent<electricity>()) field->holdSeconds = kGuitar.stayingHold;
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Guitar", &BuildGuitar);
static const bool kRegAttack = eng::RegisterPrefab(kAttackPrefab, &BuildAttack);
static const bool kRegStaying = eng::RegisterPrefab(kStayingPrefab, &BuildStaying);

}  // namespace game
