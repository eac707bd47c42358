#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/lollipop/LollipopCont.h"
#include "weapons/lollipop/LollipopGrab.h"
#include "weapons/lollipop/LollipopHit.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

constexpr float kTemplateDamage = 0.12f;

// A lollipop fighter against a sword fighter, far apart; only scripted contacts reach the
// lollipop's ability.
struct LollipopDuel : testsupport::WeaponDuel {
  LollipopDuel() : WeaponDuel({.prefabs = {"Lollipop", "Sword"}, .spacing = 30.f}) {
    lollipop = weaponAs<LollipopCont>(0);
    grab = lollipop->GetComponent<LollipopGrab>();
    for (auto* c : lollipop->gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
  }
  CollisionWeapon* hit() const { return lollipop->colWeap[0]; }
  // Fires along `aim` for `steps` of running time.
  void Fire(Vec2 aim, int steps = 130) {
    pd(0)->dirPower = aim;
    grab->activated(steps, pd(0), 0, team[0]);
  }
  // A contact of the lollipop with `part`, as the physics delivers it.
  void Touch(Rigidbody2D* part) { grab->OnCollisionEnter2D(ContactWith(part, part->position())); }
  Rigidbody2D* foeTorso() const { return hp[1]->corps; }
  Rigidbody2D* foeSword() const { return weapon[1]->GetComponent<Rigidbody2D>(); }
  void BalanceOff() {
    for (Pied* p : pd(0)->pieds) p->SetEnabled(false);
    for (Equilibre* e : pd(0)->corps) e->SetEnabled(false);
  }
  bool BalanceOn() const {
    bool on = true;
    for (size_t i = 0; i < 2; ++i) on = on && pd(0)->pieds[i]->enabled() && pd(0)->corps[i]->enabled();
    return on;
  }
  static bool effectOn(const Ref<GameObject>& r) {
    GameObject* g = r.get();
    return g && g->activeSelf();
  }
  LollipopCont* lollipop = nullptr;
  LollipopGrab* grab = nullptr;
};

}  // namespace

TEST(LollipopSetUp, ReadyColoursOnlyOnceTheFirstCooldownEnds) {
  LollipopDuel d;
  ASSERT_NE(d.lollipop, nullptr);
  const Color start = d.lollipop->sp->color;
  d.Step(kWeaponCycle.startDelay - 10);
  EXPECT_EQ(d.lollipop->sp->color, start);  // the scene start leaves them
  FighterWorld::SetStick(d.pd(0), {1, 0});
  d.Step(12);
  FighterWorld::SetStick(d.pd(0), {});
  d.Step(2);
  ASSERT_TRUE(d.grab->enabled());
  EXPECT_EQ(d.lollipop->sp->color, kLollipopCycle.coolingFirst);
  EXPECT_EQ(d.lollipop->sp2->color, kLollipopCycle.coolingSecond);
  d.lollipop->TimeAbilityActive = 1;
  d.Step();
  EXPECT_EQ(d.lollipop->sp->color, d.lollipop->weapData->colAt(0));
  EXPECT_EQ(d.lollipop->sp2->color, Color::white());
}


