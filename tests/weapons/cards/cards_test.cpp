#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/ColisionAera.h"
#include "match/fighter/PlayerDirection.h"
#include "match/common/RefereeLink.h"
#include "match/flow/StickmanManag.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/cards/CardAbility.h"
#include "weapons/cards/CardCont.h"
#include "weapons/cards/carteTrow.h"

using namespace game;

namespace {

// A card fighter (team 0) and an unarmed one (team 1), 8 units apart.
struct CardDuel : testsupport::WeaponDuel {
  CardDuel() : WeaponDuel({.prefabs = {"Cards", ""}, .teams = {0, 1}}) {
    cont = weaponAs<CardCont>(0);
    ab = cont ? cont->GetComponent<CardAbility>() : nullptr;
  }
  // Throws a card of `type` along `aim` through the ability; the card it threw, or null.
  carteTrow* Throw(CardType type, Vec2 aim = {1, 0}) {
    pd(0)->dirPower = aim;
    // Before the first throw the pool is not built: every slot counts as idle.
    const int slot = ab->FirstTime ? ab->FirstIdle() : 0;
    ab->activated(10, pd(0), static_cast<int>(type), team[0]);
    Rigidbody2D* b = slot < 0 ? nullptr : ab->Bullet(slot);
    return b ? b->GetComponent<carteTrow>() : nullptr;
  }
  // The same card, now lying still far from both fighters.
  static void Park(carteTrow* c, Vec2 at) {
    c->rb->SetVelocity({});
    c->rb->SetAngularVelocity(0);
    c->transform()->SetPosition(at);
  }
  // A contact of the card with `part`, as the physics delivers it.
  static void Touch(carteTrow* c, Rigidbody2D* part) {
    Collision2D col;
    col.collider = part->GetComponent<Collider2D>();
    col.rigidbody = part;
    col.gameObject = part->gameObject();
    c->OnCollisionEnter2D(col);
  }

  CardCont* cont = nullptr;
  CardAbility* ab = nullptr;
};

Vec2 Pos(const Rigidbody2D* b) { return b->position(); }

// Who the match credits with each hit, while alive.
struct CreditListener {
  static inline const PlayerDirection* striker = nullptr;
  CreditListener() {
    striker = nullptr;
    RefereeLink::countDamage = +[](const PlayerDirection* s, const CharHP* v, float dmg) {
      striker = s;
      StickmanManag::CountDamage(s, v, dmg);
    };
  }
  ~CreditListener() { RefereeLink::countDamage = &StickmanManag::CountDamage; }
};

}  // namespace

TEST(CardsCycle, TypeDrawnAtStartAndAtEachCooldownEnd) {
  CardDuel d;
  ASSERT_NE(d.cont, nullptr);
  ASSERT_NE(d.ab, nullptr);
  d.Step(1);
  // A type 0..2 is drawn at the start and shown in its colour.
  ASSERT_GE(d.cont->AbilityActive, 0);
  ASSERT_LT(d.cont->AbilityActive, kCardTypes);
  EXPECT_EQ(d.cont->sp->color, d.cont->colSch->Colors[static_cast<size_t>(d.cont->AbilityActive)]);
  // The throw takes the drawn type, one cooldown whatever the type, and hides the indicator.
  d.Step(100);
  const int drawn = d.cont->AbilityActive;
  d.pd(0)->dirPower = {1, 0};
  d.cont->activePower(drawn, 0);
  EXPECT_EQ(d.ab->numAb, drawn);
  EXPECT_EQ(d.cont->TimeAbilityActive, d.cont->weapData->CooldownAt(0));
  EXPECT_EQ(d.cont->sp->color.a, 0.f);
  // Types drawn over many cooldown ends: every one of the three comes up, each shown.
  std::array<int, kCardTypes> seen{};
  for (int i = 0; i < 60; ++i) {
    d.cont->TimeAbilityActive = 1;
    d.Step(1);
    ++seen[static_cast<size_t>(d.cont->AbilityActive)];
    EXPECT_EQ(d.cont->sp->color, d.cont->colSch->Colors[static_cast<size_t>(d.cont->AbilityActive)]);
  }
  for (int n : seen) EXPECT_GT(n, 0);
  // Past 0 the counter runs on below it and draws nothing more.
  const int now = d.cont->AbilityActive;
  d.cont->sp->color.a = 0;
  d.Step(5);
  EXPECT_EQ(d.cont->AbilityActive, now);
  EXPECT_EQ(d.cont->sp->color.a, 0.f);
}

