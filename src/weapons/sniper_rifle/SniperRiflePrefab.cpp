// The sniper rifle template: a long body hinged to both hands, the barrel that shows readiness,
// the aim line from the muzzle, its hit detector and shot, and the bullet with its explosion.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "weapons/sniper_rifle/BullSn.h"
#include "weapons/sniper_rifle/ShootSniper.h"
#include "weapons/sniper_rifle/SniperCont.h"

namespace game {

namespace {

struct SniperTuning {
  // Body (kg, 1/s).
  float mass = 0.8f;
  float angularDrag = 2.f;
  // Shape, local units, drawn for a stick pointing right (mirrored for the left). The stick
  // pulls the centre past the hands, so the muzzle (+x) points through them at the target.
  float length = 1.4f, height = 0.16f;
  float stockX = -0.3f, stockLength = 0.8f, stockHeight = 0.2f;
  float barrelX = 0.4f, barrelLength = 0.6f, barrelHeight = 0.1f;
  float muzzleX = 0.85f;  // clear of the body, where the bullets start and the aim line begins
  float hinge1X = 0.45f, hinge2X = 0.1f;
  float maniment = 600.f;  // stick push: force per unit of stick, per second of step
  // Hits of the rifle itself.
  float damage = 0.06f;
  float chocWeapon = 8.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Shot.
  int cooldown = 150;      // steps
  int activeDuration = 10;  // steps
  int pool = 3;
  float speedBullet = 2.f;  // impulse; 40 units/s on the bullet
  // Aim line.
  float lineLength = 6.f, lineWidth = 0.03f;
  // Bullet.
  float bulletMass = 0.05f;
  float bulletRadius = 0.06f;
  float bulletDamage = 0.4f;
  float bulletChoc = 2.f;
  int bulletLife = 60;  // steps
  // Explosion.
  float blastDiameter = 1.4f;
  int blastLife = 15;  // steps
  int sparks = 14;
  // Draw order and colours.
  int order = 6;
  Color stock{0.25f, 0.22f, 0.2f, 1};
  Color ready{0.95f, 0.25f, 0.2f, 1};
  Color line{1, 0.2f, 0.2f, 0.35f};
  Color bullet{1, 0.9f, 0.5f, 1};
  Color headSparks{1, 0.15f, 0.15f, 1};
  Color flash{1, 0.85f, 0.4f, 0.5f};
};
constexpr SniperTuning kSniper{};

const WeaponDataRef kSniperData =
    std::make_shared<WeaponData>(WeaponData{{kSniper.activeDuration}, {kSniper.cooldown}, {kSniper.ready}});
constexpr const char* kBulletPrefab = "SniperBullet";
const ParticleConteneurRef kSniperShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{kBulletPrefab}});

