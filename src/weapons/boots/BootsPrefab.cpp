// The boots template: two boots, each its own body hinged to a foot, with a hit detector, a
// foot push, a trail for the ready indicator and the side-coloured shell, sole and stripe.
// The first boot is the root and carries the controller and the dash.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "match/fighter/Pied.h"
#include "weapons/boots/BootsCol.h"
#include "weapons/boots/BootsCont.h"
#include "weapons/boots/BootsDash.h"

namespace game {

namespace {

struct BootsTuning {
  // Body (kg, 1/s).
  float mass = 0.5f;
  float angularDrag = 1.f;
  // Shape, boot-local units: the pivot sits on the shin's axis near its end, the toe along +x.
  Vec2 footAnchor{0, -0.4f};  // on the shin, local units
  float width = 0.42f, height = 0.28f;
  float toeOffset = 0.07f;
  float soleHeight = 0.07f;
  float stripeWidth = 0.06f;
  float friction = 0.9f;
  // The boot may give this far either way on its foot, degrees.
  float hingeLimit = 10.f;
  // Hits.
  float damage = 0.12f;  // health per hit, before the part factor
  float chocWeapon = 10.f, chocHead = 7.f, chocLimb = 7.f, chocSmallLimb = 5.f;
  // Power: the kick.
  int cooldown = 170;        // steps
  int activeDuration = 156;  // steps; the thrust takes the part above 141
  float speedDash = 260.f;   // N on each boot
  // Ready trails.
  float trailRate = 25.f;  // particles/s
  float trailLife = 0.35f; // s
  float trailSpeed = 0.4f; // units/s
  float trailSize = 0.08f;
  // Draw order.
  int order = 12;
};
constexpr BootsTuning kBoots{};

// Side colours: shell, sole, stripe, and the ready trails.
const ColorShemeRef kShellColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.1f, 0.45f, 0.9f}, Color{0.85f, 0.2f, 0.15f}, Color{0.2f, 0.7f, 0.25f}, Color{0.7f, 0.25f, 0.8f}}});
const ColorShemeRef kSoleColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.9f, 0.95f, 1}, Color{1, 0.92f, 0.85f}, Color{0.9f, 1, 0.9f}, Color{1, 0.9f, 1}}});
const ColorShemeRef kStripeColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 1, 1}, Color{1, 1, 0}, Color{0, 1, 0}, Color{1, 0, 1}}});
const ColorShemeRef kTrailColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.5f, 0.95f, 1}, Color{1, 0.95f, 0.45f}, Color{0.6f, 1, 0.6f}, Color{1, 0.6f, 1}}});
const WeaponDataRef kBootsData = std::make_shared<WeaponData>(
    WeaponData{{kBoots.activeDuration}, {kBoots.cooldown}, {Color{0.5f, 0.95f, 1}}});
// Entry 0 thrusts each boot, entry 1 is the blast of a boot's first touch.
const ParticleConteneurRef kBootsEffects =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{"SwordTrail", EffectPrefab::kExplosion}});

struct Boot {
  Rigidbody2D* rb = nullptr;
  HingeJoint2D* hj = nullptr;
  CollisionWeapon* hit = nullptr;
  BootsCol* col = nullptr;
  Pied* pied = nullptr;
  ParticleSystem* trail = nullptr;
  SpriteRenderer *shell = nullptr, *sole = nullptr, *stripe = nullptr;
};

Boot BuildBoot(Scene& s, GameObject* go, bool first) {
  const auto& k = kBoots;
  Boot b;
  b.rb = go->GetComponent<Rigidbody2D>();
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({k.width, k.height});
  box->SetOffset({k.toeOffset, 0});
  box->SetFriction(k.friction);
  b.hj = WeaponKit::AddLimbHinge(go, {.connectedAnchor = k.footAnchor, .limit = k.hingeLimit});
  Transform* t = go->transform();
  b.shell = WeaponKit::AddSprite(s, t, "Shell", Sprite::Box(k.width, k.height), kShellColors->Colors[0], k.order,
                                 {k.toeOffset, 0});
  b.sole = WeaponKit::AddSprite(s, t, "Sole", Sprite::Box(k.width, k.soleHeight), kSoleColors->Colors[0], k.order + 1,
                                {k.toeOffset, (k.soleHeight - k.height) / 2});
  b.stripe = WeaponKit::AddSprite(s, t, "Stripe", Sprite::Box(k.stripeWidth, k.height - k.soleHeight),
                                  kStripeColors->Colors[0], k.order + 1, {k.toeOffset, k.soleHeight / 2});
  b.hit = WeaponKit::AddHitDetector(go, b.rb, WeaponKit::BladeHits(k));
  b.col = go->AddComponent<BootsCol>();
  b.col->Boots1 = first;
  b.col->cc = box;
  b.pied = go->AddComponent<Pied>();
  GameObject* trailGo = s.CreateGameObject("Trail", t);
  trailGo->transform()->SetLocalPosition(Vec3{k.toeOffset - k.width / 2, 0, 0});
  b.trail = trailGo->AddComponent<ParticleSystem>();
  b.trail->rateOverTime = k.trailRate;
  b.trail->startLifetime = k.trailLife;
  b.trail->startSpeed = k.trailSpeed;
  b.trail->startSize = k.trailSize;
  b.trail->trails.enabled = true;
  b.trail->sortingOrder = k.order - 1;
  return b;
}

GameObject* BuildBoots(Scene& s) {
  const auto& k = kBoots;
  assert(PrefabExists(kBootsEffects->At(0)) && PrefabExists(kBootsEffects->At(1)));
  assert(!kBootsData->Cooldown.empty() && !kBootsData->ActiveDuration.empty());
  if (!PrefabExists(kBootsEffects->At(0)) || !PrefabExists(kBootsEffects->At(1)))
    Log::Warn("Boots: an effect template is missing; the kick goes without it");
  GameObject* root = WeaponKit::MakeRoot(s, {"Boots", k.mass, k.angularDrag});
  GameObject* second = WeaponKit::MakeRoot(s, {"Boot2", k.mass, k.angularDrag});
  second->transform()->SetParent(root->transform(), false);
  const Boot boots[2] = {BuildBoot(s, root, true), BuildBoot(s, second, false)};

  auto* dash = root->AddComponent<BootsDash>();
  dash->ListPrefabEffect = kBootsEffects;
  dash->speedDash = k.speedDash;
  dash->dash = ClipLibrary::Get("whoosh");
  dash->explose = ClipLibrary::Get("explosion");
  dash->SetEnabled(false);

  auto* cont = root->AddComponent<BootsCont>();
  cont->weapData = kBootsData;
  cont->DashAttack = dash;
  cont->colTeamSp_1 = kShellColors;
  cont->colTeamSp_2 = kSoleColors;
  cont->colTeamSp_3 = kStripeColors;
  cont->colTeamIndic = kTrailColors;
  for (size_t i = 0; i < 2; ++i) {
    const Boot& b = boots[i];
    cont->hjBoots[i] = b.hj;
    cont->rbBoots[i] = b.rb;
    cont->bootPied[i] = b.pied;
    cont->spTrails[i] = b.trail;
    cont->colWeap.push_back(b.hit);
    cont->colTeamSP_1.push_back(b.shell);
    cont->colTeamSP_2.push_back(b.sole);
    cont->colTeamSP_3.push_back(b.stripe);
    b.col->bootsAttack = dash;
  }
  dash->Boots = cont;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Boots", &BuildBoots);

}  // namespace game
