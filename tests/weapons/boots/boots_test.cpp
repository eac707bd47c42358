#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/boots/BootsCol.h"
#include "weapons/boots/BootsCont.h"
#include "weapons/boots/BootsDash.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

struct BootsDuel : testsupport::WeaponDuel {
  explicit BootsDuel(int t0 = 0, int t1 = 1, float spacing = 8.f)
      : WeaponDuel({.prefabs = {"Boots", "Sword"}, .teams = {t0, t1}, .spacing = spacing}) {
    boots = weaponAs<BootsCont>(0);
  }
  BootsDash* dash() const { return boots->GetComponent<BootsDash>(); }
  BootsCol* col(size_t i) const { return boots->rbBoots[i]->GetComponent<BootsCol>(); }
  // Stick out along `aim`, then released: fires when the boots are ready.
  void Fire(Vec2 aim) {
    FighterWorld::SetStick(pd(0), aim);
    Step(1);
    FighterWorld::SetStick(pd(0), {});
    Step(1);
  }
  // A contact of boot i with `other`, as the physics delivers it.
  void Touch(size_t i, GameObject* other) {
    Collision2D c;
    c.collider = other->GetComponent<Collider2D>();
    c.rigidbody = other->GetComponent<Rigidbody2D>();
    c.gameObject = other;
    c.contacts.push_back({boots->rbBoots[i]->position(), {0, 1}, 0});
    col(i)->OnCollisionEnter2D(c);
  }
  // Every part the kick makes limp.
  std::vector<Component*> LimpParts() const {
    std::vector<Component*> out;
    PlayerDirection* p = pd(0);
    for (Pied* f : p->pieds) out.push_back(f);
    for (Jambe* j : p->jambes) out.push_back(j);
    for (Equilibre* e : p->corps) out.push_back(e);
    return out;
  }
  int Enabled() const {
    int n = 0;
    for (Component* c : LimpParts()) n += c->enabled() ? 1 : 0;
    return n;
  }

  BootsCont* boots = nullptr;
};

}  // namespace

TEST(BootsSetUp, WornOnBothFeetOnTheAbilityLayer) {
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    BootsDuel d(team, 1);
    ASSERT_NE(d.boots, nullptr);
    PlayerDirection* p = d.pd(0);
    EXPECT_TRUE(p->pied1eq);
    EXPECT_TRUE(p->pied2eq);
    EXPECT_FALSE(p->main1eq);  // handed in the first hand's slot, it still takes the feet
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(d.boots->hjBoots[i]->connectedBody(), p->PiedsR[i]);
      GameObject* boot = d.boots->rbBoots[i]->gameObject();
      EXPECT_EQ(boot->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
      // Each boot sits at its own foot, both directly under the fighter.
      EXPECT_EQ(boot->transform()->parent(), p->gameObject()->transform());
      EXPECT_LT((d.boots->rbBoots[i]->position() - p->PiedsR[i]->position()).magnitude(), 0.6f);
      EXPECT_EQ(d.boots->bootPied[i]->rg, p->tete);
      EXPECT_EQ(d.boots->bootPied[i]->DirectionJoueur, p);
      EXPECT_EQ(d.boots->colTeamSP_1[i]->color, d.boots->colTeamSp_1->Colors[static_cast<size_t>(team)]);
      EXPECT_EQ(d.boots->colWeap[i]->PlayerBout2, p);
      EXPECT_EQ(d.boots->colWeap[i]->teamEffect, team);
    }
    for (Jambe* j : p->jambes) EXPECT_EQ(j->revSpeed, kBootsCont.legRevSpeed);
    PointEffector2D* push = d.boots->colWeap[0]->impact;
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->forceMagnitude, kBootsCont.knockForce);
    EXPECT_FLOAT_EQ(push->GetComponent<CircleCollider2D>()->radius(), kBootsCont.knockRadius);
    const Color trail = d.boots->colTeamIndic->Colors[static_cast<size_t>(team)];
    EXPECT_EQ(d.boots->spTrails[1]->trails.colorOverLifetime.Evaluate(0.5f), trail);
    // The second boot takes the first one's scale a moment later.
    d.boots->rbBoots[0]->transform()->SetLocalScale({1.2f, 1.2f, 1});
    d.Step(6);
    EXPECT_EQ(d.boots->rbBoots[1]->transform()->localScale(), (Vec3{1.2f, 1.2f, 1}));
  }
}

