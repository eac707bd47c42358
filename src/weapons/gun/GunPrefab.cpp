// The gun template: a body and a barrel on one body hinged freely to the hand, its hit detector,
// the ready indicator and reload sign, the automatic shot and the fan, and the bullet.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/COLOR_WEAPON.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/DestroyOnHit.h"
#include "weapons/gun/gunCont.h"
#include "weapons/gun/gunTrileShot.h"

namespace game {

namespace {

struct GunTuning {
  // Body (kg, 1/s).
  float mass = 0.6f;
  float angularDrag = 2.f;
  // Shape, local units, drawn for a stick pointing right (mirrored for the left). The stick
  // pulls the body's centre (the origin) past the hand, so the barrel (+x) points back through
  // the hand at what the shots fly to.
  float bodyX = 0.1f, bodyLength = 0.8f, bodyHeight = 0.22f;
  float barrelX = 0.62f, barrelLength = 0.24f, barrelHeight = 0.12f;  // also the muzzle
  float indicX = -0.1f, indicLength = 0.25f, indicHeight = 0.1f;
  float hingeX = 0.45f;  // the hand holds the front of the body
  float maniement = 500.f;  // stick push: force per unit of stick, per second of step
  // Hits of the gun itself.
  float damage = 0.08f;
  float chocWeapon = 8.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Automatic fire.
  int TimeRepeatShoot = 12;  // steps
  int autoPool = 5;
  float autoSpeed = 2.f;     // impulse; 40 units/s on the bullet
  float autoRecoil = 8.f;    // units/s of the recoil move
  // Fan.
  int cooldown = 120;       // steps
  int activeDuration = 10;  // steps
  int fanPool = 5;
  float fanSpeed = 2.f;     // impulse before the fan's factor
  float fanRecoil = 30.f;
  float angleDispers = 10.f;  // degrees
  // Reload sign.
  float reloadSize = 0.14f;
  Vec2 reloadPos{0.1f, 0.32f};
  int reloadShown = 50;  // steps
  // Bullet.
  float bulletMass = 0.05f;
  float bulletRadius = 0.07f;
  float bulletDamage = 0.09f;
  float bulletChoc = 3.f;
  int bulletLife = 50;            // steps
  float bulletVanishDelay = 0.02f;  // s after its first contact
  // Draw order.
  int order = 6;
  Color barrel{0.2f, 0.2f, 0.22f, 1};
};
constexpr GunTuning kGun{};

const ColorShemeRef kBodyColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0, 0.6f, 0.9f}, Color{0.95f, 0.65f, 0}, Color{0.2f, 0.8f, 0.2f}, Color{0.85f, 0.2f, 0.85f}}});
const ColorShemeRef kIndicColors = std::make_shared<ColorSheme>(ColorSheme{
    {Color{0.5f, 0.95f, 1}, Color{1, 0.95f, 0.45f}, Color{0.6f, 1, 0.6f}, Color{1, 0.6f, 1}}});
const WeaponDataRef kGunData = std::make_shared<WeaponData>(
    WeaponData{{kGun.activeDuration}, {kGun.cooldown}, {Color{0.5f, 0.95f, 1}}});
constexpr const char* kBulletPrefab = "GunBullet";
const ParticleConteneurRef kGunShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{kBulletPrefab}});

SpriteColTeam* TeamColour(GameObject* go, SpriteRenderer* sr, const ColorShemeRef& colors) {
  auto* c = go->AddComponent<SpriteColTeam>();
  c->colTeam = colors;
  c->sp = sr;
  return c;
}

