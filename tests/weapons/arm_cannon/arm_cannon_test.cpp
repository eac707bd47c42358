// The arm cannon: the power draw, the automatic fire, the green shot, the red laser's charge,
// the plasma, and real matches.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "support/BotDuel.h"
#include "support/WeaponDuel.h"
#include "weapons/arm_cannon/ArmCannonCont.h"
#include "weapons/arm_cannon/ArmCannonGreen.h"
#include "weapons/arm_cannon/ArmCannonRedLaser.h"
#include "weapons/arm_cannon/plasma.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// Stands in for an ability: notes the step and the duration of each activation.
class Probe : public ABILITY_CLASS {
 public:
  // Borrowed pointer to the rig's step counter. While it is null, activations are still recorded,
  // but with step 0.
  const int* clock = nullptr;
  std::vector<int> steps, durations;
  void activated(int timeAb, PlayerDirection*, int, int) override {
    steps.push_back(clock ? *clock : 0);
    durations.push_back(timeAb);
  }
};

// Fighter 0 holds the cannon and fighter 1 holds `foe`, or nothing when it is empty. Tests that
// compare step numbers must advance through Steps(), because a plain Step() moves the world
// without moving `step`.
struct CannonRig : WeaponDuel {
  explicit CannonRig(std::string foe = "")
      : WeaponDuel({.prefabs = {"ArmCannon", foe}, .teams = {0, 1}, .spacing = 30.f}) {
    cannon = weaponAs<ArmCannonCont>(0);
  }
  // Takes the slot by reference, so the cannon's own pointer is redirected and its next activation
  // through that slot lands in the probe. The probe keeps a pointer to this rig's `step`, so the
  // rig has to stay where it is while the probe can still be activated.
  Probe* ProbeFor(ABILITY_CLASS*& slot) {
    auto* p = cannon->gameObject()->AddComponent<Probe>();
    p->clock = &step;
    slot = p;
    return p;
  }
  // `step` goes up after the world has stepped, so a probe activated during a step reads that
  // step's own number, counted from 1.
  void Steps(int n) {
    for (int i = 0; i < n; ++i, ++step) Step();
  }
  // Gives null when the ability in slot n is not a T, and at() throws when n is out of range.
  template <typename T>
  T* Power(int n) const {
    return dynamic_cast<T*>(cannon->Abilities.at(static_cast<size_t>(n)));
  }
  // Calls the handler directly with a hand-built contact at the part's position. No physics step
  // runs, so the bodies need not be near each other and step counts taken afterwards start exactly
  // at the touch.
  static void Touch(Component* c, Rigidbody2D* part) {
    Collision2D col;
    col.collider = part->GetComponent<Collider2D>();
    col.rigidbody = part;
    col.gameObject = part->gameObject();
    col.contacts.push_back({part->position(), {0, 1}, 0});
    c->OnCollisionEnter2D(col);
  }

  ArmCannonCont* cannon = nullptr;
  int step = 1;  // the number of the next step
};

}  // namespace

TEST(ArmCannonDraw, PowerZeroAtSetUpADrawAtStartAndOnlyWhenTheCooldownReachesZero) {
  CannonRig d;
  ArmCannonCont* c = d.cannon;
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  EXPECT_EQ(c->AbilityActive, 0);
  EXPECT_EQ(c->sp->color, c->PowerColor(0));
  d.Steps(1);
  EXPECT_EQ(c->sp->color, c->PowerColor(c->AbilityActive));
  // The counter before a step: only the step that takes it from 1 to exactly 0 draws.
  struct Case {
    int before;
    bool draws;
  } cases[] = {{1, true}, {0, false}, {-1, false}, {-30, false}, {2, false}, {50, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.before);
    // 7 lies outside the valid powers 0 to 2, so finding it unchanged after the step proves that
    // no draw took place.
    c->AbilityActive = 7;  // no power: a draw replaces it
    c->TimeAbilityActive = k.before;
    d.Steps(1);
    if (k.draws) {
      EXPECT_GE(c->AbilityActive, 0);
      EXPECT_LT(c->AbilityActive, 3);
      EXPECT_EQ(c->sp->color, c->PowerColor(c->AbilityActive));
    } else {
      EXPECT_EQ(c->AbilityActive, 7);
    }
  }
  // Every power comes up, repeats allowed.
  std::array<int, 3> seen{};
  // Setting the counter to 1 before each step forces one draw per step. An even draw would give
  // each power about 100 of the 300, so the bound of 50 leaves wide room for chance.
  for (int i = 0; i < 300; ++i) {
    c->TimeAbilityActive = 1;
    d.Steps(1);
    ++seen.at(static_cast<size_t>(c->AbilityActive));
  }
  for (int n : seen) EXPECT_GT(n, 50);
}

