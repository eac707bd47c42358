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

GameObject* BuildFighter(Scene& scene) {
  const auto& k = kFighter;
  // A fighter's own parts must not collide: whoever builds fighters gets the matrix with them.
  ApplyFighterLayerMatrix();
  GameObject* fighter = scene.CreateGameObject(kFighterPrefab);
  Transform* root = fighter->transform();
  auto* sprites = fighter->AddComponent<FighterSprites>();
  sprites->body.assign(FighterSprite::kCount, nullptr);
  sprites->outline.assign(kOutlineCount, nullptr);
  Builder b{scene, root, sprites};

  // Heights of the joints, feet on y = 0.
  const float foot = k.legWidth * 0.5f;
  const float knee = foot + k.shinBone;
  const float hip = knee + k.thighBone;
  const float waist = hip + k.pelvisBone;
  const float neck = waist + k.chestBone;
  const float shoulder = neck - k.shoulderDrop;
  const float elbow = shoulder - k.upperArmBone;
  const float wrist = elbow - k.handBone;
  const float headY = neck + k.neckGap + k.headRadius;

  using namespace FighterSprite;
  Rigidbody2D* pelvis = b.Part({"Pelvis", Tags::kLimb, {0, (hip + waist) / 2}, k.torsoWidth, k.pelvisBone,
                                k.pelvisMass, kPelvis, 1});
  Rigidbody2D* chest = b.Part({"Chest", Tags::kLimb, {0, (waist + neck) / 2}, k.torsoWidth, k.chestBone,
                               k.chestMass, kChest, 0});
  Rigidbody2D* head = b.Part({"Head", Tags::kHead, {0, headY}, k.headRadius * 2, 0, k.headMass, kHead, 11});
  Rigidbody2D* arm1 = b.Part({"Arm1", Tags::kLimb, {0, (shoulder + elbow) / 2}, k.armWidth, k.upperArmBone,
                              k.upperArmMass, kArm1, 6});
  Rigidbody2D* hand1 = b.Part({"Hand1", Tags::kSmallLimb, {0, (elbow + wrist) / 2}, k.armWidth, k.handBone,
                               k.handMass, kHand1, 7});
  Rigidbody2D* arm2 = b.Part({"Arm2", Tags::kLimb, {0, (shoulder + elbow) / 2}, k.armWidth, k.upperArmBone,
                              k.upperArmMass, kArm2, 8});
  Rigidbody2D* hand2 = b.Part({"Hand2", Tags::kSmallLimb, {0, (elbow + wrist) / 2}, k.armWidth, k.handBone,
                               k.handMass, kHand2, 9});
  Rigidbody2D* thigh1 = b.Part({"Thigh1", Tags::kLimb, {0, (knee + hip) / 2}, k.legWidth, k.thighBone,
                                k.thighMass, kThigh1, 2});
  Rigidbody2D* shin1 = b.Part({"Shin1", Tags::kSmallLimb, {0, (foot + knee) / 2}, k.legWidth, k.shinBone,
                               k.shinMass, kShin1, 3});
  Rigidbody2D* thigh2 = b.Part({"Thigh2", Tags::kLimb, {0, (knee + hip) / 2}, k.legWidth, k.thighBone,
                                k.thighMass, kThigh2, 4});
  Rigidbody2D* shin2 = b.Part({"Shin2", Tags::kSmallLimb, {0, (foot + knee) / 2}, k.legWidth, k.shinBone,
                               k.shinMass, kShin2, 5});
  for (Rigidbody2D* r : {pelvis, chest, head, arm1, hand1, arm2, hand2, thigh1, thigh2})
    for (Collider2D* c : r->gameObject()->GetComponents<Collider2D>()) c->SetFriction(k.bodyFriction);
  for (Rigidbody2D* r : {shin1, shin2})
    for (Collider2D* c : r->gameObject()->GetComponents<Collider2D>()) c->SetFriction(k.footFriction);

  // The hip cap joins the thighs on the pelvis; the shoulder outline rounds the first arm.
  {
    GameObject* cap = scene.CreateGameObject("HipCap", pelvis->transform());
    cap->transform()->SetLocalPosition(Vec3{0, hip - (hip + waist) / 2, 0});
    auto* sr = cap->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Circle(k.hipCapDiameter);
    sr->color = kFighter.bodyColor;
    sr->sortingOrder = k.bodyOrder + 1;
    sprites->body[kHip] = sr;
    b.Outline(arm1->transform(), Sprite::Circle(k.armWidth + k.shoulderCap * k.outline), 10,
              {0, k.upperArmBone * 0.5f});
  }

  const auto& pd = kPlayerDirection;
  HingeJoint2D* corp = Hinge(chest, pelvis, {0, waist}, true, -pd.torsoLimitStanding, pd.torsoLimitStanding);
  Hinge(head, chest, {0, neck}, true, -k.neckLimit, k.neckLimit);
  Hinge(arm1, chest, {0, shoulder}, false, 0, 0);
  Hinge(arm2, chest, {0, shoulder}, false, 0, 0);
  Hinge(hand1, arm1, {0, elbow}, true, k.elbowMin, k.elbowMax);
  Hinge(hand2, arm2, {0, elbow}, true, k.elbowMin, k.elbowMax);
  HingeJoint2D* hip1 = Hinge(thigh1, pelvis, {0, hip}, true, -pd.hipLimitStanding, pd.hipLimitStanding);
  HingeJoint2D* hip2 = Hinge(thigh2, pelvis, {0, hip}, true, -pd.hipLimitStanding, pd.hipLimitStanding);
  const auto& kj = kJambe;
  Hinge(shin1, thigh1, {0, knee}, true, -kj.kneeRest, 0);
  Hinge(shin2, thigh2, {0, knee}, true, 0, kj.kneeRest);

  // Balance on both torso parts.
  auto* eqChest = chest->gameObject()->AddComponent<Equilibre>();
  auto* eqPelvis = pelvis->gameObject()->AddComponent<Equilibre>();
  for (Equilibre* e : {eqChest, eqPelvis}) e->revSpeed = k.balanceRevSpeed;

  auto* player = fighter->AddComponent<PlayerDirection>();

  // Legs in opposite phases.
  auto* leg1 = thigh1->gameObject()->AddComponent<Jambe>();
  auto* leg2 = thigh2->gameObject()->AddComponent<Jambe>();
  leg1->jambe2 = thigh2->gameObject();
  leg2->jambe2 = thigh1->gameObject();
  leg1->pied = shin1->gameObject();
  leg2->pied = shin2->gameObject();
  leg1->state = 1;
  leg2->state = 2;
  for (Jambe* l : {leg1, leg2}) {
    l->BrasMove = player;
    l->revSpeed = k.legRevSpeed;
  }
  leg1->rb = thigh1;
  leg2->rb = thigh2;

  auto* foot1 = shin1->gameObject()->AddComponent<Pied>();
  auto* foot2 = shin2->gameObject()->AddComponent<Pied>();
  for (Pied* f : {foot1, foot2}) {
    f->rg = pelvis;
    f->puissanceJump = k.puissanceJump;
    f->DirectionJoueur = player;
  }

  for (Rigidbody2D* r : {chest, head}) {
    auto* s = r->gameObject()->AddComponent<securl>();
    s->player = fighter;
    s->playdir = player;
  }
  auto* regroup = chest->gameObject()->AddComponent<Regroup>();
  regroup->corps = chest;
  regroup->dirAttir = root;  // back towards where it was placed, unless the scene names a point

  player->speed = k.speed;
  player->rb = hand1;
  player->RelativeCorpsPoint = chest;
  player->pieds = {foot1, foot2};
  player->jambes = {leg1, leg2};
  player->corps = {eqChest, eqPelvis};
  player->tete = head;
  player->corpsR = chest;
  player->PiedsR = {shin1, shin2};
  player->mainsR = {hand1, hand2};
  player->BrasR = {arm1, arm2};
  player->JambesR = {thigh1, thigh2};
  player->rb2 = chest;
  player->corp = corp;
  player->jambesJ1 = hip1;
  player->jambesJ2 = hip2;
  player->AvanceCorps = pelvis;
  fighter->AddComponent<Human>();
  auto* person = fighter->AddComponent<humCont>();
  person->playDir = player;
  person->SetEnabled(false);  // the fighter set-up enables the person or the bot control
  auto* bot = fighter->AddComponent<BotAi>();
  bot->playDirOwn = player;
  bot->SetEnabled(false);

  // Energy-shield bubble: a unit circle scaled up, left where it rose.
  GameObject* shield = scene.CreateGameObject("Shield", root);
  shield->SetLayer(Layers::kWeapon[0]);
  shield->transform()->SetLocalScale(Vec3{k.shieldBaseScale, k.shieldBaseScale, k.shieldBaseScale});
  shield->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // a unit bubble
  {
    auto* sr = shield->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Circle(1);
    sr->color = k.shieldColor;
    sr->sortingOrder = k.bodyOrder + 5;
  }
  auto* des = shield->AddComponent<DestroyInTime>();
  des->timeToDesactive = k.shieldLife;
  auto* bubble = shield->AddComponent<BouclierAbility>();
  bubble->growFactor = k.shieldGrow;
  bubble->sizeMax = k.shieldSizeMax;
  shield->SetActive(false);

  // The weapon hits' burst, shared by all the fighter's hit detectors. Its push is written for
  // team 0, aimed at every other team: the detectors re-team it.
  {
    GameObject* burst = scene.CreateGameObject("ImpactBurst", root);
    auto* sparks = burst->AddComponent<ParticleSystem>();
    sparks->loop = false;
    sparks->rateOverTime = 0;
    sparks->burstCount = k.burstSparks;
    sparks->startLifetime = k.burstSparkLife;
    sparks->startSpeed = k.burstSparkSpeed;
    sparks->startSize = k.burstSparkSize;
    sparks->duration = k.burstSparkLife;
    burst->AddComponent<DestroyInTime>()->timeToDesactive = k.burstLife;
    GameObject* push = scene.CreateGameObject("Push", burst->transform());
    push->SetLayer(Layers::kWeapon[0]);
    auto* area = push->AddComponent<CircleCollider2D>();
    area->SetRadius(k.burstPushRadius);
    area->SetTrigger(true);
    auto* effector = push->AddComponent<PointEffector2D>();
    effector->SetForceMagnitude(k.burstPushForce);
    effector->SetColliderMask(Layers::OtherSidesMask());
    burst->SetActive(false);
    player->ImpactDedic = burst;
  }

  // Charge bar under the fighter.
  GameObject* bar = scene.CreateGameObject("SkillBar", pelvis->transform());
  bar->transform()->SetLocalPosition(Vec3{0, -k.barDrop, 0});
  bar->transform()->SetLocalScale(Vec3{0, kPlayerAbility.barHeight, 1});
  auto* barSprite = bar->AddComponent<SpriteRenderer>();
  barSprite->sprite = Sprite::Box(k.barLength, k.barThickness);
  barSprite->color = Color{1, 1, 1, 0};  // shown by the charge
  barSprite->sortingOrder = k.bodyOrder + 2;

  // Health, its bar and the status effects.
  auto* hp = fighter->AddComponent<CharHP>();
  player->CharData = hp;
  hp->playerData = player;
  hp->corps = chest;
  hp->allRb = {pelvis, chest, head, arm1, hand1, arm2, hand2, thigh1, shin1, thigh2, shin2};
  hp->bout = shield;
  {
    GameObject* holder = scene.CreateGameObject("HealthBar", chest->transform());
    holder->transform()->SetLocalPosition(Vec3{0, k.healthBarRise, 0});
    holder->transform()->SetLocalScale(Vec3{k.healthBarScale, k.healthBarScale, 1});
    auto* back = holder->AddComponent<SpriteRenderer>();
    back->sprite = Sprite::Box(k.healthStripWidth + k.healthBackMargin, k.healthStripHeight + k.healthBackMargin);
    back->color = k.healthBackColor;
    back->sortingOrder = k.bodyOrder + 3;
    GameObject* stripGo = scene.CreateGameObject("Strip", holder->transform());
    auto* strip = stripGo->AddComponent<SpriteRenderer>();
    strip->sprite = Sprite::Box(k.healthStripWidth, k.healthStripHeight);
    strip->color = k.healthColor;
    strip->sortingOrder = k.bodyOrder + 4;
    auto* bar = stripGo->AddComponent<barre>();
    bar->hp = hp;
    bar->bar = {strip, back};
    hp->barreHp = bar;
  }
  auto* spin = fighter->AddComponent<TournateState>();
  spin->Corps1 = chest;
  spin->Corps2 = pelvis;
  spin->Equil1 = eqChest;
  spin->Equil2 = eqPelvis;
  hp->stunTurn = spin;
  auto* freeze = fighter->AddComponent<congelation>();
  freeze->charData = hp;
  hp->congel = freeze;
  for (Rigidbody2D* r : hp->allRb) {
    auto* guard = r->gameObject()->AddComponent<TraverseCol>();
    guard->equil1 = eqChest;
    guard->equil2 = eqPelvis;
  }

  auto* jump = fighter->AddComponent<PlayerAbility>();
  jump->playDir = player;
  jump->skillBar = bar->transform();
  jump->skillInt = barSprite;
  jump->Shield = shield;
  jump->PowerJump = ClipLibrary::Get("jump");
  jump->PowerBlock = ClipLibrary::Get("whoosh");
  // What a stun and the death switch off: the fighter's own moves.
  hp->scriptRemove = {player, jump, eqChest, eqPelvis, leg1, leg2, foot1, foot2};
  return fighter;
}

static const bool kReg = eng::RegisterPrefab(kFighterPrefab, [](Scene& s) { return BuildFighter(s); });

}  // namespace game