TEST(BootsSetUp, RefusedOnlyWhenTheFirstFootIsTaken) {
  struct Case {
    bool pied1, pied2, accepted;
  };
  for (Case c : {Case{true, false, false}, Case{false, true, true}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.pied1 << c.pied2);
    FighterWorld w;
    PlayerDirection* p = w.fighter(0);
    p->pied1eq = c.pied1;
    p->pied2eq = c.pied2;
    auto* boots = WeaponKit::Give<BootsCont>("Boots", p, 0, WeaponSlot::BothFeet);
    EXPECT_EQ(boots != nullptr, c.accepted);
    if (!c.accepted) {
      // The refused boots leave the legs as they were.
      for (Jambe* j : p->jambes) EXPECT_NE(j->revSpeed, kBootsCont.legRevSpeed);
      w.Step(2);
      EXPECT_EQ(FindObjectOfType<BootsCont>(true), nullptr);
    }
  }
}

// Loose boots (no feet, no gravity) and a lone head: the thrust alone moves them.
TEST(BootsDash, ThrustOnlyAbove141StepsLeft) {
  struct Case {
    int running;
    int thrustSteps;
  };
  for (Case c : {Case{150, 9}, Case{142, 1}, Case{141, 0}, Case{100, 0}}) {
    SCOPED_TRACE(c.running);
    eng::Engine engine;
    Physics2D::SetGravity({0, 0});
    GameObject* holderGo = engine.scene().CreateGameObject("holder");
    auto* holder = holderGo->AddComponent<PlayerDirection>();
    holder->SetEnabled(false);
    GameObject* headGo = engine.scene().CreateGameObject("head");
    holder->tete = headGo->AddComponent<Rigidbody2D>();
    holder->tete->SetMass(2);
    GameObject* w = Instantiate("Boots");
    auto* boots = w->GetComponent<BootsCont>();
    auto* dash = w->GetComponent<BootsDash>();
    for (size_t i = 0; i < 2; ++i) {
      boots->hjBoots[i]->SetEnabled(false);
      boots->rbBoots[i]->GetComponent<BootsCol>()->cc->SetEnabled(false);
    }
    engine.StepOnce();
    holder->dirPower = {0, 1};
    dash->activated(c.running, holder, 0, 0);
    for (int i = 0; i < 160; ++i) engine.StepOnce();
    const float dt = Time::fixedDeltaTime();
    for (Rigidbody2D* b : boots->rbBoots)
      EXPECT_NEAR(b->velocity().y, c.thrustSteps * dash->speedDash * dt / b->mass(), 1e-3f);
    // Pulled back by half the thrust after each boot.
    EXPECT_NEAR(holder->tete->velocity().y, -c.thrustSteps * dash->speedDash * dt / 2, 1e-3f);
    EXPECT_FALSE(dash->enabled());
    EXPECT_FALSE(dash->GoOn1 || dash->GoOn2);
  }
}

TEST(BootsKick, LimpUntilABootTouchesAndTheIndicatorFollows) {
  BootsDuel d;
  d.Step(100);
  const int parts = static_cast<int>(d.LimpParts().size());
  ASSERT_EQ(d.Enabled(), parts);
  d.Fire({0, 1});
  BootsDash* dash = d.dash();
  ASSERT_TRUE(dash->enabled());
  EXPECT_TRUE(d.boots->Limp());
  EXPECT_EQ(d.Enabled(), 0);
  EXPECT_EQ(d.boots->spTrails[0]->trails.colorOverLifetime.Evaluate(0), Color::white());
  // Both thrust streaks and the blast are made on first use; the blast waits for a touch.
  ASSERT_NE(dash->PropulsePunch[0].get(), nullptr);
  ASSERT_NE(dash->PropulsePunch[1].get(), nullptr);
  ASSERT_NE(dash->ExplosionBoots.get(), nullptr);
  EXPECT_FALSE(dash->ExplosionBoots->activeSelf());
  // Kicked up, the fighter comes down on a boot: the touch gives the balance back.
  int steps = 0;
  while (d.boots->Limp() && steps < 300) {
    d.Step(1);
    ++steps;
  }
  EXPECT_FALSE(d.boots->Limp());
  EXPECT_EQ(d.Enabled(), parts);
  // The trails show the side's colour again once the cooldown is over.
  d.Step(d.boots->TimeAbilityActive);
  EXPECT_EQ(d.boots->spTrails[0]->trails.colorOverLifetime.Evaluate(0), d.boots->colTeamIndic->Colors[0]);
}