GameObject* BuildSniperRifle(Scene& s) {
  const auto& k = kSniper;
  GameObject* root = WeaponKit::MakeRoot(s, {"SniperRifle", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* box = root->AddComponent<BoxCollider2D>();
  box->SetSize({k.length, k.height});
  auto* hj1 = WeaponKit::AddLimbHinge(root, {.anchor = {k.hinge1X, 0}, .useLimits = false});
  auto* hj2 = WeaponKit::AddLimbHinge(root, {.anchor = {k.hinge2X, 0}, .useLimits = false});

  Transform* t = root->transform();
  SpriteRenderer* stock = WeaponKit::AddSprite(s, t, "Stock", Sprite::Box(k.stockLength, k.stockHeight), k.stock,
                                               k.order, {k.stockX, 0});
  SpriteRenderer* barrel = WeaponKit::AddSprite(s, t, "Barrel", Sprite::Box(k.barrelLength, k.barrelHeight),
                                                k.ready, k.order, {k.barrelX, 0});
  // The aim line runs from the muzzle along its own -x, the way the bullet goes.
  GameObject* viseur = s.CreateGameObject("AimLine", t);
  viseur->tag = Tags::kWeapon;
  viseur->SetLayer(Layers::kWeapon[0]);
  viseur->transform()->SetLocalPosition(Vec3{k.muzzleX, 0, 0});
  WeaponKit::AddSprite(s, viseur->transform(), "Line", Sprite::Box(k.lineLength, k.lineWidth), k.line, k.order - 1,
                       {-k.lineLength / 2, 0});
  viseur->SetActive(false);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* shot = root->AddComponent<ShootSniper>();
  shot->arme = root;
  shot->rb = rb;
  shot->SpawnPoint = viseur->transform();  // mirrored with the aim line
  shot->ListPrefabEffect = kSniperShots;
  shot->bullets.assign(static_cast<size_t>(k.pool), {});
  shot->SpeedBullet = k.speedBullet;
  shot->shot = ClipLibrary::Get("shot");
  shot->SetEnabled(false);
  assert(shot->PoolTemplateReady(0));

  auto* cont = root->AddComponent<SniperCont>();
  cont->hj1 = hj1;
  cont->hj2 = hj2;
  cont->weapData = kSniperData;
  assert(!kSniperData->Cooldown.empty() && !kSniperData->ActiveDuration.empty() && !kSniperData->col.empty());
  cont->Abilities = {shot};
  cont->sp = barrel;
  cont->spSniper = stock;
  cont->viseur = viseur;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniment;
  cont->recharge = ClipLibrary::Get("click2");
  shot->sniper = cont;
  return root;
}

// Where a bullet ends: sparks and a short push on the other sides, hidden by itself.
GameObject* AddExplosion(Scene& s, Transform* bullet, ParticleSystem*& sparks, PointEffector2D*& push) {
  const auto& k = kSniper;
  GameObject* go = s.CreateGameObject("BulletBlast", bullet);
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* area = go->AddComponent<CircleCollider2D>();
  area->SetRadius(k.blastDiameter / 2);
  area->SetTrigger(true);
  push = go->AddComponent<PointEffector2D>();
  push->SetColliderMask(Layers::OtherSidesMask());
  sparks = go->AddComponent<ParticleSystem>();
  sparks->loop = false;
  sparks->duration = k.blastLife * 0.02f;
  sparks->rateOverTime = 0;
  sparks->burstCount = k.sparks;
  sparks->startLifetime = 0.3f;
  sparks->startSpeed = 5.f;
  sparks->startSize = 0.1f;
  sparks->sortingOrder = k.order + 3;
  GameObject* flash = s.CreateGameObject("Flash", go->transform());
  auto* fl = flash->AddComponent<SpriteRenderer>();
  fl->sprite = Sprite::Circle(k.blastDiameter * 0.5f);
  fl->color = k.flash;
  fl->sortingOrder = k.order + 2;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.blastLife;
  go->SetActive(false);
  return go;
}

// A fast straight round that bounces off what it grazes; written for team 0.
GameObject* BuildSniperBullet(Scene& s) {
  const auto& k = kSniper;
  const ShotParts shot = WeaponKit::MakeShot(s, {.name = kBulletPrefab,
                                                 .mass = k.bulletMass,
                                                 .radius = k.bulletRadius,
                                                 .damage = k.bulletDamage,
                                                 .choc = k.bulletChoc});
  GameObject* go = shot.go;
  Rigidbody2D* rb = shot.rb;
  CollisionWeapon* hit = shot.hit;
  shot.collider->SetBounciness(1);
  shot.collider->SetFriction(0);
  ParticleSystem* sparks = nullptr;
  PointEffector2D* push = nullptr;
  GameObject* blast = AddExplosion(s, go->transform(), sparks, push);
  auto* b = go->AddComponent<BullSn>();
  b->Explose = blast;
  b->rb = rb;
  b->ls = sparks;
  b->peExpl = push;
  b->colEx = k.headSparks;
  b->s = ClipLibrary::Get("zoom");
  b->h = ClipLibrary::Get("hit3");
  b->c = ClipLibrary::Get("hit");
  b->e = ClipLibrary::Get("explosion");
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.bulletLife;
  go->AddComponent<AdaptCollision>();
  WeaponKit::AddSprite(s, go->transform(), "Round", Sprite::Capsule(k.bulletRadius * 2, k.bulletRadius * 5), k.bullet,
                       k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go, blast};
  eff->colWeap = {hit};
  eff->PointEff = {push};
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("SniperRifle", &BuildSniperRifle);
static const bool kRegBullet = eng::RegisterPrefab(kBulletPrefab, &BuildSniperBullet);

}  // namespace game