TEST(CardsThrow, SpinByAimSidePoolOrderAndFullPool) {
  CardDuel d;
  d.Step(1);
  // The spin is +10 only for an aim to the right; straight up or down spins -10.
  struct Case { Vec2 aim; float sign; };
  for (Case c : {Case{{1, 0}, 1}, Case{{0, 1}, -1}, Case{{0, -1}, -1}, Case{{-0.6f, 0.8f}, -1}}) {
    SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y);
    carteTrow* card = d.Throw(CardType::Link, c.aim);
    ASSERT_NE(card, nullptr);
    // The impulses act at once: spun by the side, thrown along the aim, as the drawn type.
    EXPECT_GT(card->rb->angularVelocity() * c.sign, 0.f);
    EXPECT_GT(Vec2::Dot(card->rb->velocity(), c.aim), 0.f);
    d.Step(1);
    EXPECT_EQ(card->CartType, static_cast<int>(CardType::Link));
    card->desactivateCard();
  }
  // The first idle card in pool order goes; with all in flight nothing is thrown.
  const int n = static_cast<int>(d.ab->bullets.size());
  for (int i = 0; i < n; ++i) EXPECT_EQ(d.Throw(CardType::Swap, {0, 1}), d.ab->Bullet(i)->GetComponent<carteTrow>());
  EXPECT_EQ(d.ab->FirstIdle(), -1);
  EXPECT_EQ(d.Throw(CardType::Swap, {0, 1}), nullptr);
  d.ab->Bullet(1)->GetComponent<carteTrow>()->desactivateCard();
  EXPECT_EQ(d.Throw(CardType::Swap), d.ab->Bullet(1)->GetComponent<carteTrow>());
}

TEST(CardsExplosive, BurstGrowsWithFlightAndFiresOncePerFlight) {
  // Steps flown before the burst, by contact or by the fuse: scale and damage.
  struct Case { int flown; bool contact; float scale; float damage; };
  for (Case c : {Case{0, true, 5, 0.017f}, Case{120, true, 25, 0.067f}, Case{150, false, 30, 0.067f}}) {
    SCOPED_TRACE(c.flown);
    CardDuel d;
    d.Step(1);
    carteTrow* card = d.Throw(CardType::Explosive, {0, 1});
    ASSERT_NE(card, nullptr);
    CardDuel::Park(card, {60, 3});
    EXPECT_TRUE(card->Trace->activeSelf());
    // The card counts each physics step it flies.
    d.Step(c.contact ? c.flown : c.flown - 1);
    if (c.contact) {
      EXPECT_EQ(card->TimeExplose, c.flown);
      CardDuel::Touch(card, d.pd(1)->tete);
    } else {
      EXPECT_FALSE(card->burst());
      d.Step(1);  // the 150th step bursts it
    }
    ASSERT_TRUE(card->burst());
    EXPECT_TRUE(card->explose->activeSelf());
    EXPECT_NEAR(card->explose->transform()->localScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(card->explose->transform()->localScale().z, 1.47f, 1e-6f);
    EXPECT_NEAR(card->colArea->DAMAGE, c.damage, 1e-4f);
    EXPECT_FALSE(card->rb->simulated());
    EXPECT_FALSE(card->Trace->activeSelf());
    // No second burst: neither another contact nor the fuse running on.
    const float scale = card->explose->transform()->localScale().x;
    CardDuel::Touch(card, d.pd(1)->tete);
    d.Step(40);
    EXPECT_NEAR(card->explose->transform()->localScale().x, scale, 1e-4f);
    // Hidden a second after the burst, back in the pool, reset.
    d.Step(15);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->TimeExplose, 0);
    EXPECT_FALSE(card->explose->activeSelf());
  }
}

TEST(CardsExplosive, BurstOnAFighterHurtsItAndCreditsTheThrower) {
  CardDuel d;
  d.Step(1);
  carteTrow* card = d.Throw(CardType::Explosive, {0, 1});
  ASSERT_NE(card, nullptr);
  // Parked on the other fighter's chest, bursting at once.
  d.Step(1);
  Rigidbody2D* chest = d.pd(1)->corpsR;
  CardDuel::Park(card, Pos(chest));
  CardDuel::Touch(card, chest);
  const float before = d.hp[1]->Hp;
  CreditListener credit;
  d.Step(3);
  EXPECT_LT(d.hp[1]->Hp, before);
  EXPECT_EQ(CreditListener::striker, d.pd(0));
  // The thrower's own side is never hurt by its burst.
  EXPECT_EQ(d.hp[0]->Hp, 1.f);
}

