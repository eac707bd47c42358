// The lollipop template: a stick and a round candy on one body hinged to the hand, its hit
// detector and two indicators, the grabbing dash, and its three effects (the punch ring around
// the candy, the glow of a shot being readied, the blast).
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/lollipop/LollipopCont.h"
#include "weapons/lollipop/LollipopGrab.h"
#include "weapons/lollipop/LollipopHit.h"

namespace game {

namespace {

inline constexpr const char* kPunchPrefab = "LollipopPunch";
inline constexpr const char* kGlowPrefab = "LollipopGlow";
inline constexpr const char* kBlastPrefab = "LollipopBlast";

struct LollipopTuning {
  // Body (kg, 1/s).
  float mass = 1.f;
  float angularDrag = 1.f;
  // Shape, local units: the grip at the origin, the candy along +y.
  float stickLength = 1.5f, stickWidth = 0.1f;
  float candyY = 1.55f, candyDiameter = 0.9f;
  float holdAngle = 90.f;
  float hingeLimit = 30.f;
  float maniment = 1500.f;  // stick push
  // Hits.
  float damage = 0.12f;
  float chocWeapon = 12.f, chocHead = 7.f, chocLimb = 7.f, chocSmallLimb = 4.f;
  // Power, steps: a dash (up to 40) and a swing (90) or a recoil (40).
  int cooldown = 220;
  int activeDuration = 130;
  // Effects.
  float punchDiameter = 1.3f;
  int punchLife = 45;   // a little past the dash
  int glowLife = 45;    // a little past the recoil
  float blastMass = 5.f;  // kg: the 250 impulse sends it at 50 units/s
  float blastScale = 2.f;
  int blastLife = 60;
  // Indicators on the candy.
  float indicatorSize = 0.18f;
  Vec2 indicatorAt[2] = {{-0.18f, 1.55f}, {0.18f, 1.55f}};
  // Colours and draw order.
  Color stick{0.95f, 0.95f, 0.9f, 1};
  Color candy{1, 0.35f, 0.6f, 1};
  Color swirl{1, 0.85f, 0.9f, 1};
  Color punch{1, 0.6f, 0.8f, 0.45f};
  Color glow{1, 0.9f, 0.3f, 0.6f};
  Color blast{1, 0.4f, 0.7f, 1};
  Color ready{1, 0.9f, 0.3f, 1};
  Color indicatorStart{0.2f, 0.2f, 0.2f, 1};
  int order = 6;
};
constexpr LollipopTuning kLollipop{};
// The swing must fit after a full dash.
static_assert(kLollipop.activeDuration >= 40 + kLollipopGrab.swingSteps, "the running time cuts the swing");

const WeaponDataRef kLollipopData = std::make_shared<WeaponData>(
    WeaponData{{kLollipop.activeDuration}, {kLollipop.cooldown}, {kLollipop.ready}});
const ParticleConteneurRef kLollipopEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{kPunchPrefab, kGlowPrefab, kBlastPrefab}});

