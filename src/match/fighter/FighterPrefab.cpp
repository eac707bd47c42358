#include "match/fighter/FighterPrefab.h"

#include "match/common/LayerMatrix.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/BouclierAbility.h"
#include "match/health/CharHP.h"
#include "match/health/TournateState.h"
#include "match/fighter/TraverseCol.h"
#include "match/health/barre.h"
#include "match/health/congelation.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/FighterMarkers.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerAbility.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/Regroup.h"
#include "match/bots/BotAi.h"
#include "match/controls/humCont.h"
#include "match/fighter/securl.h"

namespace game {

/// Every tuning number of the fighter. Lengths are bone lengths (joint to joint), in world
/// units; a capsule reaches half its width past each joint.
struct FighterTuning {
  // Shape, units.
  float headRadius = 0.32f;
  float neckGap = 0.03f;
  float torsoWidth = 0.34f;
  float chestBone = 0.75f;
  float pelvisBone = 0.6f;
  float shoulderDrop = 0.12f;   // shoulder below the top of the chest
  float armWidth = 0.2f;
  float upperArmBone = 0.55f;
  float handBone = 0.5f;
  float legWidth = 0.24f;
  float thighBone = 0.85f;
  float shinBone = 0.85f;
  float hipCapDiameter = 0.34f;
  float outline = 0.06f;        // outline margin around each part
  float shoulderCap = 4.f;      // shoulder outline diameter, in outline margins past the arm
  // Masses, kg.
  float headMass = 2.f;
  float chestMass = 5.f;
  float pelvisMass = 4.f;
  float upperArmMass = 1.f;
  float handMass = 0.2f;
  float thighMass = 1.5f;
  float shinMass = 1.5f;
  // Hinge limits at rest, degrees.
  float neckLimit = 30.f;
  float elbowMin = -150.f, elbowMax = 0.f;
  // Surfaces.
  float footFriction = 0.9f;
  float bodyFriction = 0.4f;
  // Control.
  float speed = 20.f;            // units/s of the stick-driven hand
  float legRevSpeed = 400.f;     // deg/s of the leg swing
  float puissanceJump = 0.f;     // units/s added to the feet's ground push
  float balanceRevSpeed = 50.f;  // deg/s, first step only
  // Energy shield.
  float shieldBaseScale = 0.5f;  // scale of the unit bubble when it rises
  float shieldGrow = 0.25f;      // scale per step
  float shieldSizeMax = 6.f;
  int shieldLife = 140;          // steps
  // Impact burst of the fighter's weapon hits: a flash of sparks and a short radial push.
  int burstLife = 6;             // steps it stays up after each hit
  float burstPushRadius = 1.1f;  // units
  float burstPushForce = 160.f;  // N on each opposing body inside, per step
  int burstSparks = 14;
  float burstSparkLife = 0.12f;  // s
  float burstSparkSpeed = 10.f;  // units/s
  float burstSparkSize = 0.14f;  // units
  // Health bar above the head: a strip of the bar's own width, scaled down.
  float healthBarRise = 1.55f;   // units above the chest's centre
  float healthBarScale = 0.25f;
  float healthStripWidth = 4.92f;  // the bar's geometry: its strip shrinks towards its right end
  float healthStripHeight = 0.7f;
  float healthBackMargin = 0.3f; // of the bar's dark back, around the strip
  // Charge bar, units below the pelvis.
  float barDrop = 1.9f;
  float barLength = 0.6f;
  float barThickness = 0.35f;    // before the bar's 0.27 y scale
  // Colours; the painters give the body its place's colours.
  Color bodyColor{0.1f, 0.1f, 0.1f, 1};
  Color outlineColor{0, 0, 0, 1};
  Color shieldColor{0.5f, 0.85f, 1, 0.35f};
  Color healthColor{0.2f, 0.9f, 0.3f, 1};
  Color healthBackColor{0, 0, 0, 0.6f};
  // Draw order.
  int bodyOrder = 10;
  int outlineOrder = 5;
};
inline constexpr FighterTuning kFighter{};

namespace {

constexpr int kOutlineCount = 12;  // 0..10 painted after body sprites, 11 the head's

struct PartDef {
  const char* name;
  const char* tag;
  Vec2 centre;     // relative to the fighter's root (feet on y = 0)
  float width;     // capsule width, or the head's diameter
  float bone;      // 0 for the round head
  float mass;
  int sprite;      // body sprite index
  int outline;     // outline index
};

struct Builder {
  Scene& scene;
  Transform* root;
  FighterSprites* sprites;

