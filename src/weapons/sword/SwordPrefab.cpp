// The sword template: blade, guard, grip and pommel on one body hinged to the hand, its hit
// detector, power bar and dash trail.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "weapons/sword/SwordCont.h"
#include "match/combat/SwordDash.h"
#include "match/effects/SwordTrail.h"

namespace game {

namespace {

struct SwordTuning {
  // Body (kg, 1/s).
  float mass = 1.5f;
  float angularDrag = 1.f;
  // Shape, local units; the grip centre is the pivot, the blade points along +y.
  float gripLength = 0.5f, gripWidth = 0.13f;
  float pommelDiameter = 0.2f;
  float guardY = 0.3f, guardWidth = 0.72f, guardHeight = 0.12f;
  float bladeBase = 0.36f, bladeLength = 1.7f, bladeWidth = 0.18f, tipLength = 0.25f;
  float edgeMargin = 0.05f;  // side-coloured rim around the steel
  // Hinge to the hand: held in line with the forearm, away from the elbow; the blade may
  // give this far either way, degrees.
  float holdAngle = 90.f;
  float hingeLimit = 30.f;
  // Hits.
  float damage = 0.15f;  // health per hit, before the part factor
  float chocWeapon = 12.f, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Power: dash.
  int cooldown = 150;       // steps
  int activeDuration = 12;  // steps
  float speedDash = 40.f;   // units/s
  // Bar.
  float barWidth = 0.07f;
  Vec2 barFrame{0, 0.5f};
  // Trail.
  float trailTime = 0.22f, trailWidth = 0.45f;
  // Draw order.
  int order = 6;
  Color steel{0.82f, 0.85f, 0.9f, 1};
  Color guard{0.85f, 0.65f, 0.2f, 1};
  Color grip{0.4f, 0.25f, 0.12f, 1};
};
constexpr SwordTuning kSword{};

// Side colours: the blade rim, then the brighter ready bar and trail.
const ColorShemeRef kRimColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}}});
const ColorShemeRef kBarColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.5f, 0.95f, 1}, Color{1, 0.95f, 0.45f}, Color{0.6f, 1, 0.6f}, Color{1, 0.6f, 1}}});
const WeaponDataRef kSwordData = std::make_shared<WeaponData>(
    WeaponData{{kSword.activeDuration}, {kSword.cooldown}, {Color{0.5f, 0.95f, 1}}});
const ParticleConteneurRef kSwordEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{"SwordTrail"}});
std::vector<Vec2> BladeOutline(float margin) {
  const auto& k = kSword;
  float w = k.bladeWidth / 2 + margin, y0 = k.bladeBase - margin, y1 = k.bladeBase + k.bladeLength;
  return {{-w, y0}, {w, y0}, {w, y1}, {0, y1 + k.tipLength + margin}, {-w, y1}};
}

GameObject* BuildSword(Scene& s) {
  const auto& k = kSword;
  GameObject* root = WeaponKit::MakeRoot(s, {"Sword", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();

  // The blade and tip hit; the guard catches the other blade in a clash.
  auto* blade = root->AddComponent<PolygonCollider2D>();
  blade->SetPoints(BladeOutline(0));
  auto* guard = root->AddComponent<BoxCollider2D>();
  guard->SetSize({k.guardWidth, k.guardHeight});
  guard->SetOffset({0, k.guardY});

  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  SpriteRenderer* rim = WeaponKit::AddSprite(s, root->transform(), "Rim", Sprite::Polygon(BladeOutline(k.edgeMargin)),
                                  kRimColors->Colors[0], k.order);
  WeaponKit::AddSprite(s, root->transform(), "Blade", Sprite::Polygon(BladeOutline(0)), k.steel, k.order + 1);
  WeaponKit::AddSprite(s, root->transform(), "Guard", Sprite::Box(k.guardWidth, k.guardHeight), k.guard, k.order + 2,
            {0, k.guardY});
  WeaponKit::AddSprite(s, root->transform(), "Grip", Sprite::Box(k.gripWidth, k.gripLength), k.grip, k.order + 2);
  WeaponKit::AddSprite(s, root->transform(), "Pommel", Sprite::Circle(k.pommelDiameter), k.guard, k.order + 2,
            {0, -k.gripLength / 2});

  // The bar fills up the blade from the guard: its frame is turned so the fill runs tipwards.
  GameObject* frame = s.CreateGameObject("BarFrame", root->transform());
  frame->transform()->SetLocalPosition(Vec3{k.barFrame.x, k.barFrame.y, 0});
  frame->transform()->SetLocalEulerZ(180);
  SpriteRenderer* bar = WeaponKit::AddSprite(s, frame->transform(), "Bar", Sprite::Box(k.barWidth, 1), kBarColors->Colors[0],
                                  k.order + 3);
  SwordCont::SetBar(bar, 1);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* dash = root->AddComponent<SwordDash>();
  dash->rbSword = rb;
  dash->sp = bar;
  dash->ListPrefabEffect = kSwordEffects;
  dash->speedDash = k.speedDash;
  dash->dashSound = ClipLibrary::Get("whoosh");
  dash->SetEnabled(false);

  auto* cont = root->AddComponent<SwordCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kSwordData;
  cont->DashAttack = dash;
  cont->sp = bar;
  cont->colWeap = {hit};
  cont->colTeam = kRimColors;
  cont->colTeamIndic = kBarColors;
  cont->spTeam = rim;
  dash->sword = cont;
  dash->setBar = &SwordCont::SetBar;
  return root;
}

GameObject* BuildSwordTrail(Scene& s) {
  return BuildTrailTemplate(s, "SwordTrail", {kSword.trailTime, kSword.trailWidth, kSword.order - 1, kBarColors});
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Sword", &BuildSword);
static const bool kRegTrail = eng::RegisterPrefab("SwordTrail", &BuildSwordTrail);

}  // namespace game