TEST(CardsLink, PullsTheLinkedBodyAndLetsGoWhenItGoesOff) {
  CardDuel d;
  d.Step(1);
  carteTrow* card = d.Throw(CardType::Link, {0, 1});
  ASSERT_NE(card, nullptr);
  // Linked to the other fighter's head from 3 units away on the ground.
  Rigidbody2D* head = d.pd(1)->tete;
  CardDuel::Park(card, Pos(head) + Vec2{3, 0});
  CardDuel::Touch(card, head);
  ASSERT_TRUE(card->Lien);
  EXPECT_FALSE(card->rb->simulated());  // the card stays where it hit
  EXPECT_TRUE(card->lienO->enabled());
  // The pull: (card - body) x min(d^2, 50), toward the card.
  const Vec2 start = Pos(head);
  d.Step(10);
  EXPECT_GT(Pos(head).x, start.x + 0.05f);
  // A second contact links nothing new.
  CardDuel::Touch(card, d.pd(1)->corpsR);
  EXPECT_EQ(card->attracBody.get(), head);
  // The linked object switched off: the link drops on the next step.
  head->gameObject()->SetActive(false);
  d.Step(1);
  EXPECT_FALSE(card->Lien);
  EXPECT_FALSE(card->lienO->enabled());
  head->gameObject()->SetActive(true);
  // A static part (no body) holds the card without a pull, and without a fault.
  carteTrow* second = d.Throw(CardType::Link, {0, 1});
  ASSERT_NE(second, nullptr);
  Collision2D onFloor;
  onFloor.collider = d.world.floor()->GetComponent<Collider2D>();
  onFloor.gameObject = d.world.floor();
  const int layer = d.world.floor()->layer();
  d.world.floor()->SetLayer(Layers::kBody[1]);
  second->OnCollisionEnter2D(onFloor);
  d.world.floor()->SetLayer(layer);
  EXPECT_TRUE(second->Lien);
  d.Step(2);
  // Hidden two seconds after the link.
  d.Step(100);
  EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST(CardsLink, PullIsTheOffsetTimesTheCappedSquaredDistanceForTwoSeconds) {
  CardDuel d;
  d.Step(1);
  // A loose weapon part floating free, linked from `offset` away: one step of the pull.
  struct Case { Vec2 offset; float sqrCap; };
  for (Case c : {Case{{3, 0}, 9}, Case{{0, -5}, 25}, Case{{8, 6}, 50}}) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    carteTrow* card = d.Throw(CardType::Link, {0, 1});
    ASSERT_NE(card, nullptr);
    GameObject* loose = d.world.engine().scene().CreateGameObject("Loose");
    loose->tag = Tags::kWeapon;
    auto* body = loose->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(2);
    loose->AddComponent<BoxCollider2D>()->SetTrigger(true);
    const Vec2 at{40, 30};
    body->SetPosition(at - c.offset);
    CardDuel::Park(card, at);
    CardDuel::Touch(card, body);
    ASSERT_TRUE(card->Lien);
    d.Step(1);
    const Vec2 expect = c.offset * (c.sqrCap / body->mass() * 0.02f);
    EXPECT_NEAR(body->velocity().x, expect.x, 1e-3f + std::fabs(expect.x) * 0.01f);
    EXPECT_NEAR(body->velocity().y, expect.y, 1e-3f + std::fabs(expect.y) * 0.01f);
    // Held two seconds (100 steps) from the link, then hidden.
    d.Step(98);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    d.Step(2);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    Destroy(loose);
  }
}

