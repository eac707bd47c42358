// The cards template: a deck on one body hinged to the hand, its hit detector and type
// indicator, the throw with its pool, and the card with its trail, burst, link line and swap
// markers.
#include <cassert>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/EffectPrefabParts.h"
#include "weapons/cards/CardAbility.h"
#include "weapons/cards/CardCont.h"
#include "weapons/cards/carteTrow.h"

namespace game {

namespace {

// Both builders read this one set of numbers, so the deck and its cards share the same base draw
// order and a change to `order` shifts them together.
struct CardsTuning {
  // Deck body (kg, 1/s) and shape, local units; the hand holds its lower end.
  float mass = 0.5f;
  float angularDrag = 2.f;
  float deckWidth = 0.36f, deckHeight = 0.5f;
  // The deck is 0.5 high, so its lower edge is at -0.25 and the hinge sits 0.05 above it. A change
  // of deckHeight needs this value changed too.
  float hingeY = -0.2f;
  float hingeLimit = 40.f;      // degrees either way
  float maniement = 400.f;      // stick push: force per unit of stick, per second of step
  float indicDiameter = 0.18f;
  // Hits of the deck itself.
  float damage = 0.06f;
  float chocWeapon = 6.f, chocHead = 3.f, chocLimb = 3.f, chocSmallLimb = 2.f;
  // Throw.
  int cooldown = 90;       // steps
  int activeDuration = 10;  // steps
  // With one throw per 90 steps, throws at steps 0, 90, 180 and 270 can use up all four cards. The
  // throw at 360 then needs one of them to be switched off again, or CardAbility::activated
  // returns without throwing.
  int pool = 4;
  // The impulse is divided by cardMass, 1.6 / 0.05 = 32 units/s for an aim of length 1, so a
  // change to either value alters the flight speed.
  float speed = 1.6f;  // impulse per unit of aim: about 30 units/s on a card
  // Card.
  float cardMass = 0.05f;
  float cardGravity = 0.4f;
  float cardWidth = 0.24f, cardHeight = 0.36f;
  // The burst's size is this value times its scale: scale 5 gives 0.6 and scale 30 gives 3.6.
  float burstDiameter = 0.12f;  // at scale 1: 0.6 units on contact at once, 3.6 at the fuse
  float trailTime = 0.25f, trailWidth = 0.15f;
  float linkWidth = 0.06f;
  float markerDiameter = 1.2f;
  // Colours and draw order.
  int order = 6;
  Color deck{0.95f, 0.95f, 0.92f, 1};
  Color back{0.15f, 0.15f, 0.3f, 1};
  Color burst{1, 0.55f, 0.1f, 0.7f};
  Color linkLine{0.3f, 1, 0.3f, 1};
  Color marker{1, 0.3f, 1, 0.5f};
};
constexpr CardsTuning kCards{};

constexpr const char* kCardPrefab = "CardsCard";
// One entry is enough, since CardAbility::activated asks for entry 0 whatever the card type.
const ParticleConteneurRef kCardShots = std::make_shared<ParticleConteneur>(ParticleConteneur{{kCardPrefab}});
// The indicator's colour per type: explosive, link, swap.
const ColorShemeRef kTypeColors = std::make_shared<ColorSheme>(
    ColorSheme{{kCard.explosive, kCard.link, kCard.swap}});
// The lists hold one value each because CardCont::DataIndexFor returns 0 for each type. Separate
// cooldowns per type would need longer lists and a different index there.
const WeaponDataRef kCardsData = std::make_shared<WeaponData>(
    WeaponData{{kCards.activeDuration}, {kCards.cooldown}, {kCard.explosive}});

GameObject* BuildCards(Scene& s) {
  const auto& k = kCards;
  GameObject* root = WeaponKit::MakeRoot(s, {"Cards", k.mass, k.angularDrag});
  auto* rb = root->GetComponent<Rigidbody2D>();
  auto* box = root->AddComponent<BoxCollider2D>();
  box->SetSize({k.deckWidth, k.deckHeight});
  auto* hj = WeaponKit::AddLimbHinge(root, {.anchor = {0, k.hingeY}, .limit = k.hingeLimit});
  Transform* t = root->transform();
  WeaponKit::AddSprite(s, t, "Deck", Sprite::Box(k.deckWidth, k.deckHeight), k.deck, k.order);
  SpriteRenderer* indic =
      WeaponKit::AddSprite(s, t, "Indicator", Sprite::Circle(k.indicDiameter), kTypeColors->Colors[0], k.order + 1);

  CollisionWeapon* hit = WeaponKit::AddHitDetector(root, rb, WeaponKit::BladeHits(k));

  auto* ab = root->AddComponent<CardAbility>();
  ab->ListPrefabEffect = kCardShots;
  // Lays out four empty slots; this function puts no card in them.
  ab->bullets.assign(static_cast<size_t>(k.pool), {});
  ab->SpeedBullet = k.speed;
  ab->trow = ClipLibrary::Get("whoosh");
  // Needs to be filled before the pool's cards are built: OnPoolObjectBuilt goes through this list
  // once for each card and turns off its collisions with the deck.
  ab->deckColliders = {box};
  ab->SetEnabled(false);
  assert(ab->PoolTemplateReady(0));

  auto* cont = root->AddComponent<CardCont>();
  cont->hj = hj;
  cont->weapData = kCardsData;
  assert(kCardsData->Cooldown.size() > 0 && kCardsData->ActiveDuration.size() > 0);
  cont->colSch = kTypeColors;
  // The draw gives a type from 0 to 2 and each needs its own colour. Like the other asserts here,
  // this one is compiled out when NDEBUG is defined.
  assert(static_cast<int>(kTypeColors->Colors.size()) == kCardTypes);
  // The same ability is reached in two ways: CardCont::OnInitWeapon sets its body through
  // DashAttack, and activePower starts it through AbilityFor, with the card type as an argument.
  cont->DashAttack = ab;
  cont->Abilities = {ab};
  cont->sp = indic;
  cont->colWeap = {hit};
  cont->Rb = rb;
  cont->maniement = k.maniement;
  return root;
}

GameObject* BuildCard(Scene& s) {
  const auto& k = kCards;
  GameObject* go = s.CreateGameObject(kCardPrefab);
  go->tag = Tags::kWeapon;
  go->SetLayer(Layers::kWeaponAbility[0]);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(k.cardMass);
  rb->SetGravityScale(k.cardGravity);
  // Continuous collision keeps a fast card from passing through things between two steps. At 32
  // units/s and a step of 0.02 s, for example, it moves 0.64 units, more than its own length of
  // 0.36.
  rb->SetBullet(true);
  auto* bx = go->AddComponent<BoxCollider2D>();
  bx->SetSize({k.cardWidth, k.cardHeight});
  AddShapeSprite(go, Sprite::Box(k.cardWidth, k.cardHeight), k.back, k.order + 2);
  // The face is 0.168 by 0.27 on a back of 0.24 by 0.36, so the back shows as a dark frame around
  // it.
  SpriteRenderer* face = WeaponKit::AddSprite(s, go->transform(), "Face",
                                              Sprite::Box(k.cardWidth * 0.7f, k.cardHeight * 0.75f),
                                              kCard.explosive, k.order + 3);

  GameObject* trace = s.CreateGameObject("Trace", go->transform());
  auto* trail = trace->AddComponent<TrailRenderer>();
  trail->time = k.trailTime;
  trail->startWidth = k.trailWidth;
  trail->startColor = kCard.explosive;
  // Alpha 0 makes the tail fade out instead of ending in a hard edge.
  trail->endColor = Color{1, 0, 0, 0};
  trail->sortingOrder = k.order + 1;
  trace->SetActive(false);

  // The burst has its own body: the card's stops when it bursts.
  GameObject* burst = s.CreateGameObject("Burst", go->transform());
  burst->SetLayer(Layers::kWeaponAbility[0]);
  AddEffectBody(burst, k.cardMass, BodyType::Kinematic);
  AddCircle(burst, k.burstDiameter, true);
  auto* area = AddOthersArea(burst, kCard.restDamage);
  AddShapeSprite(burst, Sprite::Circle(k.burstDiameter), k.burst, k.order + 4);
  burst->SetActive(false);

  GameObject* link = s.CreateGameObject("Link", go->transform());
  auto* line = link->AddComponent<LineRenderer>();
  line->SetWidth(k.linkWidth);
  line->startColor = line->endColor = k.linkLine;
  line->sortingOrder = k.order + 1;
  // Here the renderer is switched off and its object stays active, unlike the trace and the burst,
  // whose objects are inactive. carteTrow is handed the renderer itself in lienO.
  line->SetEnabled(false);

  // Added before the loop because the loop stores the markers in it: telepSignal[0] is the "From"
  // marker and telepSignal[1] the "To" marker.
  auto* c = go->AddComponent<carteTrow>();
  for (size_t i = 0; i < 2; ++i) {
    GameObject* m = s.CreateGameObject(i == 0 ? "SwapMarkerFrom" : "SwapMarkerTo", go->transform());
    AddShapeSprite(m, Sprite::Circle(k.markerDiameter), k.marker, k.order - 1);
    m->SetActive(false);
    c->telepSignal[i] = m;
  }
  c->lienO = line;
  c->card = rb;
  c->cardl = face;
  c->Trace = trace;
  c->explose = burst;
  c->colArea = area;
  c->bx = bx;
  c->PowerAbilityTeleport = ClipLibrary::Get("zoom");
  c->PowerAbilityAttack = ClipLibrary::Get("explosion");
  c->PowerAbilityLien = ClipLibrary::Get("click2");

  auto* eff = go->AddComponent<Effect>();
  eff->GameObjlayer = {go, burst};
  eff->colAera = {area};
  c->eff = eff;
  // The template is left switched off. CardAbility::activated switches a card on only after it has
  // set its position and angle and cleared its speeds.
  go->SetActive(false);
  return go;
}

}  // namespace

static const bool kReg = eng::RegisterPrefab("Cards", &BuildCards);
// Registered under the same constant that kCardShots lists, so the pool's entry 0 and this builder
// cannot drift apart in name.
static const bool kRegCard = eng::RegisterPrefab(kCardPrefab, &BuildCard);

}  // namespace game