// A dash that meets nothing: every body of the holder kicked by twice the aim at once, the
// lollipop pulled along the aim for five steps (against a dash with no pull), then at step 40
// balance back and every body slowed to a fifth; the arms held stunned meanwhile.
TEST(LollipopDash, MeetingNothingEndsAtStepFortyWithBalanceAndAFifthOfTheSpeed) {
  for (float side : {1.f, -1.f}) {
    SCOPED_TRACE(side);
    float pulled[2]{};
    for (int pullSteps : {5, 0}) {
      LollipopDuel d;
      d.Step(1);
      d.grab->TimeDash = pullSteps;
      CharHP* own = d.hp[0];
      std::vector<Vec2> before;
      for (Rigidbody2D* b : own->allRb) before.push_back(b->velocity());
      // Momentum along x of holder and lollipop: the pull is the only outside push that differs.
      auto momentum = [&] {
        float p = d.lollipop->Rb->velocity().x * d.lollipop->Rb->mass();
        for (Rigidbody2D* b : own->allRb) p += b->velocity().x * b->mass();
        return p;
      };
      d.Fire({side, 0});
      const float p0 = momentum();
      for (size_t i = 0; i < own->allRb.size(); ++i)
        EXPECT_NEAR((own->allRb[i]->velocity() - before[i]).x, 2 * side, 1e-4f);
      EXPECT_TRUE(d.effectOn(d.grab->effectPunch));
      d.Step(5);
      pulled[pullSteps == 5 ? 0 : 1] = momentum() - p0;
      EXPECT_EQ(d.pd(0)->stunBras, kLollipopGrab.stunBras);
      d.Step(33);
      d.BalanceOff();
      d.Step(1);  // step 39
      EXPECT_TRUE(d.grab->Dash);
      EXPECT_FALSE(d.BalanceOn());
      std::vector<Vec2> at39, seen;
      for (Rigidbody2D* b : own->allRb) at39.push_back(b->velocity());
      // Seen from inside step 40, right after the ability ran.
      auto* probe = d.world.engine().scene().CreateGameObject("Probe")->AddComponent<testsupport::InStep>();
      probe->f = [&] {
        for (Rigidbody2D* b : own->allRb) seen.push_back(b->velocity());
      };
      d.Step(1);
      EXPECT_FALSE(d.grab->Dash);
      EXPECT_TRUE(d.BalanceOn());
      ASSERT_EQ(seen.size(), at39.size());
      for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].x, at39[i].x / 5, 1e-3f);
        EXPECT_NEAR(seen[i].y, at39[i].y / 5, 1e-3f);
      }
      probe->f = nullptr;
      EXPECT_FALSE(d.effectOn(d.grab->effectPunch));
    }
    EXPECT_GT((pulled[0] - pulled[1]) * side, 20.f);  // of 500 N x 0.1 s, less the floor's grip
  }
}

// A body contact in the dash: a swing of 90 steps, the lollipop's damage lowered and the holder's
// reduction set (unless it is 0.1 or less), the grabbed torso carried along, then let go at rest
// and both values back as they were.
TEST(LollipopGrab, SwingCarriesTheTorsoAndPutsDamageAndReductionBack) {
  struct Case {
    float damRedu, during, after;
  };
  const Case cases[] = {{1.f, 0.85f, 1.f}, {0.1f, 0.1f, 0.1f}, {0.05f, 0.05f, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damRedu);
    LollipopDuel d;
    d.Step(1);
    d.hp[0]->damRedu = c.damRedu;
    d.Fire({1, 0});
    d.Step(3);
    d.Touch(d.foeTorso());
    EXPECT_TRUE(d.grab->Attack);
    EXPECT_FALSE(d.grab->Dash);
    EXPECT_EQ(d.grab->RotateTime, 90);
    EXPECT_FLOAT_EQ(d.hit()->DAMAGE, 0.022f);
    EXPECT_FLOAT_EQ(d.hp[0]->damRedu, c.during);
    EXPECT_FALSE(d.effectOn(d.grab->effectPunch));
    EXPECT_TRUE(d.BalanceOn());
    d.Step(40);
    // Carried: the torso is where the lollipop was a step ago, far from where it stood.
    EXPECT_LT((d.foeTorso()->position() - d.lollipop->Rb->position()).magnitude(), 3.f);
    d.Step(49);
    EXPECT_TRUE(d.grab->Attack);
    Vec2 released{1, 1};
    auto* probe = d.world.engine().scene().CreateGameObject("Probe")->AddComponent<testsupport::InStep>();
    probe->f = [&] { released = d.foeTorso()->velocity(); };
    d.Step(1);
    EXPECT_FALSE(d.grab->Attack);
    EXPECT_EQ(released, Vec2{});
    probe->f = nullptr;
    EXPECT_FLOAT_EQ(d.hit()->DAMAGE, kTemplateDamage);
    EXPECT_FLOAT_EQ(d.hp[0]->damRedu, c.after);
  }
}

