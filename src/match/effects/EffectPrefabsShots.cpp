// Shots and moving effects: ring of shots, teleport, scripted motions, return and steered shots.
#include "engine/audio/AudioClip.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/effects/Follow.h"
#include "match/effects/JoystickFollow.h"
#include "match/effects/moveObj.h"
#include "match/effects/projAutour.h"
#include "match/effects/teleport.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/EffectPrefabs.h"

namespace game {

namespace {

// Shared numbers of the shot templates. Lives are in physics steps and end up in DestroyInTime, so
// changing one moves the moment the object is hidden.
struct ShotPrefabTuning {
  // Ring of shots.
  int ringCount = 7;
  float ringShotDiameter = 0.3f;
  float ringShotMass = 0.2f;   // kg: the 400 impulse gives it its speed
  float ringShotDamage = 0.08f;
  int ringShotLife = 50;       // physics steps
  // Fire and laser shots: ring shots with their own colour and life; the laser is fast.
  int fireShotLife = 25;
  int laserShotLife = 30;
  Color fireColor{1, 0.45f, 0.1f, 1};
  Color laserColor{1, 0.15f, 0.2f, 1};
  // Teleport: exit velocity before its division, units/s.
  float teleportExitX = 0.f, teleportExitY = 10.f;
  // Scripted motions: speed change per step, limit (units/s, or deg/step for the orbit).
  float swingAcc = 1.5f, swingMax = 15.f;
  float orbitAcc = 1.f, orbitMax = 12.f;
  float stunAcc = -1.2f;       // negative: the shot speeds up along its up axis
  float moveShotDiameter = 0.5f;
  int moveShotLife = 60;
  int stunBurstLife = 10;
  // Return shot.
  float returnDiameter = 0.6f;
  float returnMass = 0.5f;
  int returnLife = 200;
  // Steered shot.
  float steeredDiameter = 0.35f;
  float steeredMass = 0.3f;
  float steeredAngleRot = 0.f;
  float steeredDamage = 0.06f;
  int steeredLife = 190;
  Color shotColor{1, 1, 1, 1};
  Color burstColor{1, 0, 1, 1};
  int sortingOrder = 6;
};
constexpr ShotPrefabTuning kT{};

// White by default, which leaves the choice of another colour to the caller or to a variant such
// as the fire shot.
SpriteRenderer* Look(GameObject* go, Sprite s, Color c = kT.shotColor) {
  return AddShapeSprite(go, std::move(s), c, kT.sortingOrder);
}

// AddEffectBody sets gravity to zero, so shots made with this do not fall by themselves.
Rigidbody2D* Body(GameObject* go, float mass, BodyType type = BodyType::Dynamic) {
  return AddEffectBody(go, mass, type);
}

CircleCollider2D* Circle(GameObject* go, float diameter, bool trigger) { return AddCircle(go, diameter, trigger); }

// The base of the fire and laser shots and of the ring's first shot. RemoveCollider keeps its
// default of false, so a trigger hit turns the collider off for the default pause of 30 steps. A
// shot that hits at step 5 can hit again from about step 36, before its life ends at 50.
GameObject* BuildRingShot(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kRingShot);
  go->SetLayer(Layers::kWeaponAbility[0]);
  Body(go, kT.ringShotMass);
  Circle(go, kT.ringShotDiameter, true);
  auto* area = AddOthersArea(go, kT.ringShotDamage);
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.ringShotLife;
  Look(go, Sprite::Circle(kT.ringShotDiameter));
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  go->SetActive(false);
  return go;
}

// Only name, life and colour change; size, mass and the damage of 0.08 come from the ring shot. A
// change to that template therefore reaches the fire and laser shots too. Null is passed on when
// the base is not registered.
GameObject* RingShotVariant(Scene& scene, const char* name, int life, Color c) {
  GameObject* go = VariantWithLife(scene, EffectPrefab::kRingShot, name, life);
  if (!go) return nullptr;
  if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = c;
  return go;
}

GameObject* BuildFireShot(Scene& scene) {
  return RingShotVariant(scene, EffectPrefab::kFireShot, kT.fireShotLife, kT.fireColor);
}

GameObject* BuildLaserShot(Scene& scene) {
  GameObject* go = RingShotVariant(scene, EffectPrefab::kLaserShot, kT.laserShotLife, kT.laserColor);
  if (go)
    if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetBullet(true);  // fast: checked for tunnelling
  return go;
}

// Prepares the ring with one real shot as a child. The Effect is added before projAutour is wired,
// because eff is read back from the object.
GameObject* BuildRingOfShots(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kRingOfShots);
  go->AddComponent<Effect>();
  auto* ring = go->AddComponent<projAutour>();
  ring->eff = go->GetComponent<Effect>();
  ring->explose = ClipLibrary::Get("explosion");
  GameObject* first = CallPrefabFactory(scene, EffectPrefab::kRingShot);
  first->transform()->SetParent(go->transform(), false);
  // Sizes the list before slot 0 is written, so ringCount must be at least 1. With seven slots,
  // the other six remain null when this function returns, and code that walks proj has to allow
  // for that.
  ring->proj.assign(static_cast<size_t>(kT.ringCount), nullptr);
  ring->proj[0] = first->GetComponent<Rigidbody2D>();
  go->SetActive(false);
  return go;
}