TEST(ArmCannonCycle, FiringAPowerUsesItsEntriesAndTurnsBlack) {
  CannonRig d;
  ArmCannonCont* c = d.cannon;
  std::array<Probe*, 3> probes{};
  // The probes go in before the first step, so no real ability runs and each activation's duration
  // can be read back.
  for (int n = 0; n < 3; ++n) probes[static_cast<size_t>(n)] = d.ProbeFor(c->Abilities[static_cast<size_t>(n)]);
  d.Steps(1);
  for (int n : {2, 0, 1}) {
    SCOPED_TRACE(n);
    // Fired directly, with no stick or countdown involved. Each power is fired once in the loop,
    // which is why its probe must hold exactly one duration.
    c->activePower(n, 0);
    EXPECT_EQ(c->AbilityActive, n);
    EXPECT_EQ(c->TimeAbilityActive, c->weapData->CooldownAt(n));
    EXPECT_EQ(c->TimeAbilityActiveMax, c->weapData->CooldownAt(n));
    EXPECT_EQ(c->sp->color, Color::black());
    ASSERT_EQ(probes[static_cast<size_t>(n)]->durations.size(), 1u);
    EXPECT_EQ(probes[static_cast<size_t>(n)]->durations[0], c->weapData->ActiveDurationAt(n));
  }
}

TEST(ArmCannonCycle, AutomaticFireEveryRepeatWhileHeldWithNoMagazineAndThroughTheCooldown) {
  CannonRig d;
  ArmCannonCont* c = d.cannon;
  Probe* p = d.ProbeFor(c->ConstantShot);
  const int R = c->TimeRepeatShoot;
  ASSERT_GT(R, 0);
  FighterWorld::SetStick(d.pd(0), {1, 0});
  // Holding the stick from the start gives no shot during the first 99 steps; the first one is due
  // on step 100.
  d.Steps(99);
  EXPECT_TRUE(p->steps.empty());
  // Ends exactly on the tenth shot: 99 + 1 + 9R = 100 + 9R. With R = 5 the shots would fall on
  // steps 100, 105 and so on up to 145.
  d.Steps(1 + 9 * R);
  std::vector<int> want;
  for (int i = 0; i < 10; ++i) want.push_back(100 + i * R);
  EXPECT_EQ(p->steps, want);
  EXPECT_EQ(p->durations.front(), kArmCannonCycle.autoShotDuration);
  // Released: nothing; held again during a power's cooldown: it goes on.
  FighterWorld::SetStick(d.pd(0), {});
  d.Steps(1);  // the release fires the drawn power
  EXPECT_GT(c->TimeAbilityActive, 0);
  d.Steps(2 * R);
  // Counted after the pause, so the comparison below covers just the one step with the stick held
  // again. That step must shoot at once, while the power's cooldown is still above zero.
  const size_t before = p->steps.size();
  FighterWorld::SetStick(d.pd(0), {0, 1});
  d.Steps(1);
  EXPECT_EQ(p->steps.size(), before + 1);
  EXPECT_GT(c->TimeAbilityActive, 0);
}

