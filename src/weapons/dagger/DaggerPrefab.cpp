// The dagger template: a short single-edged blade and its grip on one body hinged to the hand,
// its hit detector, and the dash streak.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "weapons/dagger/DaggerCont.h"
#include "weapons/dagger/DaggerDash.h"

namespace game {

namespace {

constexpr const char* kDaggerTrail = "DaggerTrail";

struct DaggerTuning {
  // Body (kg, 1/s).
  float mass = 0.4f;
  float angularDrag = 1.f;
  // Shape, local units; the grip centre is the pivot, the blade points along +y, its edge on +x.
  float gripLength = 0.34f, gripWidth = 0.11f;
  float guardY = 0.2f, guardWidth = 0.36f, guardHeight = 0.08f;
  float bladeBase = 0.24f, bladeLength = 0.7f, bladeWidth = 0.16f, tipLength = 0.2f;
  // Hinge to the hand: held in line with the forearm, degrees either way.
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  // Hits.
  float damage = 0.1f;  // health per hit, before the part factor
  float chocWeapon = 10.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 3.f;
  // Stick push on the blade and its drive during the dash, N.
  float maniment = 12.f;
  float dashManiment = 12.f;
  // Power: the dash series.
  int cooldown = 60;        // steps between the first dash and the second
  int activeDuration = 22;  // steps; the launch comes 3 steps after the release
  // Streak.
  float trailTime = 0.2f, trailWidth = 0.3f;
  int trailLife = 25;  // steps shown after each dash starts
  // Draw order.
  int order = 6;
  Color steel{0.78f, 0.8f, 0.85f, 1};
  Color guard{0.3f, 0.3f, 0.32f, 1};
  Color grip{0.35f, 0.2f, 0.1f, 1};
  Color trail{0.9f, 0.9f, 0.95f, 0.8f};
};
constexpr DaggerTuning kDagger{};

// Ready colours before the first dash and before the second.
const WeaponDataRef kDaggerData = std::make_shared<WeaponData>(WeaponData{
    {kDagger.activeDuration}, {kDagger.cooldown}, {Color{0.6f, 0.95f, 1, 1}, Color{1, 0.55f, 0.2f, 1}}});
const ParticleConteneurRef kDaggerEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kDaggerTrail}});

std::vector<Vec2> BladeOutline() {
  const auto& k = kDagger;
  // Straight back on -x, the edge sweeping up to the tip on +x.
  const float w = k.bladeWidth / 2, y0 = k.bladeBase, y1 = k.bladeBase + k.bladeLength;
  return {{-w, y0}, {w, y0}, {w, y1 - k.tipLength}, {-w, y1 + k.tipLength * 0.5f}, {-w, y1}};
}

GameObject* BuildDagger(Scene& s) {
  const auto& k = kDagger;
  assert(PrefabExists(kDaggerEffects->At(0)));
  // One running time and cooldown, and a ready colour for each dash of the series.
  assert(!kDaggerData->Cooldown.empty() && !kDaggerData->ActiveDuration.empty() && kDaggerData->col.size() >= 2);
  GameObject* root = WeaponKit::MakeRoot(s, {"Dagger", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  root->AddComponent<PolygonCollider2D>()->SetPoints(BladeOutline());
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  SpriteRenderer* blade =
      WeaponKit::AddSprite(s, root->transform(), "Blade", Sprite::Polygon(BladeOutline()), k.steel, k.order);
  WeaponKit::AddSprite(s, root->transform(), "Guard", Sprite::Box(k.guardWidth, k.guardHeight), k.guard,
                       k.order + 1, {0, k.guardY});
  WeaponKit::AddSprite(s, root->transform(), "Grip", Sprite::Box(k.gripWidth, k.gripLength), k.grip, k.order + 1);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* dash = root->AddComponent<DaggerDash>();
  dash->sp = blade;
  dash->ListPrefabEffect = kDaggerEffects;
  dash->maniment = k.dashManiment;
  dash->dash = ClipLibrary::Get("whoosh");
  dash->SetEnabled(false);

  auto* cont = root->AddComponent<DaggerCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kDaggerData;
  cont->DashAttack = dash;
  cont->sp = blade;
  cont->colWeap = {hit};
  cont->rbDagger = rb;
  cont->maniment = k.maniment;
  dash->dagger = cont;
  return root;
}

// The streak has no side: it is never bound to a team and hides itself.
GameObject* BuildDaggerTrail(Scene& s) {
  const auto& k = kDagger;
  GameObject* go = s.CreateGameObject(kDaggerTrail);
  go->SetLayer(Layers::kNothing);
  auto* tr = go->AddComponent<TrailRenderer>();
  tr->time = k.trailTime;
  tr->startWidth = k.trailWidth;
  tr->endWidth = 0;
  tr->startColor = k.trail;
  tr->endColor = Color{k.trail.r, k.trail.g, k.trail.b, 0};
  tr->sortingOrder = k.order - 1;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.trailLife;
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Dagger", &BuildDagger);
static const bool kRegTrail = eng::RegisterPrefab(kDaggerTrail, &BuildDaggerTrail);

}  // namespace game