// The root holds the Effect and the teleport component, while the particles are on a child that is
// switched on separately. Both are returned off.
GameObject* BuildTeleport(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kTeleport);
  auto* eff = go->AddComponent<Effect>();
  auto* tp = go->AddComponent<teleport>();
  tp->data = eff;
  tp->xVeloce = kT.teleportExitX;
  tp->yVeloce = kT.teleportExitY;
  GameObject* burst = scene.CreateGameObject("TeleportBurst", go->transform());
  auto* ps = burst->AddComponent<ParticleSystem>();
  // Plays once per start: particles come out for 0.3 s, and one born at the very end lasts until
  // about 0.7 s.
  ps->loop = false;
  ps->duration = 0.3f;
  ps->startLifetime = 0.4f;
  ps->startColor = kT.burstColor;
  // Three times the stun burst's life, 10 * 3 = 30 steps, so tuning stunBurstLife changes this
  // burst as well.
  burst->AddComponent<DestroyInTime>()->timeToDesactive = kT.stunBurstLife * 3;
  burst->SetActive(false);
  tp->exp = ps;
  go->SetActive(false);
  return go;
}

// Common builder of the three scripted shots; type is the number moveObj receives to choose its
// motion: 0 for the swing, 1 for the orbit and 2 for the stun shot. No ColisionAera is added, so
// these shots have no damage area from here.
GameObject* MoveShot(Scene& scene, const char* name, int type, float acc, float maxNum) {
  GameObject* go = scene.CreateGameObject(name);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  auto* mv = go->AddComponent<moveObj>();
  mv->Type = type;
  mv->acc = acc;
  mv->MAXNUM = maxNum;
  mv->eff = eff;
  // Only type 1 gets a body, and mv->rb is left as it was for the others. A kinematic body is
  // moved by code and does not react to forces or collisions.
  if (type == 1) mv->rb = Body(go, 0.1f, BodyType::Kinematic);
  Circle(go, kT.moveShotDiameter, true);
  Look(go, Sprite::Circle(kT.moveShotDiameter));
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.moveShotLife;
  go->SetActive(false);
  return go;
}

// With acc as the change per step, 1.5 reaches the limit of 15 from rest in ten steps; the orbit's
// 1 reaches 12 in twelve.
GameObject* BuildSwingShot(Scene& scene) { return MoveShot(scene, EffectPrefab::kSwingShot, 0, kT.swingAcc, kT.swingMax); }
GameObject* BuildOrbitShot(Scene& scene) { return MoveShot(scene, EffectPrefab::kOrbitShot, 1, kT.orbitAcc, kT.orbitMax); }

GameObject* BuildStunShot(Scene& scene) {
  // The last argument is the limit, passed as 0 because the tuning has no maximum for this shot.
  GameObject* go = MoveShot(scene, EffectPrefab::kStunShot, 2, kT.stunAcc, 0);
  GameObject* burst = scene.CreateGameObject("StunBurst", go->transform());
  // Twice the shot's diameter, so 1 unit across. It starts hidden, and its own timer of 10 steps
  // hides it again after it is shown.
  Look(burst, Sprite::Circle(kT.moveShotDiameter * 2), kT.burstColor);
  burst->AddComponent<DestroyInTime>()->timeToDesactive = kT.stunBurstLife;
  burst->SetActive(false);
  go->GetComponent<moveObj>()->expl = burst;
  return go;
}

