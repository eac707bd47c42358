#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponData.h"
#include "match/common/RefereeLink.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/health/CharHP.h"
#include "match/health/HeldOff.h"
#include "support/BotDuel.h"
#include "support/CreditLog.h"
#include "support/WeaponDuel.h"
#include "weapons/potion/PotionCont.h"
#include "weapons/potion/PotionExpose.h"
#include "weapons/potion/PotionGeant.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

using testsupport::Credit;
using testsupport::Credits;
using testsupport::ListenToCredits;

constexpr int kStepsPerSecond = 50;

// A potion holder far from an unarmed foe: the draught and the throw are fired by hand.
struct PotionDuel : WeaponDuel {
  PotionDuel() : WeaponDuel({.prefabs = {"Potion", ""}, .spacing = 30.f}) {
    cont = weaponAs<PotionCont>(0);
    if (!cont) return;
    giant = dynamic_cast<PotionGeant*>(cont->Abilities.at(0));
    toss = dynamic_cast<InstanteProjectil*>(cont->Abilities.at(1));
  }
  // The holder's feet and torso balance (two each), on or off.
  std::vector<bool> Limbs() const {
    std::vector<bool> on;
    for (size_t i = 0; i < 2; ++i) {
      on.push_back(pd(0)->pieds.at(i)->enabled());
      on.push_back(pd(0)->corps.at(i)->enabled());
    }
    return on;
  }
  bool AllLimbs(bool on) const {
    for (bool b : Limbs())
      if (b != on) return false;
    return true;
  }
  PotionCont* cont = nullptr;
  PotionGeant* giant = nullptr;
  InstanteProjectil* toss = nullptr;
};

Collision2D Touch(GameObject* other) {
  Collision2D c;
  c.gameObject = other;
  c.collider = other->GetComponent<Collider2D>();
  return c;
}

}  // namespace

TEST(PotionCont, DrawnAtSetUpClearedOnFiringAndDrawnAgainAtCooldownEnd) {
  PotionDuel d;
  ASSERT_NE(d.cont, nullptr);
  ASSERT_NE(d.giant, nullptr);
  ASSERT_NE(d.toss, nullptr);
  ASSERT_TRUE(d.cont->TemplateComplete());
  EXPECT_EQ(d.cont->spIndic->color, d.cont->weapData->colAt(d.cont->AbilityActive));
  d.Step(120);
  for (int round = 0; round < 4; ++round) {
    const int n = d.cont->AbilityActive;
    d.world.PushAndRelease(d.pd(0), {1, 0});
    EXPECT_TRUE(d.cont->Abilities[static_cast<size_t>(n)]->enabled());
    EXPECT_EQ(d.cont->spIndic->color, Color::clear());
    EXPECT_EQ(d.cont->TimeAbilityActiveMax, d.cont->weapData->CooldownAt(n));
    d.Step(d.cont->TimeAbilityActive);
    EXPECT_EQ(d.cont->spIndic->color, d.cont->weapData->colAt(d.cont->AbilityActive));
    d.Step(kStepsPerSecond * 6);  // the draught's growth is over before the next round
  }
}

// The pictures follow the stick of the previous step: right only above 0.1, a stick at rest
// counting as left, and the liquid crosses to the other side of the bottle's axis.
TEST(PotionCont, MirrorsToThePreviousStepsStick) {
  PotionDuel d;
  ASSERT_NE(d.cont, nullptr);
  const float y = d.cont->posSpIndic;
  ASSERT_NE(y, 0.f);
  const float sticks[] = {1.f, 1.f, 0.5f, 0.1f, 0.05f, -0.7f, 0.f, 0.8f, 0.f};
  float before = d.cont->direction.x;
  for (float x : sticks) {
    SCOPED_TRACE(x);
    FighterWorld::SetStick(d.pd(0), {x, 0});
    d.Step(1);
    const bool right = before > kPotionCont.mirrorAbove;
    EXPECT_EQ(d.cont->spSkin->flipY, !right);
    EXPECT_EQ(d.cont->spIndic->flipY, !right);
    EXPECT_FLOAT_EQ(d.cont->spIndic->transform()->localPosition().y, right ? y : -y);
    before = d.cont->direction.x;
  }
}

