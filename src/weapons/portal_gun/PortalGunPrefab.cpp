// The portal gun template: a body and barrel on one body hinged to the hand, its hit detector
// and ready indicator, the shot ability, two shots and their two linked portals. Shot i opens
// portal i where it stops, on its first contact.
#include <array>
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/DestroyOnHit.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/activeWhenDesactivate.h"
#include "weapons/portal_gun/Portal.h"
#include "weapons/portal_gun/PortalGunCont.h"
#include "weapons/portal_gun/PortalGunShot.h"
#include "weapons/portal_gun/PortalShotStop.h"

namespace game {

namespace {

struct PortalGunTuning {
  // Body (kg, 1/s).
  float mass = 0.6f;
  float angularDrag = 2.f;
  // Shape, local units: the grip at the origin, the barrel along +x.
  float bodyX = 0.2f, bodyLength = 0.7f, bodyHeight = 0.24f;
  float barrelX = 0.65f, barrelLength = 0.2f, barrelHeight = 0.14f;
  float muzzleX = 0.95f;  // clear of the gun's own collider
  float indicX = 0.1f, indicLength = 0.3f, indicHeight = 0.1f;
  float hingeLimit = 40.f;  // degrees the gun may give either way in the hand
  // Hits of the gun itself.
  float damage = 0.07f;
  float chocWeapon = 8.f, chocHead = 4.f, chocLimb = 4.f, chocSmallLimb = 3.f;
  // Power.
  int cooldown = 90;        // steps
  int activeDuration = 10;  // steps
  float SpeedBullet = 1.5f; // impulse per unit of aim: 30 units/s on the shot
  // Shots.
  float shotMass = 0.05f;
  float shotDiameter = 0.22f;
  float shotStopDelay = 0.f;  // s after its first contact
  float standOff = 1.8f;      // units the portal opens off the surface the shot met: a fighter
                              // centred there clears the surface
  // Portals.
  float portalDiameter = 1.2f;
  float zoneDiameter = 1.f;
  int portalLife = 500;  // steps
  // Draw order.
  int order = 6;
  Color body{0.85f, 0.87f, 0.9f, 1};
  Color barrel{0.25f, 0.25f, 0.28f, 1};
  Color ready{0.4f, 1, 1, 1};
  std::array<Color, 2> portalColors{Color{0.2f, 0.6f, 1, 0.85f}, Color{1, 0.55f, 0.1f, 0.85f}};
  Color closed{0.3f, 0.3f, 0.35f, 0.9f};
};
constexpr PortalGunTuning kPortalGun{};

const WeaponDataRef kPortalGunData = std::make_shared<WeaponData>(
    WeaponData{{kPortalGun.activeDuration}, {kPortalGun.cooldown}, {kPortalGun.ready}});

// A portal: a trigger on the default layer, which meets every side's bodies and loose parts,
// its closed look, and the damage zone on the side's ability layer (hurting the other sides).
Portal* BuildPortal(Scene& s, Transform* parent, int i) {
  const auto& k = kPortalGun;
  GameObject* go = s.CreateGameObject(i == 0 ? "Portal0" : "Portal1", parent);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Kinematic);
  rb->SetFreezeRotation(true);
  auto* trigger = go->AddComponent<CircleCollider2D>();
  trigger->SetRadius(k.portalDiameter / 2);
  trigger->SetTrigger(true);
  WeaponKit::AddSprite(s, go->transform(), "Ring", Sprite::Circle(k.portalDiameter), k.portalColors[static_cast<size_t>(i)],
                       k.order - 1);
  SpriteRenderer* closed =
      WeaponKit::AddSprite(s, go->transform(), "Closed", Sprite::Circle(k.portalDiameter * 0.8f), k.closed, k.order);
  // The sprites' objects carry the weapon tag; the portal's own layer stays the default one.
  GameObject* zoneGo = s.CreateGameObject("Zone", go->transform());
  zoneGo->SetLayer(Layers::kWeaponAbility[0]);
  auto* zc = zoneGo->AddComponent<CircleCollider2D>();
  zc->SetRadius(k.zoneDiameter / 2);
  zc->SetTrigger(true);
  auto* zone = AddOthersArea(zoneGo, 0);

  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {zoneGo};
  eff->colAera = {zone};
  auto* portal = go->AddComponent<Portal>();
  portal->timeToDesactive = k.portalLife;
  portal->PortalFermer = closed->gameObject();
  portal->DegatZone = zone;
  portal->PowerAbility1 = ClipLibrary::Get("zoom");
  portal->openSound = ClipLibrary::Get("bip2");
  go->SetActive(false);
  return portal;
}

Rigidbody2D* BuildShot(Scene& s, Transform* parent, int i, GameObject* portal, Collider2D* gunCollider) {
  const auto& k = kPortalGun;
  GameObject* go = s.CreateGameObject(i == 0 ? "PortalShot0" : "PortalShot1", parent);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(k.shotMass);
  rb->SetGravityScale(0);
  rb->SetBullet(true);
  auto* cc = go->AddComponent<CircleCollider2D>();
  cc->SetRadius(k.shotDiameter / 2);
  Physics2D::IgnoreCollision(cc, gunCollider);
  // No life of its own: a shot opens its portal only on something it meets, never in the
  // open air out of the arena; one that meets nothing is taken back at the next firing.
  go->AddComponent<DestroyOnHit>()->TimeDestroy = k.shotStopDelay;
  go->AddComponent<PortalShotStop>()->standOff = k.standOff;  // before the portal is opened
  auto* open = go->AddComponent<activeWhenDesactivate>();
  open->ObjectActivable = portal;
  open->RotAdapt = false;
  open->rot_0 = true;
  WeaponKit::AddSprite(s, go->transform(), "Look", Sprite::Circle(k.shotDiameter), k.portalColors[static_cast<size_t>(i)],
                       k.order + 2);
  go->AddComponent<Effect>()->GameObjlayer = {go};
  go->SetActive(false);
  return rb;
}

GameObject* BuildPortalGun(Scene& s) {
  const auto& k = kPortalGun;
  GameObject* root = WeaponKit::MakeRoot(s, {"PortalGun", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* box = root->AddComponent<BoxCollider2D>();
  box->SetSize({k.bodyLength, k.bodyHeight});
  box->SetOffset({k.bodyX, 0});
  auto* hj = WeaponKit::AddLimbHinge(root, {.limit = k.hingeLimit});

  Transform* t = root->transform();
  WeaponKit::AddSprite(s, t, "Body", Sprite::Box(k.bodyLength, k.bodyHeight), k.body, k.order, {k.bodyX, 0});
  WeaponKit::AddSprite(s, t, "Barrel", Sprite::Box(k.barrelLength, k.barrelHeight), k.barrel, k.order, {k.barrelX, 0});
  SpriteRenderer* indic = WeaponKit::AddSprite(s, t, "Indicator", Sprite::Box(k.indicLength, k.indicHeight), k.ready,
                                               k.order + 1, {k.indicX, 0});
  GameObject* muzzle = s.CreateGameObject("Muzzle", t);
  muzzle->transform()->SetLocalPosition(Vec3{k.muzzleX, 0, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  std::array<Portal*, 2> portals{BuildPortal(s, t, 0), BuildPortal(s, t, 1)};
  portals[0]->AutrePortal = portals[1]->gameObject();
  portals[1]->AutrePortal = portals[0]->gameObject();

  auto* shotAb = root->AddComponent<PortalGunShot>();
  shotAb->rb = rb;
  shotAb->SpawnPoint = muzzle->transform();
  shotAb->shot = ClipLibrary::Get("laser");
  shotAb->SpeedBullet = k.SpeedBullet;
  for (int i = 0; i < 2; ++i) {
    shotAb->bullets.push_back(BuildShot(s, t, i, portals[static_cast<size_t>(i)]->gameObject(), box));
    shotAb->Portals.push_back(portals[static_cast<size_t>(i)]->GetComponent<Effect>());
  }
  shotAb->SetEnabled(false);

  auto* cont = root->AddComponent<PortalGunCont>();
  cont->hj = hj;
  cont->weapData = kPortalGunData;
  assert(kPortalGunData->Cooldown.size() > 0 && kPortalGunData->ActiveDuration.size() > 0 &&
         kPortalGunData->col.size() > 0);
  cont->DashAttack = shotAb;
  cont->sp = indic;
  cont->colWeap = {hit};
  return root;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("PortalGun", &BuildPortalGun);

}  // namespace game