TEST(BootsKick, TouchGivesBackOnlyWhatTheKickTook) {
  enum class Then { Nothing, Death, Stun, Freeze, Drop, AlreadyStunned };
  struct Case {
    Then then;
    const char* what;
  };
  const Case cases[] = {{Then::Nothing, "plain kick"},    {Then::Death, "died while limp"},
                        {Then::Stun, "stunned while limp"}, {Then::Freeze, "frozen while limp"},
                        {Then::Drop, "dropped while limp"}, {Then::AlreadyStunned, "stunned before the kick"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootsDuel d;
    PlayerDirection* p = d.pd(0);
    CharHP* hp = d.hp[0];
    d.Step(100);
    if (c.then == Then::AlreadyStunned) hp->stunAct(10);
    d.Fire({1, 0});
    ASSERT_TRUE(d.dash()->enabled());
    switch (c.then) {
      case Then::Death: hp->ApplyDamage(20); break;
      case Then::Stun: hp->stunAct(10); break;
      case Then::Freeze: hp->congelat(300); break;
      case Then::Drop: p->setStanding(false); break;
      default: break;
    }
    d.Touch(0, d.world.floor());
    const bool allBack = c.then == Then::Nothing;
    for (Component* part : d.LimpParts()) {
      bool expectOn = allBack;
      // Dropped, only the lower torso's balance is the kick's to give back.
      if (c.then == Then::Drop) expectOn = part == p->corps[1];
      EXPECT_EQ(part->enabled(), expectOn);
    }
    EXPECT_FALSE(d.boots->Limp());
    // Given back once: what is switched off later stays off at the next touch.
    if (allBack) {
      p->corps[0]->SetEnabled(false);
      d.Touch(1, d.world.floor());
      EXPECT_FALSE(p->corps[0]->enabled());
    }
    // A dead wearer's balance never comes back, and its boots stop holding its head up.
    if (c.then == Then::Death) {
      d.Touch(1, d.world.floor());
      for (Equilibre* e : p->corps) EXPECT_FALSE(e->enabled());
      EXPECT_FALSE(d.boots->bootPied[0]->enabled());
    }
  }
}

TEST(BootsKick, BothBootsTouchingInOneStepMakeOneBlast) {
  BootsDuel d;
  d.Step(100);
  d.Fire({1, 0});
  BootsDash* dash = d.dash();
  GameObject* blast = dash->ExplosionBoots.get();
  ASSERT_NE(blast, nullptr);
  const Vec2 first = d.boots->rbBoots[0]->position();
  d.Touch(0, d.world.floor());
  d.Touch(1, d.world.floor());
  EXPECT_FALSE(dash->GoOn1);
  EXPECT_FALSE(dash->GoOn2);
  EXPECT_TRUE(blast->activeSelf());
  // The second touch found it showing and left it at the first boot.
  EXPECT_NEAR((Vec2(blast->transform()->position()) - first).magnitude(), 0, 1e-4f);
  // Later touches of the same kick make no new blast.
  d.Step(20);
  EXPECT_FALSE(blast->activeSelf());
  d.Touch(0, d.world.floor());
  EXPECT_FALSE(blast->activeSelf());
}

TEST(BootsKick, LavaGroundTakesTheColliderBriefly) {
  struct Case {
    int layer;
    const char* tag;
    bool off;
  };
  for (Case c : {Case{Layers::kLava, Tags::kGround, true}, Case{Layers::kLava, Tags::kWall, true},
                 Case{Layers::kLava, "Untagged", false}, Case{Layers::kGround, Tags::kGround, false}}) {
    SCOPED_TRACE(testing::Message() << c.layer << " " << c.tag);
    BootsDuel d;
    d.Step(1);
    GameObject* ground = d.world.engine().scene().CreateGameObject("Surface");
    ground->SetLayer(c.layer);
    ground->tag = c.tag;
    ground->AddComponent<BoxCollider2D>();
    Collider2D* cc = d.col(0)->cc;
    d.Touch(0, ground);
    EXPECT_EQ(cc->enabled(), !c.off);
    d.Step(2);  // 0.04 s
    EXPECT_EQ(cc->enabled(), !c.off);
    d.Step(1);
    EXPECT_TRUE(cc->enabled());
  }
}

TEST(BootsKick, KicksWithoutDamageAsInFootball) {
  BootsDuel d(0, 1, 3.f);
  d.Step(12);
  CollisionWeapon* boot = d.boots->colWeap[0];
  boot->DAMAGE = 0;
  Rigidbody2D* chest = d.pd(1)->corpsR;
  const Vec2 v0 = chest->velocity();
  const float hp0 = d.hp[1]->Hp;
  testsupport::WeaponDuel::Strike(boot, chest, chest->position() + Vec2{-0.3f, 0});
  d.Step(1);
  EXPECT_EQ(d.hp[1]->Hp, hp0);
  EXPECT_GT((chest->velocity() - v0).magnitude(), 0.5f);
}
