// The shuriken template: a star on one body hinged to the hand, its hit detector, the two
// indicators, the throw (the shared thrown star) and the fire dash with its flame.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/shuriken/FireDash.h"
#include "weapons/shuriken/ShurikenCont.h"

namespace game {

namespace {

struct ShurikenTuning {
  // Body (kg, 1/s).
  float mass = 0.3f;
  float angularDrag = 0.5f;
  // Shape, local units: the star is centred on the hand.
  float radius = 0.3f;   // the collider
  float points = 0.38f;  // tip of each point
  float waist = 0.1f;    // between the points
  float indicDiameter = 0.12f;
  float dashIndicDiameter = 0.2f;
  float maniment = 400.f;  // stick push, force per unit of stick per second of step
  // Hits of the star in hand.
  float damage = 0.06f;
  float chocWeapon = 5.f, chocHead = 3.f, chocLimb = 3.f, chocSmallLimb = 2.f;
  // Throw: the shared star, flying against the aim.
  int throwCooldown = 40;  // steps
  int throwDuration = 10;  // steps
  int pool = 4;            // a star lives 150 steps: three cooldowns and more
  float throwImpulse = 10.f;  // about 33 units/s on the 0.3 kg star
  // Dash.
  int dashCooldown = 120;  // steps
  int dashDuration = 20;   // steps
  float speedDash = 0.35f;  // impulse per step on the star, per unit of aim
  // Flame.
  int flameLife = 30;  // steps; the dash puts it out sooner
  float flameRate = 80.f, flameLifetime = 0.3f, flameSpeed = 1.5f, flameSize = 0.3f;
  // Draw order and colours.
  int order = 6;
  Color steel{0.75f, 0.78f, 0.85f, 1};
  Color throwReady{1, 1, 1, 1};
  Color dashReady{1, 0.45f, 0.1f, 1};
  Color flame{1, 0.5f, 0.1f, 1};
};
constexpr ShurikenTuning kShurikenT{};

constexpr const char* kFlamePrefab = "ShurikenFlame";
// Entry 0: throw; entry 1: dash.
const WeaponDataRef kShurikenData = std::make_shared<WeaponData>(
    WeaponData{{kShurikenT.throwDuration, kShurikenT.dashDuration},
               {kShurikenT.throwCooldown, kShurikenT.dashCooldown},
               {kShurikenT.throwReady, kShurikenT.dashReady}});
const ParticleConteneurRef kStars =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kShurikenStar}});
const ParticleConteneurRef kFlames = std::make_shared<ParticleConteneur>(ParticleConteneur{{kFlamePrefab}});

std::vector<Vec2> StarOutline() {
  const auto& k = kShurikenT;
  std::vector<Vec2> pts;
  for (int i = 0; i < 8; ++i) {
    const float r = i % 2 == 0 ? k.points : k.waist;
    pts.push_back(Vec2::Rotate(Vec2{0, r}, 45.f * static_cast<float>(i)));
  }
  return pts;
}

GameObject* BuildShuriken(Scene& s) {
  const auto& k = kShurikenT;
  assert(PrefabExists(kStars->At(0)) && PrefabExists(kFlames->At(0)));
  GameObject* root = WeaponKit::MakeRoot(s, {"Shuriken", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* cc = root->AddComponent<CircleCollider2D>();
  cc->SetRadius(k.radius);
  auto* hj = WeaponKit::AddLimbHinge(root, {.useLimits = false});

  Transform* t = root->transform();
  SpriteRenderer* star = WeaponKit::AddSprite(s, t, "Star", Sprite::Polygon(StarOutline()), k.steel, k.order);
  SpriteRenderer* throwIndic =
      WeaponKit::AddSprite(s, t, "ThrowReady", Sprite::Circle(k.indicDiameter), k.throwReady, k.order + 1);
  SpriteRenderer* dashIndic =
      WeaponKit::AddSprite(s, t, "DashReady", Sprite::Circle(k.dashIndicDiameter), k.dashReady, k.order + 1);
  dashIndic->gameObject()->SetActive(false);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  InstanteProjectil* toss =
      WeaponKit::AddPooledShot(root, rb, t, {.shots = kStars, .pool = k.pool, .speed = k.throwImpulse, .clip = "swing"});

  auto* dash = root->AddComponent<FireDash>();
  dash->arme = root;
  dash->rb = rb;
  dash->SpawnPoint = t;
  dash->fire = ClipLibrary::Get("whoosh");
  dash->ListPrefabEffect = kFlames;
  dash->cc = cc;
  dash->speedDash = k.speedDash;
  dash->SetEnabled(false);

  auto* cont = root->AddComponent<ShurikenCont>();
  cont->hj = hj;
  cont->weapData = kShurikenData;
  assert(kShurikenData->Cooldown.size() == 2 && kShurikenData->ActiveDuration.size() == 2);
  cont->spBase = star;
  cont->indic = {throwIndic->gameObject(), dashIndic->gameObject()};
  cont->Launch = toss;
  cont->FireDash = dash;
  cont->colWeap = {hit};
  cont->maniment = k.maniment;
  cont->rbShuriken = rb;
  dash->shuriken = cont;
  return root;
}

// The dash's flame: sparks streaming from the star, on no layer that meets anything.
GameObject* BuildShurikenFlame(Scene& s) {
  const auto& k = kShurikenT;
  GameObject* go = s.CreateGameObject(kFlamePrefab);
  go->SetLayer(Layers::kNothing);
  go->tag = Tags::kWeapon;
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->rateOverTime = k.flameRate;
  ps->startLifetime = k.flameLifetime;
  ps->startSpeed = k.flameSpeed;
  ps->startSize = k.flameSize;
  ps->startColor = k.flame;
  ps->sortingOrder = k.order - 1;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.flameLife;
  go->AddComponent<Effect>();
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Shuriken", &BuildShuriken);
static const bool kRegFlame = eng::RegisterPrefab(kFlamePrefab, &BuildShurikenFlame);

}  // namespace game