TEST(ArmCannonGreen, RefiredInFlightTheSameShotComesBackAndGainsSpeed) {
  CannonRig d;
  auto* g = d.Power<ArmCannonGreen>(0);
  ASSERT_NE(g, nullptr);
  PlayerDirection* pd = d.pd(0);
  pd->dirPower = {1, 0};
  g->activated(10, pd, 0, 0);
  Rigidbody2D* shot = g->Bullet(0);
  ASSERT_NE(shot, nullptr);
  ASSERT_NE(g->effectShot.get(), nullptr);
  // The launch is an impulse, so the speed gained is SpeedBullet over the mass. It points against
  // dirPower: aiming right sends the shot left.
  const float kick = g->SpeedBullet / shot->mass();
  EXPECT_NEAR(shot->velocity().x, -kick, 1e-3f);
  d.Step(3);
  ASSERT_TRUE(shot->gameObject()->activeSelf());
  // The velocity just before refiring. The second launch must add to it, not replace it: x stays
  // as it was, and aiming down adds one kick upwards.
  const Vec2 flying = shot->velocity();
  pd->dirPower = {0, -1};
  g->activated(10, pd, 0, 0);
  EXPECT_EQ(g->Bullet(0), shot);
  const Vec3 muzzle = g->SpawnPoint->position();
  EXPECT_NEAR(shot->transform()->position().x, muzzle.x, 1e-4f);
  EXPECT_NEAR(shot->transform()->position().y, muzzle.y, 1e-4f);
  EXPECT_NEAR(shot->velocity().x, flying.x, 1e-3f);
  EXPECT_NEAR(shot->velocity().y, flying.y + kick, 1e-3f);
  GameObject* fx = g->effectShot.get();
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_NEAR(fx->transform()->position().x, muzzle.x, 1e-4f);
  EXPECT_EQ(fx->transform()->parent(), nullptr);
}

// 40 charge steps hold the fighter back and push the cannon; the laser leaves on the 39th.
TEST(ArmCannonRedLaser, FortyChargeStepsHoldTheFighterBackAndTheLaserLeavesOnThe39th) {
  CannonRig d;
  auto* r = d.Power<ArmCannonRedLaser>(1);
  ASSERT_NE(r, nullptr);
  EXPECT_GE(d.cannon->weapData->ActiveDurationAt(1), ArmCannonRedLaser::kShortestDuration);
  PlayerDirection* pd = d.pd(0);
  pd->dirPower = {0.6f, 0.8f};
  // 45 steps outlast the 40 of the hold, so the last five show the fighter's bodies moving
  // unhindered again.
  r->activated(45, pd, 0, 0);
  ASSERT_NE(r->Laser(), nullptr);
  ASSERT_NE(r->LaserPrep.get(), nullptr);
  ASSERT_NE(r->LaserEffect.get(), nullptr);
  EXPECT_TRUE(r->LaserPrep->activeSelf());
  EXPECT_FALSE(r->LaserEffect->activeSelf());
  EXPECT_EQ(r->LaserEffect->transform()->parent(), nullptr);
  Rigidbody2D* laser = r->Laser();
  const std::array<Rigidbody2D*, 3> held{pd->AvanceCorps, pd->rb2, pd->tete};
  for (int step = 1; step <= 45; ++step) {
    SCOPED_TRACE(step);
    // The velocity is set afresh before each step, so the slowdown is measured for one step and
    // does not compound. During the charge 3 becomes 2 and -1.5 becomes -1.
    for (Rigidbody2D* b : held) b->SetVelocity({3, -1.5f});
    const Vec2 before = laser->velocity();
    // Since the world does not step, gravity and the solver change nothing, and each velocity
    // difference comes from the ability alone.
    r->FixedUpdate();  // the ability's own step, without the world's
    const float f = step <= 40 ? 1 / 1.5f : 1.f;
    for (Rigidbody2D* b : held) {
      EXPECT_NEAR(b->velocity().x, 3 * f, 1e-4f);
      EXPECT_NEAR(b->velocity().y, -1.5f * f, 1e-4f);
    }
    EXPECT_EQ(laser->gameObject()->activeSelf(), step >= 39);
    if (step == 39) {
      const Vec3 at = r->transform()->position();
      EXPECT_NEAR(laser->transform()->position().x, at.x, 1e-4f);
      // The aim (0.6, 0.8) is about 53.13 degrees, so the laser is turned to about 143.13.
      // DeltaAngle makes angles a full turn apart compare as equal.
      EXPECT_NEAR(Mathf::DeltaAngle(laser->transform()->eulerZ(), Mathf::Atan2Deg(0.8f, 0.6f) + 90), 0, 1e-3f);
      const Vec2 dv = laser->velocity() - before;
      EXPECT_NEAR(dv.x, -0.6f * r->SpeedBullet / laser->mass(), 1e-2f);
      EXPECT_NEAR(dv.y, -0.8f * r->SpeedBullet / laser->mass(), 1e-2f);
      EXPECT_TRUE(r->LaserEffect->activeSelf());
    }
    EXPECT_EQ(r->enabled(), step < 45);
  }
}