// The bottle goes to the head at once; holder and bottle grow by 1.5 and each draught shrinks
// them back 5 s after itself, also when a second one came within the 5 s.
TEST(PotionGeant, GrowsHolderAndBottleForFiveSecondsEachDraught) {
  PotionDuel d;
  ASSERT_NE(d.giant, nullptr);
  d.Step(5);
  Transform* bottle = d.cont->transform();
  Transform* torso = d.pd(0)->corpsR->transform();
  const float bottle0 = bottle->localScale().x, torso0 = torso->localScale().x;
  const Vec2 head = d.pd(0)->tete->position();
  const float far = Vec2::Distance(d.giant->rbPotion->position(), head);
  d.giant->activated(10, d.pd(0), 0, 0);
  EXPECT_TRUE(d.giant->BIG);
  d.Step(1);
  EXPECT_LT(Vec2::Distance(d.giant->rbPotion->position(), head), far);  // the hinge holds it back
  EXPECT_FLOAT_EQ(bottle->localScale().x, bottle0 * 1.5f);
  EXPECT_FLOAT_EQ(torso->localScale().x, torso0 * 1.5f);
  d.Step(2 * kStepsPerSecond - 1);
  d.giant->activated(10, d.pd(0), 0, 0);  // a second draught 2 s after the first
  EXPECT_FLOAT_EQ(bottle->localScale().x, bottle0 * 2.25f);
  EXPECT_FLOAT_EQ(torso->localScale().x, torso0 * 2.25f);
  d.Step(3 * kStepsPerSecond + 2);  // 5 s after the first
  EXPECT_FLOAT_EQ(bottle->localScale().x, bottle0 * 1.5f);
  EXPECT_FLOAT_EQ(torso->localScale().x, torso0 * 1.5f);
  d.Step(2 * kStepsPerSecond);  // 5 s after the second
  EXPECT_FLOAT_EQ(bottle->localScale().x, bottle0);
  EXPECT_FLOAT_EQ(torso->localScale().x, torso0);
  EXPECT_FALSE(d.giant->BIG);
}

// Unhooked from the hand, the bottle's path shows the moves alone: to the head, four wind-up
// steps against the aim, then forward along it on every step to the end.
TEST(PotionGeant, WindsUpFourStepsThenPunchesAlongTheAim) {
  PotionDuel d;
  d.Step(5);
  d.cont->hj->SetEnabled(false);
  Rigidbody2D* rb = d.giant->rbPotion.get();
  rb->SetBodyType(BodyType::Kinematic);
  const Vec2 head = d.pd(0)->tete->position();
  const Vec2 aim = Vec2{0.6f, 0.8f};
  d.pd(0)->dirPower = aim;
  d.giant->activated(12, d.pd(0), 0, 0);
  const Vec2 step = aim * (d.giant->speedDash * Time::fixedDeltaTime());
  Vec2 expected = head;
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    d.Step(1);
    expected = i <= kPotionGeant.windUpSteps ? expected - step : expected + step;
    EXPECT_NEAR(rb->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(rb->position().y, expected.y, 1e-3f);
  }
}

// Feet and balance go off at step 5 and come back at step 20, or at the end of a shorter
// draught; a draught under 5 steps never takes them.
TEST(PotionGeant, LimpFromStepFiveToTwentyOrTheEnd) {
  for (int duration : {3, 4, 5, 6, 12, 20, 40}) {
    SCOPED_TRACE(duration);
    PotionDuel d;
    ASSERT_NE(d.giant, nullptr);
    d.Step(5);
    ASSERT_TRUE(d.AllLimbs(true));
    d.giant->activated(duration, d.pd(0), 0, 0);
    for (int step = 1; step <= 45; ++step) {
      d.Step(1);
      const bool off = step >= kPotionGeant.limpFrom && step < std::min(kPotionGeant.limpUntil, duration);
      ASSERT_TRUE(d.AllLimbs(!off)) << "step " << step;
    }
    EXPECT_FALSE(d.giant->enabled());
  }
}

// Only what step 5 took comes back: a foot already off stays off, and a holder that died
// while limp keeps everything off.
TEST(PotionGeant, GivesBackOnlyWhatItTook) {
  {
    PotionDuel d;
    d.Step(5);
    Pied* foot = d.pd(0)->pieds.at(1);
    foot->SetEnabled(false);
    d.giant->activated(40, d.pd(0), 0, 0);
    d.Step(25);
    EXPECT_FALSE(foot->enabled());
    EXPECT_TRUE(d.pd(0)->pieds.at(0)->enabled());
    EXPECT_TRUE(d.pd(0)->corps.at(0)->enabled());
  }
  {
    PotionDuel d;
    d.Step(5);
    d.giant->activated(40, d.pd(0), 0, 0);
    d.Step(10);
    d.hp[0]->ApplyDamage(20.f);
    ASSERT_TRUE(d.hp[0]->death);
    d.Step(15);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_FALSE(d.pd(0)->pieds.at(i)->enabled());
      EXPECT_FALSE(d.pd(0)->corps.at(i)->enabled());
    }
  }
}