GameObject* BuildLollipop(Scene& s) {
  const auto& k = kLollipop;
  GameObject* root = WeaponKit::MakeRoot(s, {"Lollipop", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* stick = root->AddComponent<BoxCollider2D>();
  stick->SetSize({k.stickWidth, k.stickLength});
  stick->SetOffset({0, k.stickLength / 2});
  auto* candy = root->AddComponent<CircleCollider2D>();
  candy->SetRadius(k.candyDiameter / 2);
  candy->SetOffset({0, k.candyY});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, root->transform(), "Stick", Sprite::Box(k.stickWidth, k.stickLength), k.stick, k.order,
                       {0, k.stickLength / 2});
  WeaponKit::AddSprite(s, root->transform(), "Candy", Sprite::Circle(k.candyDiameter), k.candy, k.order + 1,
                       {0, k.candyY});
  WeaponKit::AddSprite(s, root->transform(), "Swirl", Sprite::Circle(k.candyDiameter * 0.6f), k.swirl, k.order + 2,
                       {0, k.candyY});
  WeaponKit::AddSprite(s, root->transform(), "Heart", Sprite::Circle(k.candyDiameter * 0.3f), k.candy, k.order + 3,
                       {0, k.candyY});
  SpriteRenderer* sp0 = WeaponKit::AddSprite(s, root->transform(), "Indicator0", Sprite::Circle(k.indicatorSize),
                                             k.indicatorStart, k.order + 4, k.indicatorAt[0]);
  SpriteRenderer* sp1 = WeaponKit::AddSprite(s, root->transform(), "Indicator1", Sprite::Circle(k.indicatorSize),
                                             k.indicatorStart, k.order + 4, k.indicatorAt[1]);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* cont = root->AddComponent<LollipopCont>();
  auto* dash = root->AddComponent<LollipopGrab>();
  dash->Lollip = cont;
  dash->rbLollip = rb;
  dash->weapData = hit;
  dash->baseDam = k.damage;
  dash->ListPrefabEffect = kLollipopEffects;
  dash->dashAbility = ClipLibrary::Get("whoosh");
  dash->prepShot = ClipLibrary::Get("swing");
  dash->Shot = ClipLibrary::Get("explosion");
  dash->SetEnabled(false);

  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kLollipopData;
  cont->DashAttack = dash;
  cont->sp = sp0;
  cont->sp2 = sp1;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniment;

  assert(kLollipopData->Cooldown.size() == 1 && kLollipopData->ActiveDuration.size() == 1);
  assert(!kLollipopEffects->At(LollipopEffect::kPunch).empty() && !kLollipopEffects->At(LollipopEffect::kShot).empty() &&
         !kLollipopEffects->At(LollipopEffect::kBlast).empty());
  return root;
}

// The ring around the candy while it dashes: it knocks weapons on and pushes the holder back.
GameObject* BuildPunch(Scene& s) {
  const auto& k = kLollipop;
  GameObject* go = s.CreateGameObject(kPunchPrefab);
  go->SetLayer(Layers::kWeaponAbility[0]);
  // The object sits on the lollipop's origin; ring and picture are on the candy.
  AddCircle(go, k.punchDiameter, true)->SetOffset({0, k.candyY});
  GameObject* ring = s.CreateGameObject("PunchRing", go->transform());
  ring->transform()->SetLocalPosition(Vec3{0, k.candyY, 0});
  AddShapeSprite(ring, Sprite::Circle(k.punchDiameter), k.punch, k.order - 1);
  go->AddComponent<LollipopHit>();
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.punchLife;
  go->AddComponent<Effect>()->GameObjlayer = {go};
  go->SetActive(false);
  return go;
}

// The glow of a shot being readied during a recoil.
GameObject* BuildGlow(Scene& s) {
  const auto& k = kLollipop;
  GameObject* go = s.CreateGameObject(kGlowPrefab);
  GameObject* halo = s.CreateGameObject("GlowHalo", go->transform());
  halo->transform()->SetLocalPosition(Vec3{0, k.candyY, 0});
  AddShapeSprite(halo, Sprite::Circle(k.candyDiameter * 1.2f), k.glow, k.order - 1);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.glowLife;
  go->AddComponent<Effect>();
  go->SetActive(false);
  return go;
}

// The blast: a ring shot, larger, heavier and longer-lived.
GameObject* BuildBlast(Scene& s) {
  const auto& k = kLollipop;
  GameObject* go = VariantWithLife(s, EffectPrefab::kRingShot, kBlastPrefab, k.blastLife);
  if (!go) return nullptr;
  go->transform()->SetLocalScale(Vec3{k.blastScale, k.blastScale, 1});
  if (auto* b = go->GetComponent<Rigidbody2D>()) b->SetMass(k.blastMass);
  if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = k.blast;
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Lollipop", &BuildLollipop);
static const bool kRegPunch = eng::RegisterPrefab(kPunchPrefab, &BuildPunch);
static const bool kRegGlow = eng::RegisterPrefab(kGlowPrefab, &BuildGlow);
static const bool kRegBlast = eng::RegisterPrefab(kBlastPrefab, &BuildBlast);

}  // namespace game