// One trigger circle serves both the area and the effector. Follow is added after them, since it
// is given pointers to the body, Effect, area, effector and collider of this same object.
GameObject* BuildReturnShot(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kReturnShot);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* rb = Body(go, kT.returnMass);
  auto* cc = Circle(go, kT.returnDiameter, true);
  // A contact still runs the full hit: zero damage is applied, and the pause starts as for any
  // other area.
  auto* area = AddOthersArea(go, 0);  // it pushes; it deals no damage
  auto* push = go->AddComponent<AreaEffector2D>();
  uint32_t others = 0;
  // Sets one bit per body layer of teams 1 to 3; a layer numbered 9 would add 1 << 9 = 512.
  // Starting at 1 leaves out team 0, the side the template is authored for.
  for (int t = 1; t < 4; ++t) others |= 1u << Layers::kBody[static_cast<size_t>(t)];
  push->SetColliderMask(others);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  eff->areaEff = {push};
  auto* f = go->AddComponent<Follow>();
  f->rb = rb;
  f->eff = eff;
  f->ca = area;
  f->ae = push;
  f->cc = cc;
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.returnLife;
  Look(go, Sprite::Box(kT.returnDiameter, kT.returnDiameter * 0.4f));
  go->SetActive(false);
  return go;
}

// The one shot here with a solid circle. Its hits arrive through OnCollisionEnter2D, which leaves
// the collider on, so the shot remains solid during the pause and only time blocks further damage.
GameObject* BuildSteeredShot(Scene& scene) {
  GameObject* go = scene.CreateGameObject(EffectPrefab::kSteeredShot);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* rb = Body(go, kT.steeredMass);
  Circle(go, kT.steeredDiameter, false);
  // On a head with a multiplier of 1 this gives 0.06 * 0.83, about 0.05 per hit.
  auto* area = AddOthersArea(go, kT.steeredDamage);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colAera = {area};
  auto* jf = go->AddComponent<JoystickFollow>();
  jf->rb = rb;
  jf->angleRot = kT.steeredAngleRot;
  // The capsule is drawn 0.7 by 0.35 while the collider is a circle 0.35 across, so the ends of
  // the picture reach beyond what collides. JoystickFollow keeps the renderer, so the sprite has
  // to be made here.
  jf->sprite = Look(go, Sprite::Capsule(kT.steeredDiameter * 2, kT.steeredDiameter));
  jf->effData = eff;
  go->AddComponent<DestroyInTime>()->timeToDesactive = kT.steeredLife;
  go->SetActive(false);
  return go;
}

}  // namespace

// Each line ties a template name to its builder while statics are set up. The variants and the
// ring find the ring shot by name when they are built, so these lines may stand in any order, but
// that name has to be registered by then.
static const bool kRegRingShot = eng::RegisterPrefab(EffectPrefab::kRingShot, &BuildRingShot);
static const bool kRegFireShot = eng::RegisterPrefab(EffectPrefab::kFireShot, &BuildFireShot);
static const bool kRegLaserShot = eng::RegisterPrefab(EffectPrefab::kLaserShot, &BuildLaserShot);
static const bool kRegRing = eng::RegisterPrefab(EffectPrefab::kRingOfShots, &BuildRingOfShots);
static const bool kRegTeleport = eng::RegisterPrefab(EffectPrefab::kTeleport, &BuildTeleport);
static const bool kRegSwing = eng::RegisterPrefab(EffectPrefab::kSwingShot, &BuildSwingShot);
static const bool kRegOrbit = eng::RegisterPrefab(EffectPrefab::kOrbitShot, &BuildOrbitShot);
static const bool kRegStun = eng::RegisterPrefab(EffectPrefab::kStunShot, &BuildStunShot);
static const bool kRegReturn = eng::RegisterPrefab(EffectPrefab::kReturnShot, &BuildReturnShot);
static const bool kRegSteered = eng::RegisterPrefab(EffectPrefab::kSteeredShot, &BuildSteeredShot);

}  // namespace game