// A holder without a health record still drinks: the bottle grows and punches, nothing fails.
TEST(PotionGeant, HolderWithoutHealthRecord) {
  PotionDuel d;
  d.Step(5);
  Destroy(d.hp[0]);
  d.pd(0)->CharData = nullptr;
  d.Step(1);
  const float torso0 = d.pd(0)->corpsR->transform()->localScale().x;
  d.giant->activated(30, d.pd(0), 0, 0);
  EXPECT_FLOAT_EQ(d.cont->transform()->localScale().x, 1.5f);
  d.Step(40);
  EXPECT_FLOAT_EQ(d.pd(0)->corpsR->transform()->localScale().x, torso0);
  EXPECT_TRUE(d.AllLimbs(true));
}

// One splash at a time, where the bottle strikes a fighter or a weapon, only while drinking.
TEST(PotionGeant, OneSplashAtATimeOnAFighterOrWeapon) {
  PotionDuel d;
  d.Step(5);
  GameObject* foeBody = d.pd(1)->corpsR->gameObject();
  GameObject* floor = d.world.floor();
  d.giant->OnCollisionEnter2D(Touch(foeBody));
  EXPECT_EQ(d.giant->Flow.get(), nullptr);  // not drinking yet: no splash made
  d.giant->activated(200, d.pd(0), 0, 0);
  GameObject* flow = d.giant->Flow.get();
  ASSERT_NE(flow, nullptr);
  EXPECT_FALSE(flow->activeSelf());
  d.giant->OnCollisionEnter2D(Touch(floor));
  EXPECT_FALSE(flow->activeSelf());
  d.giant->OnCollisionEnter2D(Touch(foeBody));
  ASSERT_TRUE(flow->activeSelf());
  // At the bottle; it rides on it from there.
  EXPECT_NEAR(Vec2::Distance(flow->transform()->position(), d.cont->transform()->position()), 0.f, 1e-4f);
  d.Step(3);
  const Vec3 at = flow->transform()->localPosition();
  d.giant->OnCollisionEnter2D(Touch(d.cont->gameObject()));  // a weapon, while one shows
  EXPECT_EQ(flow->transform()->localPosition(), at);
  d.Step(20);
  EXPECT_FALSE(flow->activeSelf());  // it hid itself
  d.giant->OnCollisionEnter2D(Touch(d.cont->gameObject()));
  EXPECT_TRUE(flow->activeSelf());
}

// The fuse count multiplied by each contact: a table over the kinds of contact.
TEST(PotionExpose, ContactsMultiplyTheCountUpToTheFuse) {
  PotionDuel d;
  GameObject* potion = Instantiate("ThrownPotion", Vec3{0, 20, 0});
  ASSERT_NE(potion, nullptr);
  potion->SetActive(true);
  auto* fuse = potion->GetComponent<PotionExpose>();
  ASSERT_NE(fuse, nullptr);
  const int len = fuse->timeToDesactive;
  ASSERT_GT(len, 31);
  Scene& s = d.world.engine().scene();
  auto other = [&](int layer, const char* tag) {
    GameObject* go = s.CreateGameObject("Other");
    go->SetLayer(layer);
    go->tag = tag;
    return go;
  };
  GameObject* floor = other(Layers::kGround, Tags::kGround);
  GameObject* blocks = other(Layers::kLooseBlocks, Tags::kGround);
  GameObject* wall = other(Layers::kGround, Tags::kWall);
  GameObject* body = other(Layers::kBody[1], Tags::kLimb);
  struct Case {
    const char* what;
    GameObject* with;
    bool mega, insta;
    int before, after;
  };
  const Case cases[] = {
      {"first step", body, false, false, 0, 0},
      {"body after 10", body, false, false, 10, 30},
      {"ground of layer 10", floor, false, false, 10, 10},
      {"ground tag elsewhere", blocks, false, false, 10, 30},
      {"wall", wall, false, false, 10, 30},
      {"mega bomb", body, true, false, 10, 10},
      {"insta on a body", body, false, true, 1, 30},
      {"insta on the ground", floor, false, true, 2, 20},
      {"insta past the fuse", body, false, true, 10, len},
      {"insta elsewhere, ground", blocks, false, true, 10, len},
      {"ordinary past the fuse", body, false, false, len - 1, len},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fuse->MegaBomb = c.mega;
    fuse->InstaExplose = c.insta;
    fuse->time = c.before;
    fuse->OnCollisionEnter2D(Touch(c.with));
    EXPECT_EQ(fuse->time, c.after);
  }
  // Contact after contact never overflows the count.
  fuse->MegaBomb = false;
  fuse->InstaExplose = true;
  fuse->time = len - 1;
  for (int i = 0; i < 40; ++i) fuse->OnCollisionEnter2D(Touch(floor));
  EXPECT_EQ(fuse->time, len);
}