GameObject* BuildGun(Scene& s) {
  const auto& k = kGun;
  GameObject* root = WeaponKit::MakeRoot(s, {"Gun", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* box = root->AddComponent<BoxCollider2D>();
  box->SetSize({k.bodyLength, k.bodyHeight});
  box->SetOffset({k.bodyX, 0});
  auto* hj = WeaponKit::AddLimbHinge(root, {.anchor = {k.hingeX, 0}, .useLimits = false});

  Transform* t = root->transform();
  SpriteRenderer* body = WeaponKit::AddSprite(s, t, "Body", Sprite::Box(k.bodyLength, k.bodyHeight),
                                              kBodyColors->Colors[0], k.order, {k.bodyX, 0});
  SpriteRenderer* barrel = WeaponKit::AddSprite(s, t, "Barrel", Sprite::Box(k.barrelLength, k.barrelHeight), k.barrel,
                                                k.order, {k.barrelX, 0});
  SpriteRenderer* indic = WeaponKit::AddSprite(s, t, "Indicator", Sprite::Box(k.indicLength, k.indicHeight),
                                               kIndicColors->Colors[0], k.order + 1, {k.indicX, 0});
  SpriteRenderer* reloadSign = WeaponKit::AddSprite(s, t, "Reload", Sprite::Circle(k.reloadSize),
                                                    kIndicColors->Colors[0], k.order + 1, k.reloadPos);
  GameObject* reload = reloadSign->gameObject();
  reload->AddComponent<DestroyInTime>()->timeToDesactive = k.reloadShown;
  reload->SetActive(false);

  auto* eff = root->AddComponent<Effect>();
  eff->colTeam = {TeamColour(reload, reloadSign, kIndicColors)};

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  InstanteProjectil* autoShot = WeaponKit::AddPooledShot(
      root, rb, barrel->transform(),
      {.shots = kGunShots, .pool = k.autoPool, .speed = k.autoSpeed, .recoil = k.autoRecoil, .volume = 0.5f});

  auto* fan = root->AddComponent<gunTrileShot>();
  fan->rb = rb;
  fan->sp = barrel;
  fan->ListPrefabEffect = kGunShots;
  fan->bullets.assign(static_cast<size_t>(k.fanPool), {});
  fan->SpeedBullet = k.fanSpeed;
  fan->recoil = k.fanRecoil;
  fan->angleDispers = k.angleDispers;
  fan->tripleShot = ClipLibrary::Get("shot");
  fan->SetEnabled(false);
  assert(fan->PoolTemplateReady(0));

  auto* cont = root->AddComponent<gunCont>();
  cont->hj = hj;
  cont->weapData = kGunData;
  assert(kGunData->Cooldown.size() > 0 && kGunData->ActiveDuration.size() > 0);
  cont->TripleShot = fan;
  cont->ConstantShot = autoShot;
  cont->sp = body;
  cont->sp2 = barrel;
  cont->spIndic = indic;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniement;
  cont->TimeRepeatShoot = k.TimeRepeatShoot;
  cont->Reload = reload;
  cont->colTeam = kBodyColors;
  cont->colTeamIndic = kIndicColors;
  cont->eff = eff;
  fan->gun = cont;
  return root;
}

// A fast round: hits the other sides' bodies, vanishes just after its first contact or at the
// end of its life, and goes on the ability layer when bullets are set to meet walls.
GameObject* BuildGunBullet(Scene& s) {
  const auto& k = kGun;
  const ShotParts shot = WeaponKit::MakeShot(s, {.name = kBulletPrefab,
                                                 .mass = k.bulletMass,
                                                 .radius = k.bulletRadius,
                                                 .damage = k.bulletDamage,
                                                 .choc = k.bulletChoc});
  GameObject* go = shot.go;
  CollisionWeapon* hit = shot.hit;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.bulletLife;
  go->AddComponent<DestroyOnHit>()->TimeDestroy = k.bulletVanishDelay;
  go->AddComponent<AdaptCollision>();
  SpriteRenderer* look = WeaponKit::AddSprite(s, go->transform(), "Round", Sprite::Capsule(k.bulletRadius * 2, k.bulletRadius * 4),
                                              kIndicColors->Colors[0], k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colWeap = {hit};
  eff->colTeam = {TeamColour(go, look, kIndicColors)};
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Gun", &BuildGun);
static const bool kRegBullet = eng::RegisterPrefab(kBulletPrefab, &BuildGunBullet);

}  // namespace game