TEST(CardsSwap, ThreeStepSwapFreezesOnlyWhatItFroze) {
  CardDuel d;
  d.Step(30);
  PlayerDirection* me = d.pd(0);
  PlayerDirection* other = d.pd(1);
  carteTrow* card = d.Throw(CardType::Swap, {1, 0});
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->bx->isTrigger());
  d.Step(1);  // the card learns its thrower
  // A part of the other fighter already frozen in rotation stays frozen after the swap.
  Rigidbody2D* preFrozen = other->tete;
  preFrozen->SetFreezeRotation(true);
  card->OnTriggerEnter2D(other->corpsR->GetComponent<Collider2D>());
  ASSERT_TRUE(card->interchangeable);
  EXPECT_EQ(card->swapVictim(), other->corpsR->gameObject());
  EXPECT_TRUE(card->telepSignal[0]->activeSelf());
  // A second fighter part passing through starts no second swap.
  card->OnTriggerEnter2D(me->corpsR->GetComponent<Collider2D>());
  EXPECT_EQ(card->swapVictim(), other->corpsR->gameObject());
  // Phase 0: both fighters frozen in rotation.
  d.Step(1);
  EXPECT_TRUE(me->corpsR->freezeRotation());
  EXPECT_TRUE(other->corpsR->freezeRotation());
  // Phase 1: the thrower to the card, the other to the card + (p1 - p2), taken then.
  card->rb->SetVelocity({});
  card->rb->SetGravityScale(0);
  const Vec2 here = Vec2(card->transform()->position());
  const Vec2 m1 = Pos(me->corpsR), m2 = Pos(other->corpsR);
  d.Step(1);
  // (the joints already spread the parts a little)
  ASSERT_GT((m1 - m2).magnitude(), 5.f);
  EXPECT_LT((Pos(me->corpsR) - here).magnitude(), 1.f);
  EXPECT_LT((Pos(other->corpsR) - (here + (m1 - m2))).magnitude(), 1.f);
  // Phase 2: the swap's freeze released, the card stopped and hidden a second later.
  d.Step(1);
  EXPECT_FALSE(card->interchangeable);
  EXPECT_FALSE(me->corpsR->freezeRotation());
  EXPECT_FALSE(other->corpsR->freezeRotation());
  EXPECT_TRUE(preFrozen->freezeRotation());
  EXPECT_FALSE(card->rb->simulated());
  d.Step(51);
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_FALSE(card->telepSignal[0]->activeSelf());
}

TEST(CardsSwap, SwitchedOffMidSwapLeavesNoVictimAndNoFreeze) {
  CardDuel d;
  d.Step(2);
  carteTrow* card = d.Throw(CardType::Swap, {0, 1});
  ASSERT_NE(card, nullptr);
  d.Step(1);
  PlayerDirection* other = d.pd(1);
  card->OnTriggerEnter2D(other->corpsR->GetComponent<Collider2D>());
  d.Step(1);  // phase 0 froze both
  ASSERT_TRUE(other->corpsR->freezeRotation());
  card->gameObject()->SetActive(false);
  EXPECT_FALSE(card->interchangeable);
  EXPECT_EQ(card->swapVictim(), nullptr);
  EXPECT_FALSE(other->corpsR->freezeRotation());
  EXPECT_FALSE(d.pd(0)->corpsR->freezeRotation());
  // The next swap card starts clean, and a part with no fighter above it swaps nothing.
  carteTrow* next = d.Throw(CardType::Swap, {0, 1});
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->interchangeable);
  GameObject* loose = Instantiate("CardsCard");
  ASSERT_NE(loose, nullptr);
  loose->SetLayer(Layers::kBody[1]);
  next->OnTriggerEnter2D(loose->GetComponent<Collider2D>());
  EXPECT_FALSE(next->interchangeable);
}

TEST(CardsRange, FarOrOnLavaACardGoesOff) {
  CardDuel d;
  d.Step(1);
  // Past a squared distance of 15000 from the thrower.
  carteTrow* far = d.Throw(CardType::Link, {0, 1});
  ASSERT_NE(far, nullptr);
  d.Step(1);
  const Vec2 me = Pos(d.pd(0)->corpsR);
  CardDuel::Park(far, me + Vec2{std::sqrt(14000.f), 0});
  d.Step(1);
  EXPECT_TRUE(far->gameObject()->activeSelf());
  CardDuel::Park(far, me + Vec2{std::sqrt(15100.f), 0});
  d.Step(1);
  EXPECT_FALSE(far->gameObject()->activeSelf());
  // Touching lava, whatever the type.
  for (CardType t : {CardType::Explosive, CardType::Link}) {
    carteTrow* c = d.Throw(t, {0, 1});
    ASSERT_NE(c, nullptr);
    GameObject* lava = d.world.engine().scene().CreateGameObject("Lava");
    lava->SetLayer(Layers::kLava);
    Collision2D col;
    col.collider = lava->AddComponent<BoxCollider2D>();
    col.gameObject = lava;
    c->OnCollisionEnter2D(col);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(c->burst());
    Destroy(lava);
  }
}