// A thrown potion smokes while its fuse runs, explodes at the fuse length, and goes off once
// its blast has hidden itself; its blast hurts the other side for the thrower.
TEST(PotionExpose, ExplodesAtTheFuseAndGoesOffAfterItsBlast) {
  ListenToCredits listen;
  PotionDuel d;
  ASSERT_NE(d.toss, nullptr);
  d.Step(5);
  // Thrown from high above the foe, straight down onto it.
  d.toss->SpawnPoint->SetPosition(Vec3{FighterWorld::X(d.pd(1)), 3.5f, 0});
  d.pd(0)->dirPower = {0, 1};
  d.toss->activated(10, d.pd(0), 0, 0);
  Rigidbody2D* thrown = d.toss->Bullet(0);
  ASSERT_NE(thrown, nullptr);
  GameObject* potion = thrown->gameObject();
  auto* fuse = potion->GetComponent<PotionExpose>();
  ASSERT_TRUE(potion->activeSelf());
  EXPECT_TRUE(fuse->Fumer->activeSelf());
  int steps = 0;
  while (!fuse->explose && steps < fuse->timeToDesactive + 1) {
    d.Step(1);
    ++steps;
  }
  ASSERT_TRUE(fuse->explose);
  EXPECT_LT(steps, fuse->timeToDesactive);  // its contact with the foe shortened the fuse
  EXPECT_FALSE(fuse->Fumer->activeSelf());
  EXPECT_TRUE(fuse->Explosion->activeSelf());
  EXPECT_NEAR(potion->transform()->localScale().x, 0.85f * d.cont->transform()->localScale().x, 1e-4f);
  for (int i = 0; i < 30 && potion->activeSelf(); ++i) {
    EXPECT_TRUE(fuse->Explosion->activeSelf() || !potion->activeSelf());
    d.Step(1);
  }
  EXPECT_FALSE(potion->activeSelf());
  EXPECT_FALSE(fuse->Explosion->activeSelf());
  EXPECT_LT(d.hp[1]->Hp, 1.f);
  bool credited = false;
  for (const Credit& c : Credits())
    if (c.victim == d.hp[1]) {
      EXPECT_EQ(c.striker, d.pd(0));
      credited = true;
    }
  EXPECT_TRUE(credited);
}

// Seeded bot matches, potion against sword: it fires in every one, both powers come up across
// them, and no living holder is left limp by a draught that has ended.
TEST(PotionMatch, BothPowersAndNoHolderLeftLimp) {
  constexpr int kMatches = 20;
  bool draught = false, thrown = false;
  int dealt = 0;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kPotion, seed));
    m.Step();
    auto* cont = m.engine().scene().FindObjectOfType<PotionCont>(true);
    ASSERT_NE(cont, nullptr);
    auto* giant = dynamic_cast<PotionGeant*>(cont->Abilities.at(0));
    auto* toss = dynamic_cast<InstanteProjectil*>(cont->Abilities.at(1));
    ASSERT_NE(giant, nullptr);
    ASSERT_NE(toss, nullptr);
    const PlayerDirection* holder = cont->playDir;
    ASSERT_NE(holder, nullptr);
    while (m.Step()) {
      if (!giant->enabled() && !holder->CharData->death) {
        ASSERT_FALSE(giant->Limp()) << "step " << m.steps();
      }
    }
    const MatchResult r = m.Result();
    EXPECT_EQ(r.places.at(0).weapon, WeaponNumber::kPotion);
    EXPECT_GT(r.places.at(0).abilitiesFired, 0);
    dealt += r.places.at(0).damageDealt > 0;
    draught |= giant->FirstTime;
    thrown |= toss->FirstTime;
    if (!holder->CharData->death && !giant->enabled()) {
      for (size_t i = 0; i < 2; ++i)
        for (const Component* c : {static_cast<const Component*>(holder->pieds.at(i)),
                                   static_cast<const Component*>(holder->corps.at(i))})
          EXPECT_TRUE(c->enabled() || HeldOffByFighterState(*holder, c));
    }
  }
  EXPECT_TRUE(draught);
  EXPECT_TRUE(thrown);
  EXPECT_GT(dealt, kMatches / 2);
}
