// Areas, blasts, hazards and pickups.
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/ColideResetJump.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/effects/GlaciatEffect.h"
#include "match/health/electricity.h"
#include "match/effects/endgame.h"
#include "match/effects/explosion.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"

namespace game {

namespace {

struct AreaPrefabTuning {
  // Damage area: a box, units; base damage of one hit.
  Vec2 areaSize{2.f, 2.f};
  float areaDamage = 0.1f;
  // Flame: a damage area rising along its own +y from its pivot, units; shown for flameLife steps.
  float flameWidth = 0.5f, flameLength = 0.9f;
  int flameLife = 40;
  // Explosion: circle of diameter 1 at scale 1, growing by blastGrow of scale per step.
  float blastDiameter = 1.f;
  float blastStart = 0.5f;
  float blastGrow = 0.25f;
  float blastDamage = 0.2f;
  float blastPush = 300.f;  // N, radial
  // At blastGrow per step, twelve steps add at most 3 to the starting scale of 0.5, so a longer
  // life also means a wider blast.
  int blastLife = 12;       // physics steps
  int growingLife = 6;
  // Lava: a box on the lava layer, units.
  Vec2 lavaSize{20.f, 1.f};
  // Electric field, freeze touch and growth pickup, units.
  Vec2 fieldSize{2.f, 3.f};
  float freezeDiameter = 1.2f;
  int freezeSteps = 120;
  float pickupDiameter = 0.8f;
  // Colours.
  Color areaColor{1, 0.4f, 0.1f, 0.35f};
  Color flameColor{1, 0.45f, 0.1f, 0.7f};
  Color blastColor{1, 0.8f, 0.2f, 0.8f};
  Color lavaColor{1, 0.3f, 0, 1};
  Color fieldColor{0.6f, 0.8f, 1, 0.5f};
  Color freezeColor{0.6f, 0.9f, 1, 0.9f};
  Color pickupColor{0.3f, 1, 0.3f, 1};
  int sortingOrder = 5;
};
// Internal to this file through the unnamed namespace; the ink and shot templates have a kT of
// their own with other fields.
constexpr AreaPrefabTuning kT{};

SpriteRenderer* Look(GameObject* go, Sprite s, Color c) {
  return AddShapeSprite(go, std::move(s), c, kT.sortingOrder);
}

// The basic area, also used as the base of the flame. It has no timer and is returned active, so
// it stays until something else hides it.
GameObject* BuildDamageArea(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kDamageArea);
  // Index 0 is team 0's layer, in step with AddOthersArea, which leaves team 0's side out of the
  // damage.
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(kT.areaSize);
  box->SetTrigger(true);
  auto* area = AddOthersArea(go, kT.areaDamage);
  Look(go, Sprite::Box(kT.areaSize.x, kT.areaSize.y), kT.areaColor);
  auto* eff = go->AddComponent<Effect>();
  // The Effect keeps pointers to the object and its area, so both must be listed here to be
  // reachable through it.
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  return go;
}

// Takes the trigger box, damage area, layer and Effect from the damage area template, and changes
// only the name, life, shape and colour. A flame therefore deals the same base damage of 0.1.
// VariantWithLife returns it switched off.
GameObject* BuildFlame(Scene& scene) {
  GameObject* go = VariantWithLife(scene, EffectPrefab::kDamageArea, EffectPrefab::kFlame, kT.flameLife);
  if (!go) return nullptr;
  if (auto* box = go->GetComponent<BoxCollider2D>()) {
    box->SetSize({kT.flameWidth, kT.flameLength});
    // Half the length, 0.45, moves the box up so that it spans y from 0 to 0.9. Without the offset
    // it would reach as far behind the pivot as in front of it.
    box->SetOffset({0, kT.flameLength / 2});
  }
  if (auto* sr = go->GetComponent<SpriteRenderer>()) {
    // A triangle with its base on the pivot and its tip at the full length. The box above keeps
    // the full width up to the tip, so the hit zone is wider there than the picture.
    sr->sprite = Sprite::Polygon({{-kT.flameWidth / 2, 0}, {kT.flameWidth / 2, 0}, {0, kT.flameLength}});
    sr->color = kT.flameColor;
  }
  return go;
}

// Combines two separate actions on one trigger circle: the damage area hurts on entry, and the
// point effector pushes what its mask lets through. Both depend on the same collider.
GameObject* BuildExplosion(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kExplosion);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(kT.blastDiameter * 0.5f);
  circle->SetTrigger(true);
  auto* area = AddOthersArea(go, kT.blastDamage);
  area->RemoveCollider = true;  // the push goes on after the hit
  auto* push = go->AddComponent<PointEffector2D>();
  push->forceMagnitude = kT.blastPush;
  push->SetColliderMask(Layers::OtherSidesMask());
  auto* grow = go->AddComponent<explosionHitBox>();
  grow->tailleFixe = kT.blastStart;
  grow->Inc = kT.blastGrow;
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.blastLife;
  Look(go, Sprite::Circle(kT.blastDiameter), kT.blastColor);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  eff->PointEff = {push};
  // Left off, so the life runs from the moment the object is shown: DestroyInTime sets its count
  // to 0 when enabled.
  go->SetActive(false);
  return go;
}