// A weapon contact in the dash: 40 steps of recoil with the shot glow, the lollipop's turn held,
// then the blast leaves from the lollipop along the aim of that moment at 250 / 5 kg.
TEST(LollipopRecoil, BlastLeavesAlongTheAimOfTheMomentAfterFortySteps) {
  LollipopDuel d;
  d.Step(1);
  d.Fire({1, 0});
  d.Step(2);
  d.Touch(d.foeSword());
  EXPECT_TRUE(d.grab->recul);
  EXPECT_FALSE(d.grab->Dash);
  EXPECT_EQ(d.grab->RotateTime, 40);
  EXPECT_TRUE(d.effectOn(d.grab->effectShot));
  EXPECT_FALSE(d.effectOn(d.grab->effectPunch));
  EXPECT_NEAR(d.pd(0)->rb2->velocity().x, -50.f, 1e-3f);
  Rigidbody2D* blast = d.grab->blast.get();
  ASSERT_NE(blast, nullptr);
  d.pd(0)->dirPower = Vec2{0, 1};
  d.Step(39);
  EXPECT_TRUE(d.lollipop->Rb->freezeRotation());
  EXPECT_FALSE(blast->gameObject()->activeSelf());
  d.Step(1);
  EXPECT_FALSE(d.grab->recul);
  EXPECT_TRUE(blast->gameObject()->activeSelf());
  EXPECT_NEAR(blast->velocity().x, 0.f, 0.5f);
  EXPECT_NEAR(blast->velocity().y, 50.f, 0.5f);
  EXPECT_FALSE(d.lollipop->Rb->freezeRotation());
  EXPECT_FALSE(d.effectOn(d.grab->effectShot));
  EXPECT_EQ(Effect::OwnerOf(blast->gameObject()), d.pd(0));
  // It goes out by itself.
  d.Step(200);
  EXPECT_FALSE(blast->gameObject()->activeSelf());
}

// Once a swing or a recoil runs, further contacts of either kind change nothing.
TEST(LollipopGrab, SecondContactInASwingOrARecoilIsIgnored) {
  for (bool firstIsBody : {true, false}) {
    SCOPED_TRACE(firstIsBody);
    LollipopDuel d;
    d.Step(1);
    d.Fire({1, 0});
    d.Step(2);
    d.Touch(firstIsBody ? d.foeTorso() : d.foeSword());
    d.Step(5);
    const int counter = d.grab->RotateTime;
    for (Rigidbody2D* other : {d.foeTorso(), d.foeSword()}) d.Touch(other);
    EXPECT_EQ(d.grab->RotateTime, counter);
    EXPECT_EQ(d.grab->Attack, firstIsBody);
    EXPECT_EQ(d.grab->recul, !firstIsBody);
  }
}

// A running time that ends inside a swing or a recoil: the damage, the reduction and the turn are
// put back when the ability stops, and the next dash starts from the template's damage. A later
// contact starts nothing.
TEST(LollipopGrab, CutShortPutsBackWhatItChanged) {
  for (bool body : {true, false}) {
    SCOPED_TRACE(body);
    LollipopDuel d;
    d.Step(1);
    d.Fire({1, 0}, 20);
    d.Step(2);
    d.Touch(body ? d.foeTorso() : d.foeSword());
    d.Step(18);
    ASSERT_FALSE(d.grab->enabled());
    EXPECT_FLOAT_EQ(d.hit()->DAMAGE, kTemplateDamage);
    EXPECT_FLOAT_EQ(d.hp[0]->damRedu, 1.f);
    EXPECT_FALSE(d.lollipop->Rb->freezeRotation());
    d.Touch(d.foeTorso());
    EXPECT_FALSE(d.grab->Attack);
    d.Fire({1, 0});
    EXPECT_FLOAT_EQ(d.grab->baseDam, kTemplateDamage);
    d.Touch(d.foeTorso());
    d.Step(130);
    EXPECT_FLOAT_EQ(d.hit()->DAMAGE, kTemplateDamage);
  }
}

