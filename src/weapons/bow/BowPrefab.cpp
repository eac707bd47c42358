// The bow template: a stave welded to the holding hand, its string between the two tips, the
// ready indicator, the one shot ability with its arrows, the arrow and its hit mark.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "match/combat/AdaptCollision.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/DestroyInTime.h"
#include "weapons/bow/BowCont.h"
#include "weapons/bow/BowShot.h"
#include "weapons/bow/arrow.h"

namespace game {

namespace {

struct BowTuning {
  // Body (kg, 1/s). Light: the hand carries it.
  float mass = 0.25f;
  float angularDrag = 1.f;
  // Shape, local units: the stave runs along y just forward (+x) of the grip; only the grip
  // collides, so the arrows leave half a unit up clear of it.
  float staveWidth = 0.07f, staveHalf = 0.6f, staveBow = 0.18f;
  float gripWidth = 0.12f, gripLength = 0.3f;
  float stringWidth = 0.025f;
  float indicWidth = 0.05f, indicLength = 0.2f;
  float maniement = 400.f;
  float dash = 25.f;  // units/s of the holder's dashes and lifts
  // Hits of the bow itself.
  float damage = 0.04f;
  float chocWeapon = 5.f, chocHead = 2.f, chocLimb = 2.f, chocSmallLimb = 2.f;
  // The one shot: entry 0 serves the repeating fire and the release.
  int cooldown = 180;        // steps
  int activeDuration = 20;   // steps
  int pool = 6;
  float speed = 2.5f;        // impulse; 50 units/s on the arrow
  // Arrow.
  float arrowMass = 0.05f;
  float arrowLength = 0.5f, arrowWidth = 0.05f;
  float arrowGravity = 0.5f;
  float arrowDamage = 0.1f;
  float arrowChoc = 3.f;
  int arrowLife = 150;  // steps: an arrow that meets only untagged things still comes back
  // Hit mark.
  float markSize = 0.25f;
  int markLife = 15;  // steps
  // Look.
  int order = 6;
  Color wood{0.55f, 0.33f, 0.15f, 1};
  Color string{0.9f, 0.9f, 0.85f, 1};
  Color ready{0.5f, 1, 0.5f, 1};
  Color shaft{0.8f, 0.7f, 0.5f, 1};
  Color mark{1, 0.9f, 0.5f, 0.8f};
};
constexpr BowTuning kBow{};

const WeaponDataRef kBowData =
    std::make_shared<WeaponData>(WeaponData{{kBow.activeDuration}, {kBow.cooldown}, {kBow.ready}});
constexpr const char* kArrowPrefab = "BowArrow";
constexpr const char* kHitMarkPrefab = "BowArrowHit";
const ParticleConteneurRef kArrows = std::make_shared<ParticleConteneur>(ParticleConteneur{{kArrowPrefab}});

GameObject* BuildBow(Scene& s) {
  const auto& k = kBow;
  GameObject* root = WeaponKit::MakeRoot(s, {"Bow", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  Transform* t = root->transform();
  auto* grip = root->AddComponent<BoxCollider2D>();
  grip->SetSize({k.gripWidth, k.gripLength});
  auto* fj = root->AddComponent<FixedJoint2D>();

  SpriteRenderer* stave = WeaponKit::AddSprite(s, t, "Stave", Sprite::Box(k.staveWidth, 2 * k.staveHalf), k.wood,
                                               k.order, {k.staveBow, 0});
  SpriteRenderer* indic = WeaponKit::AddSprite(s, t, "Indicator", Sprite::Box(k.indicWidth, k.indicLength), k.ready,
                                               k.order + 1, {k.staveBow, 0});
  GameObject* string = s.CreateGameObject("String", t);
  string->tag = Tags::kWeapon;
  auto* line = string->AddComponent<LineRenderer>();
  line->SetWidth(k.stringWidth);
  line->startColor = line->endColor = k.string;
  line->sortingOrder = k.order + 1;
  GameObject* top = s.CreateGameObject("StringTop", t);
  top->transform()->SetLocalPosition(Vec3{0, k.staveHalf, 0});
  GameObject* bottom = s.CreateGameObject("StringBottom", t);
  bottom->transform()->SetLocalPosition(Vec3{0, -k.staveHalf, 0});

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* shots = root->AddComponent<BowShot>();
  shots->arme = root;
  shots->rb = rb;
  shots->ListPrefabEffect = kArrows;
  shots->bullets.assign(static_cast<size_t>(k.pool), {});
  shots->SpeedBullet = k.speed;
  shots->shot = ClipLibrary::Get("shot");
  shots->hitMarkPrefab = kHitMarkPrefab;
  shots->SetEnabled(false);
  assert(shots->PoolTemplateReady(0));

  auto* cont = root->AddComponent<BowCont>();
  cont->fj = fj;
  cont->weapData = kBowData;
  assert(!kBowData->Cooldown.empty() && !kBowData->ActiveDuration.empty() && !kBowData->col.empty());
  cont->FastShots = shots;
  cont->sp = stave;
  cont->spIndic = indic;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->ArcFil = line;
  cont->maniement = k.maniement;
  cont->AttachFil1 = top->transform();
  cont->AttachFil2 = bottom->transform();
  cont->dash = k.dash;
  shots->bow = cont;
  return root;
}

// An arrow, drawn along its x with the tip forward: hits the other sides' bodies and sticks in
// them on a hinge at the tip, which waits switched off until then.
GameObject* BuildArrow(Scene& s) {
  const auto& k = kBow;
  GameObject* go = s.CreateGameObject(kArrowPrefab);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeapon[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(k.arrowMass);
  rb->SetGravityScale(k.arrowGravity);
  rb->SetDrag(kArrow.restDrag);
  rb->SetBullet(true);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({k.arrowLength, k.arrowWidth});
  CollisionWeapon* hit = WeaponKit::AddHitDetector(
      go, rb,
      {.damage = k.arrowDamage, .chocWeapon = k.arrowChoc, .chocHead = k.arrowChoc, .chocLimb = k.arrowChoc,
       .chocSmallLimb = k.arrowChoc, .attackOnlyEnemy = true, .sounds = WeaponKit::BladeSounds()});
  // Written for team 0: every side but its own.
  hit->RedContact = hit->GreenContact = hit->PurpleContact = true;
  auto* pin = go->AddComponent<HingeJoint2D>();
  pin->SetAnchor({k.arrowLength / 2, 0});
  pin->SetEnabled(false);
  auto* a = go->AddComponent<arrow>();
  a->rb = rb;
  a->cl = box;
  a->joint = pin;
  a->scale = Vec3{1, 1, 1};
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.arrowLife;
  go->AddComponent<AdaptCollision>();
  WeaponKit::AddSprite(s, go->transform(), "Shaft", Sprite::Box(k.arrowLength, k.arrowWidth), k.shaft, k.order + 2);
  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go};
  eff->colWeap = {hit};
  go->SetActive(false);
  return go;
}

// Where an arrow vanishes: a short flash that switches itself off.
GameObject* BuildHitMark(Scene& s) {
  const auto& k = kBow;
  GameObject* go = s.CreateGameObject(kHitMarkPrefab);
  go->SetLayer(Layers::kNothing);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(k.markSize);
  sr->color = k.mark;
  sr->sortingOrder = k.order + 3;
  go->AddComponent<DestroyInTime>()->timeToDesactive = k.markLife;
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Bow", &BuildBow);
static const bool kRegArrow = eng::RegisterPrefab(kArrowPrefab, &BuildArrow);
static const bool kRegMark = eng::RegisterPrefab(kHitMarkPrefab, &BuildHitMark);

}  // namespace game