// 38 is the longest duration that still ends before the firing step, 39. The 60 world steps
// outlast all three durations, so a late laser would be caught too.
TEST(ArmCannonRedLaser, AShorterRunNeverFires) {
  for (int duration : {1, 20, 38}) {
    SCOPED_TRACE(duration);
    CannonRig d;
    auto* r = d.Power<ArmCannonRedLaser>(1);
    d.pd(0)->dirPower = {1, 0};
    r->activated(duration, d.pd(0), 0, 0);
    for (int i = 0; i < 60; ++i) {
      d.Step();
      ASSERT_FALSE(r->Laser()->gameObject()->activeSelf()) << i;
    }
    EXPECT_FALSE(r->enabled());
  }
}

TEST(ArmCannonPlasma, PinsToTheFirstPartIgnoresASecondAndExplodesWhereItEnds) {
  CannonRig d("Sword");
  auto* shots = d.Power<InstanteProjectil>(2);
  ASSERT_NE(shots, nullptr);
  d.pd(0)->dirPower = {-1, 0};
  shots->activated(10, d.pd(0), 0, 0);
  d.Step();
  Rigidbody2D* body = shots->Bullet(0);
  ASSERT_NE(body, nullptr);
  auto* p = body->GetComponent<plasma>();
  ASSERT_NE(p, nullptr);
  GameObject* blast = p->explosion.get();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform()->parent(), nullptr);
  EXPECT_EQ(Effect::OwnerOf(blast), d.pd(0));  // the blast's hits are the shooter's
  // A weapon is not a body: nothing happens.
  CannonRig::Touch(p, d.weapon[1]->GetComponent<Rigidbody2D>());
  EXPECT_FALSE(p->Connect);
  Rigidbody2D* pelvis = d.pd(1)->AvanceCorps;
  CannonRig::Touch(p, pelvis);
  EXPECT_TRUE(p->Connect);
  EXPECT_EQ(p->StuckTo(), pelvis);
  EXPECT_TRUE(p->Joint->enabled());
  EXPECT_TRUE(p->dit->enabled());
  EXPECT_FLOAT_EQ(p->rb->drag(), kPlasma.stuckDrag);
  // A second contact, now with the head of the same fighter, must not move the pin away from the
  // pelvis.
  CannonRig::Touch(p, d.pd(1)->tete);
  EXPECT_EQ(p->StuckTo(), pelvis);
  // It ends after its stuck countdown, even past its flight life.
  int steps = 0;
  Vec3 last{};
  while (body->gameObject()->activeSelf() && steps < 500) {
    // Read before the step, because the step that ends the plasma may also move it. The blast is
    // therefore compared with a position one step old, hence the tolerance of 1.5 units.
    last = body->transform()->position();
    d.Step();
    ++steps;
  }
  EXPECT_EQ(steps, p->dit->timeToDesactive);
  // Ending must undo the pin, its countdown and the added drag, since the same body is fired again
  // later.
  EXPECT_FALSE(p->Connect);
  EXPECT_FALSE(p->Joint->enabled());
  EXPECT_FALSE(p->dit->enabled());
  EXPECT_FLOAT_EQ(p->rb->drag(), 0);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_LT((Vec2{blast->transform()->position().x, blast->transform()->position().y} - Vec2{last.x, last.y}).magnitude(),
            1.5f);
}

