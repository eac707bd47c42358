// The boxing gloves template: two gloves, each on its own body with its hinge to a hand, hit
// detector, flurry contact, armed-ability indicator and flow; the dash punch and the flurry;
// then the punch projectile.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"
#include "weapons/boxing_gloves/BoxingCont.h"
#include "weapons/boxing_gloves/BoxingDash.h"
#include "weapons/boxing_gloves/BoxingFlurry.h"

namespace game {

namespace {

constexpr const char* kPunchPrefab = "GlovePunch";

struct BoxingTuning {
  // Each glove (kg, 1/s); local units, the glove's centre is the pivot.
  float mass = 0.3f;
  float angularDrag = 1.f;
  float diameter = 0.45f;
  float cuffWidth = 0.3f, cuffLength = 0.15f;
  float indicDiameter = 0.12f;
  Vec2 handHold{0, -0.35f};  // on the hand: just past the wrist
  float hingeLimit = 30.f;   // degrees either way
  float speedMain = 20.f;    // units/s of the second hand per unit of stick, before the divisor
  // Hits of a glove.
  float damage = 0.1f;
  float chocWeapon = 10.f, chocHead = 7.f, chocLimb = 6.f, chocSmallLimb = 4.f;
  // Ability 0 the dash punch, 1 the flurry (steps).
  int dashCooldown = 160, dashDuration = 140;
  int flurryCooldown = 180, flurryDuration = 80;
  float speedDash = 25.f;  // units/s of glove 1 during the dash
  // Flurry.
  float flurryGlove = 60.f, flurryHand = 20.f;  // N per unit of aim
  int timeReverse = 8;                          // steps between swaps
  float speedAdv = 30.f;                        // N per unit of aim on the torso
  float autoKnockBack = 3.f;                    // units/s per unit of aim
  float upF = 2.f;                              // N
  // Punch projectile: the dash's 25 N·s gives it 50 units/s.
  float punchMass = 0.5f;
  int punchLife = 25;  // steps
  // Draw order and colours.
  int order = 6;
  Color glove{0.85f, 0.1f, 0.1f, 1};
  Color cuff{0.95f, 0.95f, 0.95f, 1};
  Color dashReady{0.2f, 0.8f, 1, 1};
  Color flurryReady{1, 0.55f, 0, 1};
  Color flux{1, 0.6f, 0.3f, 0.5f};
  Color punch{1, 0.35f, 0.2f, 0.9f};
};
constexpr BoxingTuning kBoxing{};
static_assert(kBoxing.dashDuration >= BoxingDashTuning::MinDuration(),
              "a shorter dash never moves the gloves or launches glove 1's punch");
static_assert(kBoxing.dashCooldown > kBoxing.dashDuration && kBoxing.flurryCooldown > kBoxing.flurryDuration,
              "an ability is over before the next one can fire");

const bool kClips = [] {
  using namespace eng::Synth;
  ClipLibrary::Register("glove_punch1", [] { return Notes({{160, 0.05f}}, 0.35f); });
  ClipLibrary::Register("glove_punch2", [] { return Notes({{130, 0.05f}}, 0.35f); });
  return true;
}();

const WeaponDataRef kBoxingData = std::make_shared<WeaponData>(
    WeaponData{{kBoxing.dashDuration, kBoxing.flurryDuration},
               {kBoxing.dashCooldown, kBoxing.flurryCooldown},
               {kBoxing.dashReady, kBoxing.flurryReady}});
const ParticleConteneurRef kPunches = std::make_shared<ParticleConteneur>(ParticleConteneur{{kPunchPrefab}});

struct GloveParts {
  Rigidbody2D* rb = nullptr;
  HingeJoint2D* hj = nullptr;
  CollisionWeapon* hit = nullptr;
  multiHitCol* flurryHit = nullptr;
  SpriteRenderer* indic = nullptr;
  GameObject* flux = nullptr;
  CircleCollider2D* shape = nullptr;
};

// One glove on `go`, which already carries the weapon tag, the team-0 weapon layer and a body.
GloveParts Glove(Scene& s, GameObject* go) {
  const auto& k = kBoxing;
  GloveParts p;
  Transform* t = go->transform();
  p.rb = go->GetComponent<Rigidbody2D>();
  p.shape = go->AddComponent<CircleCollider2D>();
  p.shape->SetRadius(k.diameter / 2);
  p.hj = WeaponKit::AddLimbHinge(go, {.connectedAnchor = k.handHold, .limit = k.hingeLimit});
  WeaponKit::AddSprite(s, t, "Glove", Sprite::Circle(k.diameter), k.glove, k.order);
  WeaponKit::AddSprite(s, t, "Cuff", Sprite::Box(k.cuffWidth, k.cuffLength), k.cuff, k.order + 1,
                       {0, k.diameter / 2});
  p.indic = WeaponKit::AddSprite(s, t, "Armed", Sprite::Circle(k.indicDiameter), k.dashReady, k.order + 2);
  p.flux = WeaponKit::AddSprite(s, t, "Flow", Sprite::Circle(k.diameter * 1.4f), k.flux, k.order - 1)->gameObject();
  p.flux->SetActive(false);
  p.hit = WeaponKit::AddHitDetector(
      go, p.rb,
      {.damage = k.damage, .chocWeapon = k.chocWeapon, .chocHead = k.chocHead, .chocLimb = k.chocLimb,
       .chocSmallLimb = k.chocSmallLimb, .sounds = WeaponKit::BladeSounds()});
  p.flurryHit = go->AddComponent<multiHitCol>();
  return p;
}

GameObject* BuildBoxingGloves(Scene& s) {
  const auto& k = kBoxing;
  // Glove 0 is the weapon's root; glove 1 starts under it and leaves it at set-up.
  GameObject* root = WeaponKit::MakeRoot(s, {"BoxingGloves", k.mass, k.angularDrag});
  const GloveParts g0 = Glove(s, root);
  const GloveParts g1 = Glove(s, WeaponKit::AddSecondPiece(s, root, "Glove2", k.mass, k.angularDrag));
  Physics2D::IgnoreCollision(g0.shape, g1.shape);

  auto* cont = root->AddComponent<BoxingCont>();
  auto* dash = root->AddComponent<BoxingDash>();
  dash->BoxGlove = cont;
  dash->dash = ClipLibrary::Get("whoosh");
  dash->ListPrefabEffect = kPunches;
  dash->speedDash = k.speedDash;
  dash->SetEnabled(false);

  auto* flurry = root->AddComponent<clawMuliAttack>();
  flurry->clawC = cont;
  flurry->punch1 = ClipLibrary::Get("glove_punch1");
  flurry->punch2 = ClipLibrary::Get("glove_punch2");
  flurry->DefaultSpeedDash = k.flurryGlove;
  flurry->DefaultSpeedBras = k.flurryHand;
  flurry->DefaulttimeReverse = k.timeReverse;
  flurry->speedAdv = k.speedAdv;
  flurry->autoKnockBack = k.autoKnockBack;
  flurry->upF = k.upF;
  flurry->SetEnabled(false);
  g0.flurryHit->clawAttack = g1.flurryHit->clawAttack = flurry;

  cont->weapData = kBoxingData;
  cont->hj = g0.hj;
  cont->hjGloves = {g0.hj, g1.hj};
  cont->rbgloves = {g0.rb, g1.rb};
  cont->colWeap = {g0.hit, g1.hit};
  cont->spIndic = {g0.indic, g1.indic};
  cont->Flux = {g0.flux, g1.flux};
  cont->speedMain = k.speedMain;
  cont->Abilities = {dash, flurry};
  if (!PrefabExists(kPunches->At(0))) Log::Error("BoxingGloves: no punch template");
  return root;
}

// A punch that flies on its own for its life, as the ring shot does.
GameObject* BuildPunch(Scene& s) {
  GameObject* go = VariantWithLife(s, EffectPrefab::kRingShot, kPunchPrefab, kBoxing.punchLife);
  if (!go) return nullptr;
  if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetMass(kBoxing.punchMass);
  if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = kBoxing.punch;
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("BoxingGloves", &BuildBoxingGloves);
static const bool kRegPunch = eng::RegisterPrefab(kPunchPrefab, &BuildPunch);

}  // namespace game