// Has no collider, damage area or Effect of its own here, only the explosion component, a timer of
// 6 steps and a sprite. At the starting scale of 0.5 the circle of diameter 1 is drawn 0.5 units
// wide.
GameObject* BuildGrowingBlast(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kGrowingBlast);
  go->transform()->SetLocalScale({kT.blastStart, kT.blastStart, kT.blastStart});
  go->AddComponent<explosion>();
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.growingLife;
  Look(go, Sprite::Circle(kT.blastDiameter), kT.blastColor);
  go->SetActive(false);
  return go;
}

// Gets no timer and no Effect, and is returned active, so it belongs to no owner and does not hide
// itself.
GameObject* BuildLavaZone(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kLavaZone);
  go->SetLayer(Layers::kLava);
  go->AddComponent<BoxCollider2D>()->SetSize(kT.lavaSize);
  auto* lava = go->AddComponent<endgame>();
  // The clips are in a new ArmeObject made for this zone, so changing them does not touch another
  // zone. The shared pointer keeps them alive after this function returns.
  auto clips = std::make_shared<ArmeObject>();
  clips->soundHit = {ClipLibrary::Get("splash")};
  clips->soundClash = {ClipLibrary::Get("clash")};
  lava->Arme_Data = clips;
  Look(go, Sprite::Box(kT.lavaSize.x, kT.lavaSize.y), kT.lavaColor);
  return go;
}

// Carries the electricity component in place of a ColisionAera, so the side flags and pause of
// that class play no part here. The Effect is given the object alone.
GameObject* BuildElectricField(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kElectricField);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(kT.fieldSize);
  box->SetTrigger(true);
  go->AddComponent<electricity>()->PowerAbility1 = ClipLibrary::Get("laser");
  Look(go, Sprite::Box(kT.fieldSize.x, kT.fieldSize.y), kT.fieldColor);
  go->AddComponent<Effect>()->GameObjlayer = {go};
  return go;
}

// Built like the electric field, but round and with GlaciatEffect, whose TimeCongel is set to 120.
// The trigger circle has a radius of 0.6, the same size as the sprite.
GameObject* BuildFreezeTouch(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kFreezeTouch);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(kT.freezeDiameter * 0.5f);
  circle->SetTrigger(true);
  go->AddComponent<GlaciatEffect>()->TimeCongel = kT.freezeSteps;
  Look(go, Sprite::Circle(kT.freezeDiameter), kT.freezeColor);
  go->AddComponent<Effect>()->GameObjlayer = {go};
  return go;
}

// Belongs to no side: it gets neither a team layer nor an Effect, since ColideResetJump takes a
// body of any team.
GameObject* BuildGrowthPickup(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kGrowthPickup);
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(kT.pickupDiameter * 0.5f);
  circle->SetTrigger(true);
  go->AddComponent<ColideResetJump>()->mutation = true;
  Look(go, Sprite::Circle(kT.pickupDiameter), kT.pickupColor);
  return go;
}

}  // namespace

// The initialisers of these constants do the registering when the program's statics are set up;
// the bool values are not read here. Flame looks up its base by name only when it is built, so the
// order of these lines does not matter.
static const bool kRegArea = eng::RegisterPrefab(EffectPrefab::kDamageArea, &BuildDamageArea);
static const bool kRegFlame = eng::RegisterPrefab(EffectPrefab::kFlame, &BuildFlame);
static const bool kRegExplosion = eng::RegisterPrefab(EffectPrefab::kExplosion, &BuildExplosion);
static const bool kRegGrowing = eng::RegisterPrefab(EffectPrefab::kGrowingBlast, &BuildGrowingBlast);
static const bool kRegLava = eng::RegisterPrefab(EffectPrefab::kLavaZone, &BuildLavaZone);
static const bool kRegField = eng::RegisterPrefab(EffectPrefab::kElectricField, &BuildElectricField);
static const bool kRegFreeze = eng::RegisterPrefab(EffectPrefab::kFreezeTouch, &BuildFreezeTouch);
static const bool kRegPickup = eng::RegisterPrefab(EffectPrefab::kGrowthPickup, &BuildGrowthPickup);

}  // namespace game
