// The flail template: a spiked ball (the weapon's root) on a chain held by the hand, its hit
// detector, the indicator at the ball's heart and the throw with its two blasts.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/flail/FlailCont.h"
#include "weapons/flail/FlailExplosion.h"

namespace game {

namespace {

struct FlailTuning {
  // Ball: kg, 1/s, units.
  float mass = 1.2f;
  float angularDrag = 1.f;
  float linearDrag = 0.3f;
  float radius = 0.32f;
  float spikeLength = 0.95f, spikeWidth = 0.14f;
  float heartDiameter = 0.26f;  // the indicator
  // Chain: slack up to its length, so the ball may lie by the fighter; long enough that a
  // taut chain puts the ball past the distance where it pulls the fighter.
  float chainLength = 7.f;
  float chainWidth = 0.06f;
  float handling = 1500.f;  // stick push on the ball, per second of step
  // Hits.
  float damage = 0.16f;
  float chocWeapon = 12.f, chocHead = 8.f, chocLimb = 8.f, chocSmallLimb = 5.f;
  // Power, steps; the throw's force along the aim, N.
  int cooldown = 180;
  int activeDuration = 80;
  float speedBeforeExplose = 400.f;
  // Colours and draw order.
  int order = 6;
  Color steel{0.5f, 0.52f, 0.58f, 1};
  Color spikes{0.78f, 0.8f, 0.86f, 1};
  Color chain{0.35f, 0.35f, 0.38f, 1};
  Color ready{1, 0.35f, 0.2f, 1};
};
constexpr FlailTuning kFlail{};
// The ball is freed only when the count meets the release mark on its way to 0.
static_assert(kFlail.activeDuration >= kFlailThrow.hangSteps, "the throw must last until the ball is freed");
// A new throw while the ball hangs would cut the hang short.
static_assert(kFlail.cooldown >= kFlail.activeDuration, "the flail cools down longer than its throw runs");

const WeaponDataRef kFlailData =
    std::make_shared<WeaponData>(WeaponData{{kFlail.activeDuration}, {kFlail.cooldown}, {kFlail.ready}});
// Entries 2n and 2n + 1 are the two blasts of ability number n.
const ParticleConteneurRef kFlailEffects = std::make_shared<ParticleConteneur>(
    ParticleConteneur{{EffectPrefab::kExplosion, EffectPrefab::kGrowingBlast}});

GameObject* BuildFlail(Scene& s) {
  const auto& k = kFlail;
  GameObject* root = WeaponKit::MakeRoot(s, {"Flail", k.mass, k.angularDrag, k.linearDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  root->AddComponent<CircleCollider2D>()->SetRadius(k.radius);

  // Two crossed spikes, each a collider on its own object.
  std::array<BoxCollider2D*, 2> pic{};
  for (int i = 0; i < 2; ++i) {
    SpriteRenderer* spike = WeaponKit::AddSprite(s, root->transform(), i == 0 ? "Spike1" : "Spike2",
                                                 Sprite::Box(k.spikeLength, k.spikeWidth), k.spikes, k.order, {},
                                                 i == 0 ? 45.f : -45.f);
    pic[static_cast<size_t>(i)] = spike->gameObject()->AddComponent<BoxCollider2D>();
    pic[static_cast<size_t>(i)]->SetSize({k.spikeLength, k.spikeWidth});
  }
  WeaponKit::AddSprite(s, root->transform(), "Ball", Sprite::Circle(2 * k.radius), k.steel, k.order + 1);
  SpriteRenderer* heart =
      WeaponKit::AddSprite(s, root->transform(), "Heart", Sprite::Circle(k.heartDiameter), k.ready, k.order + 2);

  auto* dj = root->AddComponent<DistanceJoint2D>();
  dj->SetAutoConfigureConnectedAnchor(false);
  dj->SetAnchor({0, 0});
  dj->SetConnectedAnchor({0, 0});
  dj->SetAutoConfigureDistance(false);
  dj->SetDistance(k.chainLength);
  dj->SetMaxDistanceOnly(true);

  GameObject* chainGo = s.CreateGameObject("Chain", root->transform());
  auto* chain = chainGo->AddComponent<LineRenderer>();
  chain->useWorldSpace = true;
  chain->SetPositionCount(2);
  chain->SetWidth(k.chainWidth);
  chain->startColor = chain->endColor = k.chain;
  chain->sortingOrder = k.order - 1;

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  // The set-up passes ability number 0: both of its blasts must exist.
  for (int entry : {0, 1})
    if (!PrefabExists(kFlailEffects->At(entry)))
      Log::Error("Flail: no blast template '", kFlailEffects->At(entry), "'");
  assert(!kFlailData->Cooldown.empty() && !kFlailData->ActiveDuration.empty() && !kFlailData->col.empty());
  auto* blast = root->AddComponent<FlailExplosion>();
  blast->rb = rb;
  blast->ListPrefabEffect = kFlailEffects;
  blast->explose = ClipLibrary::Get("explosion");
  blast->SpeedBeforeExplose = k.speedBeforeExplose;
  blast->SetEnabled(false);

  auto* cont = root->AddComponent<FlailCont>();
  cont->Pic = pic;
  cont->filDuYoyo = chain;
  cont->dj = dj;
  cont->weapData = kFlailData;
  cont->exploseFlail = blast;
  cont->DashAttack = blast;
  cont->sp = heart;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->rb = rb;
  cont->maniement = k.handling;
  blast->flail = cont;
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Flail", &BuildFlail);

}  // namespace game
