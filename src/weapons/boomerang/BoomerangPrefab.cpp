// The boomerang template: two arms on one body hinged to the hand by a tip, its hit detector,
// the throw and its hit flash.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "weapons/boomerang/BoomerangCont.h"
#include "weapons/boomerang/BoomerangLaunch.h"

namespace game {

namespace {

inline constexpr const char* kFlashPrefab = "BoomerangFlash";

struct BoomerangTuning {
  // Body (kg, 1/s): light, spinning long, hardly falling while it flies.
  float mass = 0.4f;
  float angularDrag = 0.3f;
  float gravityScale = 0.2f;
  // Shape, local units: two arms from the elbow down to the tips.
  Vec2 elbow{0, 0.3f};
  Vec2 tip{0.85f, -0.3f};  // the right tip; the left one mirrors it
  float armWidth = 0.24f;
  // Hits in hand (the catch gives the same back).
  float damage = kBoomerangLaunch.heldDamage;
  float chocWeapon = kBoomerangLaunch.heldWeapon, chocHead = 6.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Throw (steps; impulse per unit of aim, recall pull).
  int cooldown = 120;
  int activeDuration = 100;
  float launchSpeed = 8.f;
  float retrunspeed = 1.f;
  // Hit flash.
  int flashLife = 10;  // steps
  int flashParticles = 10;
  // Colours and draw order.
  Color wood{0.8f, 0.55f, 0.25f, 1};
  Color stripe{0.55f, 0.3f, 0.12f, 1};
  Color flash{1, 0.95f, 0.7f, 1};
  int order = 6;
};
constexpr BoomerangTuning kBoom{};

const WeaponDataRef kBoomData =
    std::make_shared<WeaponData>(WeaponData{{kBoom.activeDuration}, {kBoom.cooldown}, {Color::white()}});
// One flash per weapon variant; the set-up passes variant 0.
const ParticleConteneurRef kBoomEffects = std::make_shared<ParticleConteneur>(ParticleConteneur{{kFlashPrefab}});

// A straight arm of width `w` from `a` to `b`.
std::vector<Vec2> ArmOutline(Vec2 a, Vec2 b, float w) {
  const Vec2 n = Vec2{a.y - b.y, b.x - a.x}.normalized() * (w / 2);
  return {a - n, b - n, b + n, a + n};
}

GameObject* BuildBoomerang(Scene& s) {
  const auto& k = kBoom;
  GameObject* root =
      WeaponKit::MakeRoot(s, {"Boomerang", k.mass, k.angularDrag, 0.f, k.gravityScale});
  auto* rb = root->GetComponent<Rigidbody2D>();
  const Vec2 tips[2] = {k.tip, {-k.tip.x, k.tip.y}};
  for (Vec2 t : tips) {
    root->AddComponent<PolygonCollider2D>()->SetPoints(ArmOutline(k.elbow, t, k.armWidth));
    WeaponKit::AddSprite(s, root->transform(), "Arm", Sprite::Polygon(ArmOutline(k.elbow, t, k.armWidth)), k.wood,
                         k.order);
    WeaponKit::AddSprite(s, root->transform(), "Stripe", Sprite::Polygon(ArmOutline(k.elbow, t, k.armWidth / 3)),
                         k.stripe, k.order + 1);
  }
  const auto& hold = kBoomerangHold;
  auto* hj = WeaponKit::AddLimbHinge(root, {.anchor = hold.anchorRight, .limit = 0});
  hj->SetLimits({hold.angleRight, hold.angleRight});
  auto* telep = root->AddComponent<teleportable>();
  telep->SetEnabled(false);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* toss = root->AddComponent<BoomerangLaunch>();
  toss->rbBoomer = rb;
  toss->telep = telep;
  toss->launchBoomerang = ClipLibrary::Get("whoosh");
  toss->ListPrefabEffect = kBoomEffects;
  toss->LaunchSpeed = k.launchSpeed;
  toss->SetEnabled(false);

  auto* cont = root->AddComponent<BoomerangCont>();
  cont->hj = hj;
  cont->weapData = kBoomData;
  cont->LaunchGrappin = toss;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->retrunspeed = k.retrunspeed;
  toss->boomerang = cont;

  // The throw builds its flash from the variant's entry, with its running time and cooldown.
  assert(!kBoomEffects->At(0).empty() && kBoomData->Cooldown.size() == 1 && kBoomData->ActiveDuration.size() == 1);
  return root;
}

// The hit flash: a small burst of sparks that hides itself.
GameObject* BuildFlash(Scene& s) {
  const auto& k = kBoom;
  GameObject* go = s.CreateGameObject(kFlashPrefab);
  go->SetLayer(Layers::kNothing);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->playOnAwake = true;
  ps->duration = 0.2f;
  ps->startLifetime = 0.2f;
  ps->rateOverTime = 0;
  ps->burstCount = k.flashParticles;
  ps->startColor = k.flash;
  ps->endSizeMultiplier = 0.2f;
  ps->sortingOrder = 20;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.flashLife;
  go->AddComponent<Effect>();
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Boomerang", &BuildBoomerang);
static const bool kRegFlash = eng::RegisterPrefab(kFlashPrefab, &BuildFlash);

}  // namespace game