TEST(ArmCannonPlasma, OneThatTouchesNoFighterEndsWithinItsFlightLife) {
  CannonRig d;
  auto* shots = d.Power<InstanteProjectil>(2);
  d.pd(0)->dirPower = {0, -1};  // straight up, into the open
  shots->activated(10, d.pd(0), 0, 0);
  Rigidbody2D* body = shots->Bullet(0);
  auto* p = body->GetComponent<plasma>();
  ASSERT_NE(p->life, nullptr);
  int steps = 0;
  // No step runs between the launch and this loop, so the count must match the flight life
  // exactly. The cap of 1000 keeps a plasma that never ends from hanging the test.
  while (body->gameObject()->activeSelf() && steps < 1000) {
    d.Step();
    ++steps;
  }
  EXPECT_EQ(steps, p->life->timeToDesactive);
  EXPECT_TRUE(p->explosion->activeSelf());
  // The next flight has its own life again.
  shots->activated(10, d.pd(0), 0, 0);
  EXPECT_TRUE(p->life->enabled());
}

// Real matches against the sword: every match fires, all three powers come up across them, and
// a plasma sticks to a fighter in some match.
TEST(ArmCannonMatch, EveryPowerFiresAcrossTheMatchesAndAPlasmaSticks) {
  int withDamage = 0, pinned = 0;
  std::array<int, 3> fired{};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kArmCannon, seed);
    o.map = 0;  // one arena for every seed: a sticking plasma is rare, the arena draw would leave it to luck
    HeadlessMatch m(o);
    ArmCannonCont* c = nullptr;
    std::vector<plasma*> plasmas;
    std::vector<bool> was;
    while (m.Step()) {
      // The cannon is searched for until it exists, and steps before that are skipped.
      if (!c) {
        c = FindObjectOfType<ArmCannonCont>(true);
        if (!c) continue;
      }
      // The step of a firing leaves the counter at its start value.
      if (c->TimeAbilityActive == c->TimeAbilityActiveMax && c->TimeAbilityActiveMax > 0 && c->StartGame <= 0 &&
          c->sp->color == Color::black())
        ++fired.at(static_cast<size_t>(c->AbilityActive));
      // The bullets are collected once, after FirstTime is set, and later passes reuse the list.
      if (plasmas.empty())
        if (auto* shots = dynamic_cast<InstanteProjectil*>(c->Abilities.at(2)); shots && shots->FirstTime)
          for (int i = 0; i < static_cast<int>(shots->bullets.size()); ++i)
            if (Rigidbody2D* b = shots->Bullet(i)) plasmas.push_back(b->GetComponent<plasma>());
      // Newly added entries start as false, so a plasma already stuck when first seen still
      // counts.
      was.resize(plasmas.size());
      for (size_t i = 0; i < plasmas.size(); ++i) {
        const bool on = plasmas[i] && plasmas[i]->Connect;
        // Counts the change from free to stuck, not the steps spent stuck: Connect reading 0, 1,
        // 1, 0, 1 adds 2.
        pinned += on && !was[i];
        was[i] = on;
      }
    }
    const MatchResult res = m.Result();
    EXPECT_EQ(res.places[0].weapon, WeaponNumber::kArmCannon);
    EXPECT_GT(res.places[0].abilitiesFired, 0);
    if (res.places[0].damageDealt > 0) ++withDamage;
  }
  // Checked over all 20 matches together, since a single match need not draw all three powers.
  // Damage, in contrast, is required in more than half of them.
  for (int n : fired) EXPECT_GT(n, 0);
  EXPECT_GT(withDamage, 10);
  EXPECT_GT(pinned, 0);
  RecordProperty("damage_matches", withDamage);
  RecordProperty("pinned", pinned);
  RecordProperty("fired", std::to_string(fired[0]) + "/" + std::to_string(fired[1]) + "/" + std::to_string(fired[2]));
}