  Rigidbody2D* Part(const PartDef& d) {
    GameObject* go = scene.CreateGameObject(d.name, root);
    go->tag = d.tag;
    go->SetLayer(Layers::kBody[0]);
    go->transform()->SetLocalPosition(Vec3{d.centre.x, d.centre.y, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(d.mass);
    const bool round = d.bone <= 0;
    const float length = round ? d.width : d.bone + d.width;
    if (round) {
      go->AddComponent<CircleCollider2D>()->SetRadius(d.width * 0.5f);
    } else {
      auto* col = go->AddComponent<CapsuleCollider2D>();
      col->SetSize({d.width, length});
    }
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = round ? Sprite::Circle(d.width) : Sprite::Capsule(d.width, length);
    sr->color = kFighter.bodyColor;
    sr->sortingOrder = kFighter.bodyOrder;
    sprites->body[static_cast<size_t>(d.sprite)] = sr;
    go->AddComponent<memb>()->num = d.sprite;
    const float m = 2 * kFighter.outline;
    Outline(go->transform(), round ? Sprite::Circle(d.width + m) : Sprite::Capsule(d.width + m, length + m),
            d.outline);
    return rb;
  }

  void Outline(Transform* parent, Sprite shape, int index, Vec2 at = {}) {
    GameObject* go = scene.CreateGameObject("Outline", parent);
    go->transform()->SetLocalPosition(Vec3{at.x, at.y, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = shape;
    sr->color = kFighter.outlineColor;
    sr->sortingOrder = kFighter.outlineOrder;
    go->AddComponent<Articulation>();
    sprites->outline[static_cast<size_t>(index)] = sr;
  }
};

// Joins `own` to `to` at the world point `at` (relative to the root).
HingeJoint2D* Hinge(Rigidbody2D* own, Rigidbody2D* to, Vec2 at, bool limited, float lo, float hi) {
  auto* j = own->gameObject()->AddComponent<HingeJoint2D>();
  j->SetAnchor(at - own->transform()->localPosition().xy());
  j->SetConnectedBody(to);
  if (limited) {
    j->SetUseLimits(true);
    j->SetLimits({lo, hi});
  }
  return j;
}

}  // namespace

namespace {

// What the building steps share: the fighter's objects, made in this order.
struct FighterBuild {
  Scene& scene;
  GameObject* fighter;
  Transform* root;
  FighterSprites* sprites;
  Rigidbody2D *pelvis = nullptr, *chest = nullptr, *head = nullptr, *arm1 = nullptr, *hand1 = nullptr,
              *arm2 = nullptr, *hand2 = nullptr, *thigh1 = nullptr, *shin1 = nullptr, *thigh2 = nullptr,
              *shin2 = nullptr;
  HingeJoint2D *corp = nullptr, *hip1 = nullptr, *hip2 = nullptr;
  Equilibre *eqChest = nullptr, *eqPelvis = nullptr;
  PlayerDirection* player = nullptr;
  Jambe *leg1 = nullptr, *leg2 = nullptr;
  Pied *foot1 = nullptr, *foot2 = nullptr;
  GameObject* shield = nullptr;
  GameObject* bar = nullptr;
  SpriteRenderer* barSprite = nullptr;
  CharHP* hp = nullptr;
};

// Joint heights, feet on y = 0.
struct FighterHeights {
  float foot, knee, hip, waist, neck, shoulder, elbow, wrist, headY;
};
FighterHeights Heights() {
  const auto& k = kFighter;
  FighterHeights h{};
  h.foot = k.legWidth * 0.5f;
  h.knee = h.foot + k.shinBone;
  h.hip = h.knee + k.thighBone;
  h.waist = h.hip + k.pelvisBone;
  h.neck = h.waist + k.chestBone;
  h.shoulder = h.neck - k.shoulderDrop;
  h.elbow = h.shoulder - k.upperArmBone;
  h.wrist = h.elbow - k.handBone;
  h.headY = h.neck + k.neckGap + k.headRadius;
  return h;
}

// The eleven parts with their pictures and friction, the hip cap and the shoulder outline.
void BuildParts(FighterBuild& f, const FighterHeights& h) {
  const auto& k = kFighter;
  Builder b{f.scene, f.root, f.sprites};
  using namespace FighterSprite;
  f.pelvis = b.Part({"Pelvis", Tags::kLimb, {0, (h.hip + h.waist) / 2}, k.torsoWidth, k.pelvisBone, k.pelvisMass,
                     kPelvis, 1});
  f.chest = b.Part({"Chest", Tags::kLimb, {0, (h.waist + h.neck) / 2}, k.torsoWidth, k.chestBone, k.chestMass,
                    kChest, 0});
  f.head = b.Part({"Head", Tags::kHead, {0, h.headY}, k.headRadius * 2, 0, k.headMass, kHead, 11});
  f.arm1 = b.Part({"Arm1", Tags::kLimb, {0, (h.shoulder + h.elbow) / 2}, k.armWidth, k.upperArmBone,
                   k.upperArmMass, kArm1, 6});
  f.hand1 = b.Part({"Hand1", Tags::kSmallLimb, {0, (h.elbow + h.wrist) / 2}, k.armWidth, k.handBone, k.handMass,
                    kHand1, 7});
  f.arm2 = b.Part({"Arm2", Tags::kLimb, {0, (h.shoulder + h.elbow) / 2}, k.armWidth, k.upperArmBone,
                   k.upperArmMass, kArm2, 8});
  f.hand2 = b.Part({"Hand2", Tags::kSmallLimb, {0, (h.elbow + h.wrist) / 2}, k.armWidth, k.handBone, k.handMass,
                    kHand2, 9});
  f.thigh1 = b.Part({"Thigh1", Tags::kLimb, {0, (h.knee + h.hip) / 2}, k.legWidth, k.thighBone, k.thighMass,
                     kThigh1, 2});
  f.shin1 = b.Part({"Shin1", Tags::kSmallLimb, {0, (h.foot + h.knee) / 2}, k.legWidth, k.shinBone, k.shinMass,
                    kShin1, 3});
  f.thigh2 = b.Part({"Thigh2", Tags::kLimb, {0, (h.knee + h.hip) / 2}, k.legWidth, k.thighBone, k.thighMass,
                     kThigh2, 4});
  f.shin2 = b.Part({"Shin2", Tags::kSmallLimb, {0, (h.foot + h.knee) / 2}, k.legWidth, k.shinBone, k.shinMass,
                    kShin2, 5});
  for (Rigidbody2D* r : {f.pelvis, f.chest, f.head, f.arm1, f.hand1, f.arm2, f.hand2, f.thigh1, f.thigh2})
    for (Collider2D* c : r->gameObject()->GetComponents<Collider2D>()) c->SetFriction(k.bodyFriction);
  for (Rigidbody2D* r : {f.shin1, f.shin2})
    for (Collider2D* c : r->gameObject()->GetComponents<Collider2D>()) c->SetFriction(k.footFriction);

  // The hip cap joins the thighs on the pelvis; the shoulder outline rounds the first arm.
  GameObject* cap = f.scene.CreateGameObject("HipCap", f.pelvis->transform());
  cap->transform()->SetLocalPosition(Vec3{0, h.hip - (h.hip + h.waist) / 2, 0});
  auto* sr = cap->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(k.hipCapDiameter);
  sr->color = kFighter.bodyColor;
  sr->sortingOrder = k.bodyOrder + 1;
  f.sprites->body[kHip] = sr;
  b.Outline(f.arm1->transform(), Sprite::Circle(k.armWidth + k.shoulderCap * k.outline), 10,
            {0, k.upperArmBone * 0.5f});
}

void JoinParts(FighterBuild& f, const FighterHeights& h) {
  const auto& k = kFighter;
  const auto& pd = kPlayerDirection;
  f.corp = Hinge(f.chest, f.pelvis, {0, h.waist}, true, -pd.torsoLimitStanding, pd.torsoLimitStanding);
  Hinge(f.head, f.chest, {0, h.neck}, true, -k.neckLimit, k.neckLimit);
  Hinge(f.arm1, f.chest, {0, h.shoulder}, false, 0, 0);
  Hinge(f.arm2, f.chest, {0, h.shoulder}, false, 0, 0);
  Hinge(f.hand1, f.arm1, {0, h.elbow}, true, k.elbowMin, k.elbowMax);
  Hinge(f.hand2, f.arm2, {0, h.elbow}, true, k.elbowMin, k.elbowMax);
  f.hip1 = Hinge(f.thigh1, f.pelvis, {0, h.hip}, true, -pd.hipLimitStanding, pd.hipLimitStanding);
  f.hip2 = Hinge(f.thigh2, f.pelvis, {0, h.hip}, true, -pd.hipLimitStanding, pd.hipLimitStanding);
  const auto& kj = kJambe;
  Hinge(f.shin1, f.thigh1, {0, h.knee}, true, -kj.kneeRest, 0);
  Hinge(f.shin2, f.thigh2, {0, h.knee}, true, 0, kj.kneeRest);
}

// Balance, the fighter's record, legs, feet, rescue and recall, and the two controls.
void AddMoves(FighterBuild& f) {
  const auto& k = kFighter;
  f.eqChest = f.chest->gameObject()->AddComponent<Equilibre>();
  f.eqPelvis = f.pelvis->gameObject()->AddComponent<Equilibre>();
  for (Equilibre* e : {f.eqChest, f.eqPelvis}) e->revSpeed = k.balanceRevSpeed;

  PlayerDirection* player = f.player = f.fighter->AddComponent<PlayerDirection>();

  // Legs in opposite phases.
  f.leg1 = f.thigh1->gameObject()->AddComponent<Jambe>();
  f.leg2 = f.thigh2->gameObject()->AddComponent<Jambe>();
  f.leg1->jambe2 = f.thigh2->gameObject();
  f.leg2->jambe2 = f.thigh1->gameObject();
  f.leg1->pied = f.shin1->gameObject();
  f.leg2->pied = f.shin2->gameObject();
  f.leg1->state = 1;
  f.leg2->state = 2;
  for (Jambe* l : {f.leg1, f.leg2}) {
    l->BrasMove = player;
    l->revSpeed = k.legRevSpeed;
  }
  f.leg1->rb = f.thigh1;
  f.leg2->rb = f.thigh2;

  f.foot1 = f.shin1->gameObject()->AddComponent<Pied>();
  f.foot2 = f.shin2->gameObject()->AddComponent<Pied>();
  for (Pied* p : {f.foot1, f.foot2}) {
    p->rg = f.pelvis;
    p->puissanceJump = k.puissanceJump;
    p->DirectionJoueur = player;
  }

  for (Rigidbody2D* r : {f.chest, f.head}) {
    auto* s = r->gameObject()->AddComponent<securl>();
    s->player = f.fighter;
    s->playdir = player;
  }
  auto* regroup = f.chest->gameObject()->AddComponent<Regroup>();
  regroup->corps = f.chest;
  regroup->dirAttir = f.root;  // back towards where it was placed, unless the scene names a point

  player->speed = k.speed;
  player->rb = f.hand1;
  player->RelativeCorpsPoint = f.chest;
  player->pieds = {f.foot1, f.foot2};
  player->jambes = {f.leg1, f.leg2};
  player->corps = {f.eqChest, f.eqPelvis};
  player->tete = f.head;
  player->corpsR = f.chest;
  player->PiedsR = {f.shin1, f.shin2};
  player->mainsR = {f.hand1, f.hand2};
  player->BrasR = {f.arm1, f.arm2};
  player->JambesR = {f.thigh1, f.thigh2};
  player->rb2 = f.chest;
  player->corp = f.corp;
  player->jambesJ1 = f.hip1;
  player->jambesJ2 = f.hip2;
  player->AvanceCorps = f.pelvis;
  f.fighter->AddComponent<Human>();
  auto* person = f.fighter->AddComponent<humCont>();
  person->playDir = player;
  person->SetEnabled(false);  // the fighter set-up enables the person or the bot control
  auto* bot = f.fighter->AddComponent<BotAi>();
  bot->playDirOwn = player;
  bot->SetEnabled(false);
}

// Energy-shield bubble: a unit circle scaled up, left where it rose.
void BuildShield(FighterBuild& f) {
  const auto& k = kFighter;
  GameObject* shield = f.shield = f.scene.CreateGameObject("Shield", f.root);
  shield->SetLayer(Layers::kWeapon[0]);
  shield->transform()->SetLocalScale(Vec3{k.shieldBaseScale, k.shieldBaseScale, k.shieldBaseScale});
  shield->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // a unit bubble
  auto* sr = shield->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(1);
  sr->color = k.shieldColor;
  sr->sortingOrder = k.bodyOrder + 5;
  auto* des = shield->AddComponent<DestroyInTime>();
  des->timeToDesactive = k.shieldLife;
  auto* bubble = shield->AddComponent<BouclierAbility>();
  bubble->growFactor = k.shieldGrow;
  bubble->sizeMax = k.shieldSizeMax;
  shield->SetActive(false);
}

// The weapon hits' burst, shared by all the fighter's hit detectors. Its push is written for
// team 0, aimed at every other team: the detectors re-team it.
void BuildImpactBurst(FighterBuild& f) {
  const auto& k = kFighter;
  GameObject* burst = f.scene.CreateGameObject("ImpactBurst", f.root);
  auto* sparks = burst->AddComponent<ParticleSystem>();
  sparks->loop = false;
  sparks->rateOverTime = 0;
  sparks->burstCount = k.burstSparks;
  sparks->startLifetime = k.burstSparkLife;
  sparks->startSpeed = k.burstSparkSpeed;
  sparks->startSize = k.burstSparkSize;
  sparks->duration = k.burstSparkLife;
  burst->AddComponent<DestroyInTime>()->timeToDesactive = k.burstLife;
  GameObject* push = f.scene.CreateGameObject("Push", burst->transform());
  push->SetLayer(Layers::kWeapon[0]);
  auto* area = push->AddComponent<CircleCollider2D>();
  area->SetRadius(k.burstPushRadius);
  area->SetTrigger(true);
  auto* effector = push->AddComponent<PointEffector2D>();
  effector->SetForceMagnitude(k.burstPushForce);
  effector->SetColliderMask(Layers::OtherSidesMask());
  burst->SetActive(false);
  f.player->ImpactDedic = burst;
}

// Charge bar under the fighter.
void BuildSkillBar(FighterBuild& f) {
  const auto& k = kFighter;
  f.bar = f.scene.CreateGameObject("SkillBar", f.pelvis->transform());
  f.bar->transform()->SetLocalPosition(Vec3{0, -k.barDrop, 0});
  f.bar->transform()->SetLocalScale(Vec3{0, kPlayerAbility.barHeight, 1});
  f.barSprite = f.bar->AddComponent<SpriteRenderer>();
  f.barSprite->sprite = Sprite::Box(k.barLength, k.barThickness);
  f.barSprite->color = Color{1, 1, 1, 0};  // shown by the charge
  f.barSprite->sortingOrder = k.bodyOrder + 2;
}

// Health, its bar and the status effects.
void AddHealth(FighterBuild& f) {
  const auto& k = kFighter;
  CharHP* hp = f.hp = f.fighter->AddComponent<CharHP>();
  f.player->CharData = hp;
  hp->playerData = f.player;
  hp->corps = f.chest;
  hp->allRb = {f.pelvis, f.chest, f.head, f.arm1, f.hand1, f.arm2, f.hand2, f.thigh1, f.shin1, f.thigh2, f.shin2};
  hp->bout = f.shield;
  GameObject* holder = f.scene.CreateGameObject("HealthBar", f.chest->transform());
  holder->transform()->SetLocalPosition(Vec3{0, k.healthBarRise, 0});
  holder->transform()->SetLocalScale(Vec3{k.healthBarScale, k.healthBarScale, 1});
  auto* back = holder->AddComponent<SpriteRenderer>();
  back->sprite = Sprite::Box(k.healthStripWidth + k.healthBackMargin, k.healthStripHeight + k.healthBackMargin);
  back->color = k.healthBackColor;
  back->sortingOrder = k.bodyOrder + 3;
  GameObject* stripGo = f.scene.CreateGameObject("Strip", holder->transform());
  auto* strip = stripGo->AddComponent<SpriteRenderer>();
  strip->sprite = Sprite::Box(k.healthStripWidth, k.healthStripHeight);
  strip->color = k.healthColor;
  strip->sortingOrder = k.bodyOrder + 4;
  auto* healthBar = stripGo->AddComponent<barre>();
  healthBar->hp = hp;
  healthBar->bar = {strip, back};
  hp->barreHp = healthBar;

  auto* spin = f.fighter->AddComponent<TournateState>();
  spin->Corps1 = f.chest;
  spin->Corps2 = f.pelvis;
  spin->Equil1 = f.eqChest;
  spin->Equil2 = f.eqPelvis;
  hp->stunTurn = spin;
  auto* freeze = f.fighter->AddComponent<congelation>();
  freeze->charData = hp;
  hp->congel = freeze;
  for (Rigidbody2D* r : hp->allRb) {
    auto* guard = r->gameObject()->AddComponent<TraverseCol>();
    guard->equil1 = f.eqChest;
    guard->equil2 = f.eqPelvis;
  }
}

// Jump and energy shield; then what a stun and the death switch off: the fighter's own moves.
void AddJump(FighterBuild& f) {
  auto* jump = f.fighter->AddComponent<PlayerAbility>();
  jump->playDir = f.player;
  jump->skillBar = f.bar->transform();
  jump->skillInt = f.barSprite;
  jump->Shield = f.shield;
  jump->PowerJump = ClipLibrary::Get("jump");
  jump->PowerBlock = ClipLibrary::Get("whoosh");
  f.hp->scriptRemove = {f.player, jump, f.eqChest, f.eqPelvis, f.leg1, f.leg2, f.foot1, f.foot2};
}

}  // namespace

GameObject* BuildFighter(Scene& scene) {
  // A fighter's own parts must not collide: whoever builds fighters gets the matrix with them.
  ApplyFighterLayerMatrix();
  GameObject* fighter = scene.CreateGameObject(kFighterPrefab);
  auto* sprites = fighter->AddComponent<FighterSprites>();
  sprites->body.assign(FighterSprite::kCount, nullptr);
  sprites->outline.assign(kOutlineCount, nullptr);
  FighterBuild f{scene, fighter, fighter->transform(), sprites};
  const FighterHeights h = Heights();
  BuildParts(f, h);
  JoinParts(f, h);
  AddMoves(f);
  BuildShield(f);
  BuildImpactBurst(f);
  BuildSkillBar(f);
  AddHealth(f);
  AddJump(f);
  return fighter;
}

static const bool kReg = eng::RegisterPrefab(kFighterPrefab, [](Scene& s) { return BuildFighter(s); });

}  // namespace game
