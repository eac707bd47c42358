// The katana template: a long curved blade with a two-hand grip on one body hinged to both
// hands, its hit detector, the fire along the blade and the slash with its streak.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabParts.h"
#include "weapons/katana/KatanaCont.h"
#include "match/combat/SwordDash.h"
#include "match/effects/SwordTrail.h"

namespace game {

namespace {

struct KatanaTuning {
  // Body (kg, 1/s).
  float mass = 1.6f;
  float angularDrag = 1.f;
  // Shape, local units; the first hand's grip is the pivot, the blade points along +y.
  float gripBottom = -0.45f, gripTop = 0.12f, gripWidth = 0.12f;
  float guardY = 0.16f, guardWidth = 0.3f, guardHeight = 0.07f;
  float bladeBase = 0.2f, bladeLength = 2.f, bladeWidth = 0.14f, tipLength = 0.3f, curve = 0.12f;
  // Hinges: the first hand at the pivot, the second lower on the grip; each gives this far.
  Vec2 secondHand{0, -0.3f};
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  // Stick push on the blade: force per unit of stick, per second of step.
  float handling = 1500.f;
  // Hits.
  float damage = 0.15f;
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Power: slash dash, and the fire along the blade while it burns.
  int cooldown = 160;      // steps
  int activeDuration = 14;  // steps
  float speedDash = 42.f;  // units/s
  int fireSteps = 40;      // how long the fire burns
  float fireDamage = 0.1f;
  float fireWidth = 0.4f;
  // Trail.
  float trailTime = 0.22f, trailWidth = 0.4f;
  // Draw order and colours.
  int order = 6;
  Color steel{0.85f, 0.87f, 0.92f, 1};
  Color grip{0.15f, 0.12f, 0.2f, 1};
  Color guard{0.75f, 0.6f, 0.2f, 1};
  Color ready{1, 0.5f, 0.3f, 1};
  Color flame{1, 0.45f, 0.05f, 0.6f};
};
constexpr KatanaTuning kKatana{};

const WeaponDataRef kKatanaData =
    std::make_shared<WeaponData>(WeaponData{{kKatana.activeDuration}, {kKatana.cooldown}, {kKatana.ready}});
const ParticleConteneurRef kKatanaEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{"KatanaTrail"}});
const ColorShemeRef kTrailColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.5f, 0.95f, 1}, Color{1, 0.95f, 0.45f}, Color{0.6f, 1, 0.6f}, Color{1, 0.6f, 1}}});

std::vector<Vec2> BladeOutline() {
  const auto& k = kKatana;
  float w = k.bladeWidth / 2, y0 = k.bladeBase, y1 = k.bladeBase + k.bladeLength;
  return {{-w, y0}, {w, y0}, {w + k.curve, y1}, {k.curve * 0.5f, y1 + k.tipLength}, {-w + k.curve, y1}};
}

// The fire along the blade: a flame-coloured damage strip that burns out by itself.
Effect* AddFire(Scene& s, Transform* parent) {
  const auto& k = kKatana;
  GameObject* go = s.CreateGameObject("Fire", parent);
  go->SetLayer(Layers::kWeaponAbility[0]);
  go->transform()->SetLocalPosition(Vec3{k.curve * 0.5f, k.bladeBase + k.bladeLength / 2, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({k.fireWidth, k.bladeLength});
  box->SetTrigger(true);
  auto* area = AddOthersArea(go, k.fireDamage);
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.fireSteps;
  AddShapeSprite(go, Sprite::Box(k.fireWidth, k.bladeLength), k.flame, k.order - 1);
  auto* fire = go->AddComponent<Effect>();
  fire->GameObjlayer = {go};
  fire->colAera = {area};
  go->SetActive(false);
  return fire;
}

GameObject* BuildKatana(Scene& s) {
  const auto& k = kKatana;
  GameObject* root = WeaponKit::MakeRoot(s, {"Katana", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();

  root->AddComponent<PolygonCollider2D>()->SetPoints(BladeOutline());
  auto* guardBox = root->AddComponent<BoxCollider2D>();
  guardBox->SetSize({k.guardWidth, k.guardHeight});
  guardBox->SetOffset({0, k.guardY});
  auto* first = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});
  auto* second = WeaponKit::AddLimbHinge(root, {.anchor = k.secondHand, .limit = k.hingeLimit});

  const float gripLength = k.gripTop - k.gripBottom;
  SpriteRenderer* blade =
      WeaponKit::AddSprite(s, root->transform(), "Blade", Sprite::Polygon(BladeOutline()), k.ready, k.order);
  WeaponKit::AddSprite(s, root->transform(), "Grip", Sprite::Box(k.gripWidth, gripLength), k.grip, k.order + 1,
                       {0, (k.gripTop + k.gripBottom) / 2});
  WeaponKit::AddSprite(s, root->transform(), "Guard", Sprite::Box(k.guardWidth, k.guardHeight), k.guard,
                       k.order + 1, {0, k.guardY});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The set-up passes ability number 0: the streak it builds must exist.
  if (!PrefabExists(kKatanaEffects->At(0))) Log::Error("Katana: no streak template '", kKatanaEffects->At(0), "'");
  // The slash is the sword's dash, without a bar to run down.
  auto* slash = root->AddComponent<SwordDash>();
  slash->rbSword = rb;
  slash->ListPrefabEffect = kKatanaEffects;
  slash->speedDash = k.speedDash;
  slash->flowOffset = {k.curve, k.bladeBase + k.bladeLength};
  slash->dashSound = ClipLibrary::Get("whoosh");
  slash->SetEnabled(false);

  auto* cont = root->AddComponent<KatanaCont>();
  cont->handHinges = {first, second};
  cont->holdAngle = k.holdAngle;
  cont->weapData = kKatanaData;
  cont->DashAttack = slash;
  cont->sp = blade;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->fire = AddFire(s, root->transform());
  slash->sword = cont;
  return root;
}

GameObject* BuildKatanaTrail(Scene& s) {
  return BuildTrailTemplate(s, "KatanaTrail", {kKatana.trailTime, kKatana.trailWidth, kKatana.order - 2, kTrailColors});
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Katana", &BuildKatana);
static const bool kRegTrail = eng::RegisterPrefab("KatanaTrail", &BuildKatanaTrail);

}  // namespace game
