// The harp template: pillar, neck and sound box on one body hinged to the hand, its power
// indicator and hit detector, the spawn point at the neck's end and its three powers: a note
// fired from the harp, a note that comes back to it and a note steered along the aim.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/InstantReUsed.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/harp/HarpAbilities.h"
#include "weapons/harp/HarpCont.h"

namespace game {

namespace {

struct HarpTuning {
  // Body (kg, 1/s).
  float mass = 1.3f;
  float angularDrag = 1.f;
  // Shape, local units; the hand holds the pillar's foot at the pivot, the harp rises along +y.
  float pillarWidth = 0.1f, pillarLength = 1.1f;
  float boxWidth = 0.16f, boxLength = 0.9f, boxX = 0.45f;
  float neckWidth = 0.55f, neckHeight = 0.1f;
  float stringWidth = 0.02f;
  float gemDiameter = 0.16f;
  // Held in line with the forearm; gives this far either way.
  float holdAngle = 90.f;
  float hingeLimit = 35.f;
  float handling = 400.f;  // stick push: force = stick × handling × step
  // Hits of the harp itself.
  float damage = 0.11f;
  float chocWeapon = 6.f, chocHead = 5.f, chocLimb = 5.f, chocSmallLimb = 4.f;
  // Powers 0 note, 1 returning note, 2 steered note (steps).
  int noteCooldown = 70, noteDuration = 10;
  int returnCooldown = 120, returnDuration = 10;
  int steeredCooldown = 140, steeredDuration = 10;
  // Shots: pool sizes and impulses (N·s) per unit of aim.
  int notePool = 3;
  float noteSpeed = 4.f;  // on a 0.2 kg note: 20 units/s, against the aim
  int returnPool = 1;
  float returnSpeed = 9.f;  // on a 0.5 kg note: 18 units/s out before it is drawn home
  int steeredPool = 2;
  float steeredSpeed = 3.f;  // on a 0.3 kg note: 10 units/s along the aim, then steered
  float soundVolume = 0.7f;
  // Draw order and colours.
  int order = 6;
  Color gold{0.85f, 0.65f, 0.2f, 1};
  Color wood{0.55f, 0.3f, 0.12f, 1};
  Color strings{0.95f, 0.95f, 0.85f, 1};
  Color note{1, 0.85f, 0.2f, 1};
  Color returning{0.3f, 1, 0.5f, 1};
  Color steered{0.5f, 0.6f, 1, 1};
};
constexpr HarpTuning kHarp{};

// Stays at the spawn point: the steered note starts from the harp, not off to one side.
constexpr int kAtMuzzle = -1;

const bool kClips = [] {
  using namespace eng::Synth;
  ClipLibrary::Register("harp_note", [] { return Notes({{784, 0.2f}}, 0.25f); });
  ClipLibrary::Register("harp_return", [] { return Notes({{523, 0.1f}, {784, 0.1f}, {523, 0.2f}}, 0.2f); });
  ClipLibrary::Register("harp_glide", [] { return Notes({{659, 0.08f}, {880, 0.08f}, {1047, 0.2f}}, 0.2f); });
  return true;
}();

const WeaponDataRef kHarpData = std::make_shared<WeaponData>(
    WeaponData{{kHarp.noteDuration, kHarp.returnDuration, kHarp.steeredDuration},
               {kHarp.noteCooldown, kHarp.returnCooldown, kHarp.steeredCooldown},
               {}});
const ColorShemeRef kHarpColors =
    std::make_shared<ColorSheme>(ColorSheme{{kHarp.note, kHarp.returning, kHarp.steered}});
// Each ability fires entry 0 (its number is the harp's variant, 0).
const ParticleConteneurRef kNoteShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kRingShot}});
const ParticleConteneurRef kReturnShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kReturnShot}});
const ParticleConteneurRef kSteeredShots =
    std::make_shared<ParticleConteneur>(ParticleConteneur{{EffectPrefab::kSteeredShot}});

GameObject* BuildHarp(Scene& s) {
  const auto& k = kHarp;
  GameObject* root = WeaponKit::MakeRoot(s, {"Harp", k.mass, k.angularDrag});
  Transform* rt = root->transform();
  auto* rb = root->GetComponent<Rigidbody2D>();

  const float pillarY = k.pillarLength / 2;
  const float neckY = k.pillarLength - k.neckHeight / 2;
  const float boxY = k.pillarLength / 2;
  auto* pillar = root->AddComponent<BoxCollider2D>();
  pillar->SetSize({k.pillarWidth, k.pillarLength});
  pillar->SetOffset({0, pillarY});
  auto* box = root->AddComponent<BoxCollider2D>();
  box->SetSize({k.boxWidth, k.boxLength});
  box->SetOffset({k.boxX, boxY});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  WeaponKit::AddSprite(s, rt, "Pillar", Sprite::Box(k.pillarWidth, k.pillarLength), k.gold, k.order, {0, pillarY});
  WeaponKit::AddSprite(s, rt, "Neck", Sprite::Box(k.neckWidth, k.neckHeight), k.gold, k.order,
                       {k.neckWidth / 2, neckY});
  WeaponKit::AddSprite(s, rt, "SoundBox", Sprite::Box(k.boxWidth, k.boxLength), k.wood, k.order, {k.boxX, boxY});
  for (int i = 1; i <= 3; ++i) {
    const float x = k.boxX * static_cast<float>(i) / 4;
    WeaponKit::AddSprite(s, rt, "String", Sprite::Box(k.stringWidth, k.boxLength * 0.8f), k.strings, k.order + 1,
                         {x, boxY});
  }
  SpriteRenderer* gem = WeaponKit::AddSprite(s, rt, "Gem", Sprite::Circle(k.gemDiameter), k.note, k.order + 2,
                                             {k.boxX / 2, k.pillarLength * 0.2f});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  GameObject* spawn = s.CreateGameObject("SpawnPoint", rt);
  spawn->SetLayer(Layers::kNothing);
  spawn->transform()->SetLocalPosition(Vec3{k.neckWidth, neckY, 0});

  root->AddComponent<HarpAbilities>();
  Transform* muzzle = spawn->transform();
  auto* note = WeaponKit::AddPooledShot(
      root, rb, muzzle,
      {.shots = kNoteShots, .pool = k.notePool, .speed = k.noteSpeed, .clip = "harp_note", .volume = k.soundVolume});
  auto* back = WeaponKit::AddPooledShot(root, rb, muzzle,
                                        {.shots = kReturnShots, .pool = k.returnPool, .speed = k.returnSpeed,
                                         .clip = "harp_return", .volume = k.soundVolume});
  auto* steered = root->AddComponent<InstantReUsed>();
  steered->arme = root;
  steered->rb = rb;
  steered->SpawnPoint = muzzle;
  steered->ListPrefabEffect = kSteeredShots;
  steered->bullets.assign(static_cast<size_t>(k.steeredPool), {});
  steered->SpeedBullet = k.steeredSpeed;
  steered->shot = ClipLibrary::Get("harp_glide");
  steered->vol = k.soundVolume;
  steered->num = kAtMuzzle;
  steered->SetEnabled(false);
  if (!steered->PoolTemplateReady(0)) Log::Error("Harp: the steered note's pool is not ready");

  auto* cont = root->AddComponent<HarpCont>();
  cont->hj = hj;
  cont->holdAngle = k.holdAngle;
  cont->weapData = kHarpData;
  cont->colSch = kHarpColors;
  cont->Abilities = {note, back, steered};
  cont->sp = gem;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.handling;
  cont->TemplateComplete();
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Harp", &BuildHarp);

}  // namespace game