// A grabbed part with no health record above it still swings, carrying nothing.
TEST(LollipopGrab, PartWithoutHealthSwingsAlone) {
  LollipopDuel d;
  GameObject* box = d.world.engine().scene().CreateGameObject("Crate");
  box->SetLayer(Layers::kBody[1]);
  box->transform()->SetPosition(Vec3{5, 5, 0});
  auto* rb = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  d.Step(1);
  d.Fire({1, 0});
  d.Touch(rb);
  EXPECT_TRUE(d.grab->Attack);
  EXPECT_EQ(d.grab->grabStick.get(), nullptr);
  d.Step(130);
  EXPECT_FLOAT_EQ(d.hit()->DAMAGE, kTemplateDamage);
}

// The balance the grab and the dash's end switch on stays off for a stunned or dead holder.
TEST(LollipopGrab, BalanceStaysOffForTheStunnedAndTheDead) {
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead);
    LollipopDuel d;
    d.Step(1);
    d.Fire({1, 0});
    if (dead)
      d.hp[0]->ApplyDamage(10.f);
    else
      d.hp[0]->stunAct(100.f);
    ASSERT_TRUE(dead ? d.hp[0]->death : d.hp[0]->stun);
    d.BalanceOff();
    d.Touch(d.foeTorso());
    d.Step(1);
    const auto& removed = d.hp[0]->scriptRemove;
    auto keptOff = [&](Component* c) { return dead || std::find(removed.begin(), removed.end(), c) != removed.end(); };
    int checked = 0;
    for (Component* c : {static_cast<Component*>(d.pd(0)->pieds[0]), static_cast<Component*>(d.pd(0)->pieds[1]),
                         static_cast<Component*>(d.pd(0)->corps[0]), static_cast<Component*>(d.pd(0)->corps[1])}) {
      if (!keptOff(c)) continue;
      ++checked;
      EXPECT_FALSE(c->enabled());
    }
    EXPECT_GT(checked, 0);
  }
}

// The ring around the candy: a weapon it meets takes the lollipop's speed (divided by a heavy
// mass, doubled for a light one); a body of any side pushes the holder back.
TEST(LollipopHit, KnocksWeaponsAndPushesTheHolderBackOnEveryBodyLayer) {
  for (int layer : Layers::kBody) {
    SCOPED_TRACE(layer);
    LollipopDuel d;
    d.Step(1);
    d.Fire({1, 0});
    LollipopHit* h = d.grab->effectPunch.get()->GetComponent<LollipopHit>();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->rb.get(), d.lollipop->Rb);
    ASSERT_EQ(h->corps.get(), d.pd(0)->rb2);
    d.lollipop->Rb->SetVelocity({4, 0});
    GameObject* part = d.world.engine().scene().CreateGameObject("Part");
    part->SetLayer(layer);
    part->AddComponent<Rigidbody2D>();
    auto* col = part->AddComponent<BoxCollider2D>();
    h->OnTriggerEnter2D(col);
    EXPECT_NEAR(d.pd(0)->rb2->velocity().x, -12.f, 1e-3f);
  }
  LollipopDuel d;
  d.Step(1);
  d.Fire({1, 0});
  LollipopHit* h = d.grab->effectPunch.get()->GetComponent<LollipopHit>();
  d.lollipop->Rb->SetVelocity({4, 0});
  for (float mass : {0.5f, 2.f}) {
    SCOPED_TRACE(mass);
    Rigidbody2D* sword = d.foeSword();
    sword->SetMass(mass);
    h->OnTriggerEnter2D(sword->GetComponent<Collider2D>());
    EXPECT_NEAR(sword->velocity().x, mass > 1 ? 4 * 5 / mass : 4 * 5 * 2 * mass, 1e-3f);
  }
  EXPECT_TRUE(h->touch);
}
