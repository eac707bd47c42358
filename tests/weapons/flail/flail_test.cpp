/*
 * Runs the flail in a small two-fighter world, one fixed step at a time, and compares its physics,
 * colours and timers with worked-out values after given numbers of steps. Every test builds its
 * own FlailDuel, so no ball, chain or power state passes from one case to the next. Tests that
 * measure pushes or braking call Float first and set the ball's place or speed after it, because
 * Float resets both. The throw is mostly started by calling activated directly, with dirPower set
 * beforehand; the last test goes through the stick instead, which joins aim, release, power and
 * cooldown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/EffectPrefabs.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/flail/FlailCont.h"
#include "weapons/flail/FlailExplosion.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

const Color kGrey{0.2f, 0.2f, 0.2f, 1};

// A flail fighter (team `team`) and an unarmed foe. `floating`: no gravity, both far above the
// floor and the chain let go, so that only the flail's own pushes move the ball and the body.
struct FlailDuel : testsupport::WeaponDuel {
  explicit FlailDuel(int team = 0) : WeaponDuel({.prefabs = {"Flail", ""}, .teams = {team, team + 1}, .spacing = 20.f}) {
    flail = weaponAs<FlailCont>(0);
    blast = flail ? flail->exploseFlail : nullptr;
  }
  // The ball alone in empty space: no chain, no gravity, no drag.
  void Float() {
    // This gravity belongs to the whole physics world, so the fighters stop falling too. Otherwise
    // their fall would show up in the momentum that the pull test measures.
    Physics2D::SetGravity({0, 0});
    // With the joint on, the ball could not sit 15.6 units out, as the pull test needs, and the
    // joint's own force would mix with the flail's.
    flail->dj->SetEnabled(false);
    flail->rb->SetDrag(0);
    flail->rb->SetGravityScale(0);
    // Four units from the body is well inside the distance at which the flail starts to pull, so a
    // floated ball that nobody moves gets no pull.
    flail->rb->SetPosition(pd(0)->AvanceCorps->position() + Vec2{0, 4});
    flail->rb->SetVelocity({});
  }
  // Everything the fighter is made of, without the ball.
  Vec2 FighterMomentum() const {
    // Sums mass times velocity over the fighter's bodies. Forces between its own limbs cancel out
    // in this sum, so a change in it shows only what acts from outside. The ball is left out
    // because it is the thing doing the pulling.
    Vec2 p{};
    for (Rigidbody2D* b : pd(0)->gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
      if (b != flail->rb) p += b->velocity() * b->mass();
    return p;
  }
  // Calls the collision handler by hand with a bare object that carries the weapon tag. No real
  // contact takes place, so the solver adds no bounce and any change of speed comes from the
  // handler alone.
  void Clash() {
    GameObject* other = world.engine().scene().CreateGameObject("OtherBlade");
    other->tag = Tags::kWeapon;
    Collision2D c;
    c.gameObject = other;
    flail->OnCollisionEnter2D(c);
  }

  FlailCont* flail = nullptr;
  FlailExplosion* blast = nullptr;
};

}  // namespace

TEST(FlailSetUp, ChainToTheHandBallLeftWhereItWasMade) {
  for (int team : {0, 1}) {
    SCOPED_TRACE(team);
    FlailDuel d(team);
    FlailCont* f = d.flail;
    ASSERT_NE(f, nullptr);
    PlayerDirection* pd = d.pd(0);
    EXPECT_EQ(f->dj->connectedBody(), pd->mainsR[0]);
    EXPECT_EQ(f->dj->transform()->parent(), pd->transform());
    EXPECT_EQ(f->charData, d.hp[0]);
    // Not moved onto the hand: the set-up makes it at the fighter's origin.
    EXPECT_LT((Vec2(f->transform()->position()) - Vec2(pd->transform()->position())).magnitude(), 1e-4f);
    // Ball and spikes must share the layer of the holder's team, and the spikes must hang on the
    // ball's own rigidbody, so that they move with it as one body. Running teams 0 and 1 shows
    // that the layer follows the team and is not fixed in the prefab.
    const int layer = Layers::kWeapon[static_cast<size_t>(team)];
    EXPECT_EQ(f->gameObject()->layer(), layer);
    for (BoxCollider2D* spike : f->Pic) {
      ASSERT_NE(spike, nullptr);
      EXPECT_EQ(spike->gameObject()->layer(), layer);
      EXPECT_EQ(spike->attachedRigidbody(), f->rb);
    }
    ASSERT_NE(f->colWeap[0]->impact, nullptr);
    EXPECT_FLOAT_EQ(f->colWeap[0]->impact->forceMagnitude, 1030.f);
    EXPECT_FLOAT_EQ(f->colWeap[0]->impact->GetComponent<CircleCollider2D>()->radius(), 1.26f);
    EXPECT_EQ(f->colWeap[0]->PlayerBout2, pd);
    EXPECT_EQ(f->colWeap[0]->teamEffect, team);
  }
}

TEST(FlailSetUp, RefusedOnATakenHand) {
  FlailDuel d;
  // The first flail already holds this hand. A second one must come back as null and leave the
  // first chain tied where it was.
  EXPECT_EQ(WeaponKit::Give("Flail", d.pd(0), 0, WeaponSlot::FirstHand), nullptr);
  EXPECT_EQ(d.flail->dj->connectedBody(), d.pd(0)->mainsR[0]);
}

TEST(FlailCont, ChainRunsFromBallToHandAfterEachFrame) {
  FlailDuel d;
  d.Step(30);
  const LineRenderer* chain = d.flail->filDuYoyo;
  ASSERT_EQ(chain->positionCount(), 2);
  EXPECT_EQ(Vec2(chain->GetPosition(0)), Vec2(d.flail->transform()->position()));
  EXPECT_EQ(Vec2(chain->GetPosition(1)), Vec2(d.pd(0)->mainsR[0]->transform()->position()));
  // The chain holds: the ball never gets further from the hand than its length.
  EXPECT_LE((d.flail->rb->position() - d.pd(0)->mainsR[0]->position()).magnitude(),
            d.flail->dj->distance() + 0.05f);
}

TEST(FlailCont, BallPullsTheBodyOnlyPastTheLimitAndLinearly) {
  struct Case {
    const char* what;
    Vec2 offset;  // ball from the body
    bool pulls;
  };
  // The limit lies between 7.745 and 7.8 units, whose squares are about 59.99 and 60.84. The
  // slanted case has 36 + 25 = 61, just past it, which shows that the true distance counts and not
  // one axis.
  const Case cases[] = {
      {"inside", {7.7f, 0}, false},
      {"just inside, below", {0, -7.745f}, false},
      {"just past", {7.8f, 0}, true},
      {"slanted", {-6.f, 5.f}, true},
      {"twice as far", {15.6f, 0}, true},
  };
  // The mean force on the fighter over one step; the step with no pull takes away its own.
  auto force = [](Vec2 offset, float* sqr) {
    // A new duel for each measurement gives the baseline and the pulled case the same starting
    // pose, so subtracting one from the other leaves just the pull.
    FlailDuel d;
    d.Float();
    d.flail->rb->SetPosition(d.pd(0)->AvanceCorps->position() + offset);
    const Vec2 before = d.FighterMomentum();
    d.Step(1);
    // distyoyo holds the squared distance from body to ball, which is why the caller compares it
    // with sqrMagnitude.
    if (sqr) *sqr = d.flail->distyoyo;
    return (d.FighterMomentum() - before) / Time::fixedDeltaTime();
  };
  const Vec2 still = force({0, 4}, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float sqr = 0;
    const Vec2 pulled = force(c.offset, &sqr) - still;
    EXPECT_NEAR(sqr, c.offset.sqrMagnitude(), 1e-2f);
    // The pull grows with the whole offset, not with the part beyond the limit: at 7.8 units it is
    // 546 and at 15.6 it is 1092, while just inside the limit it is zero.
    const Vec2 expected = c.pulls ? c.offset * 70.f : Vec2{};
    // The margin is 2% of the expected force plus a fixed 0.05, since a percentage alone would
    // allow nothing when the expected force is zero.
    EXPECT_NEAR((pulled - expected).magnitude(), 0, 0.02f * expected.magnitude() + 0.05f);
  }
}

TEST(FlailCont, ClashWithAWeaponBrakesTheBall) {
  // Per case: steps at which a clash happens (0 = before the first step), then the speed
  // ratio expected over each following step.
  struct Case {
    const char* what;
    std::vector<int> clashes;
    std::vector<float> ratios;
  };
  const float b = 1 / 1.4f;
  // A clash divides the speed by 1.3 at once and by 1.4 over each of the next three steps. A
  // second clash restarts those three steps and does not add to them: with clashes at steps 0 and
  // 2, steps 0 to 4 brake, five in all, where adding would give six.
  const Case cases[] = {
      {"one clash", {0}, {b, b, b, 1, 1}},
      {"again while braking", {0, 2}, {b, b, b, b, b, 1}},
      {"again after braking", {0, 4}, {b, b, b, 1, b, b, b, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlailDuel d;
    d.Float();
    Rigidbody2D* ball = d.flail->rb;
    ball->SetVelocity({3, 1});
    size_t next = 0;
    for (size_t step = 0; step < c.ratios.size(); ++step) {
      if (next < c.clashes.size() && c.clashes[next] == static_cast<int>(step)) {
        const Vec2 v = ball->velocity();
        d.Clash();
        EXPECT_NEAR((ball->velocity() - v / 1.3f).magnitude(), 0, 1e-4f) << "at once, step " << step;
        ++next;
      }
      // Read after the clash, so the immediate division by 1.3 stays out of the per-step ratio.
      const float before = ball->velocity().magnitude();
      d.Step(1);
      EXPECT_NEAR(ball->velocity().magnitude() / before, c.ratios[step], 1e-3f) << "step " << step;
    }
  }
}

TEST(FlailCont, ContactWithNoWeaponDoesNotBrake) {
  FlailDuel d;
  d.Float();
  d.flail->rb->SetVelocity({3, 1});
  Collision2D c;
  c.gameObject = d.pd(1)->tete->gameObject();
  d.flail->OnCollisionEnter2D(c);
  EXPECT_EQ(d.flail->rb->velocity(), (Vec2{3, 1}));
  EXPECT_EQ(d.flail->stopCounter, 0);
}

TEST(FlailCont, IndicatorGreyWhileCoolingReadyAtZero) {
  FlailDuel d;
  FlailCont* f = d.flail;
  const Color ready = f->weapData->col[0];
  EXPECT_EQ(f->sp->color, ready);
  d.Step(120);
  f->activePower(0, 0);
  EXPECT_EQ(f->sp->color, kGrey);
  // The cooldown loses one per step, so this stops with 1 left. The indicator must still be grey
  // here and turn only when the count reaches zero.
  d.Step(f->TimeAbilityActiveMax - 1);
  EXPECT_EQ(f->TimeAbilityActive, 1);
  EXPECT_EQ(f->sp->color, kGrey);
  d.Step(1);
  EXPECT_EQ(f->sp->color, ready);
  d.Step(5);
  EXPECT_EQ(f->sp->color, ready);
}

TEST(FlailExplosion, ThrowBlastHangAndRelease) {
  struct Case {
    const char* what;
    int T;
    int numAbility;
    RigidbodyConstraints2D before;
  };
  const Case cases[] = {
      {"shortest hang", 50, 0, RigidbodyConstraints2D::None},
      {"longer power", 80, 0, RigidbodyConstraints2D::None},
      {"second pair of blasts", 60, 1, RigidbodyConstraints2D::None},
      {"rotation already held", 50, 0, RigidbodyConstraints2D::FreezeRotation},
  };
  const Vec2 aim = Vec2{1, 1}.normalized();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlailDuel d;
    const float dt = Time::fixedDeltaTime();
    d.Float();
    FlailExplosion* x = d.blast;
    // Power n takes its two blasts from places 2n and 2n + 1 of this list: places 2 and 3 for
    // power 1, places 0 and 1 for power 0, which gets the shorter list below.
    x->ListPrefabEffect = std::make_shared<ParticleConteneur>(ParticleConteneur{
        {"", "", EffectPrefab::kExplosion, EffectPrefab::kGrowingBlast}});
    if (c.numAbility == 0)
      x->ListPrefabEffect = std::make_shared<ParticleConteneur>(
          ParticleConteneur{{EffectPrefab::kExplosion, EffectPrefab::kGrowingBlast}});
    Rigidbody2D* ball = d.flail->rb;
    ball->SetConstraints(c.before);
    d.pd(0)->dirPower = aim;
    x->activated(c.T, d.pd(0), c.numAbility, 0);
    for (int k = 1; k <= 5; ++k) {
      const Vec2 v = ball->velocity();
      d.Step(1);
      if (k < 5) {
        // Each of the first four steps adds force times step length over mass to the velocity. The
        // fifth is not compared, because the ball is frozen in that step.
        const Vec2 push = aim * (x->SpeedBeforeExplose * dt / ball->mass());
        EXPECT_NEAR((ball->velocity() - v - push).magnitude(), 0, 1e-3f) << "push " << k;
      }
      EXPECT_EQ(x->explose1.get() != nullptr, k == 5) << "step " << k;
    }
    for (GameObject* fx : {x->explose1.get(), x->explose2.get()}) {
      ASSERT_NE(fx, nullptr);
      EXPECT_TRUE(fx->activeSelf());
      EXPECT_EQ(fx->transform()->parent(), ball->transform());
    }
    EXPECT_EQ(x->explose1->name, EffectPrefab::kExplosion);
    EXPECT_EQ(x->explose2->name, EffectPrefab::kGrowingBlast);
    EXPECT_EQ(ball->constraints(), RigidbodyConstraints2D::FreezeAll);
    const Vec2 hung = ball->position();
    // 5 + 44 = 49, the last step on which the ball must still hang.
    d.Step(44);  // step 49 of the power
    EXPECT_EQ(ball->constraints(), RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(ball->position(), hung);
    // Both blasts ended themselves meanwhile.
    EXPECT_FALSE(x->explose1->activeSelf());
    EXPECT_FALSE(x->explose2->activeSelf());
    d.Step(1);  // step 50: freed
    // The release puts back the constraints the ball had before the throw, so a ball whose
    // rotation was already held keeps it held.
    EXPECT_EQ(ball->constraints(), c.before);
    EXPECT_EQ(x->enabled(), c.T > 50);
    // With T = 50 this runs no step, as release and end fall on the same one. With T = 80 the
    // power runs 30 more steps with the ball already free.
    d.Step(c.T - 50);
    EXPECT_FALSE(x->enabled());
    EXPECT_EQ(ball->constraints(), c.before);
  }
}

TEST(FlailExplosion, PowerTooShortToReachTheReleaseStillFreesTheBall) {
  FlailDuel d;
  d.Float();
  d.pd(0)->dirPower = {1, 0};
  // With a duration of 5 the power ends on the very step that freezes the ball, and step 50, the
  // usual release, never comes. Ending the power must therefore free the ball as well.
  d.blast->activated(5, d.pd(0), 0, 0);
  d.Step(4);
  EXPECT_EQ(d.blast->explose1.get(), nullptr);
  d.Step(1);  // the blast comes on the last step, and the power ends
  ASSERT_NE(d.blast->explose1.get(), nullptr);
  EXPECT_TRUE(d.blast->explose1->activeSelf());
  EXPECT_FALSE(d.blast->enabled());
  EXPECT_EQ(d.flail->rb->constraints(), RigidbodyConstraints2D::None);
}

TEST(FlailExplosion, BlastsAreBuiltOnceAndShownAgain) {
  FlailDuel d;
  d.Float();
  d.pd(0)->dirPower = {0, 1};
  d.blast->activated(50, d.pd(0), 0, 0);
  d.Step(50);
  GameObject* first = d.blast->explose1.get();
  GameObject* second = d.blast->explose2.get();
  d.blast->activated(50, d.pd(0), 0, 0);
  d.Step(5);
  // The second throw must reuse the objects of the first, put back at the ball's centre, and not
  // build a new pair for each throw.
  EXPECT_EQ(d.blast->explose1.get(), first);
  EXPECT_EQ(d.blast->explose2.get(), second);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(Vec2(first->transform()->localPosition()), (Vec2{0, 0}));
}

TEST(FlailExplosion, ANewThrowWhileHangingLeavesNoFreezeBehind) {
  FlailDuel d;
  d.Float();
  d.pd(0)->dirPower = {1, 0};
  d.blast->activated(80, d.pd(0), 0, 0);
  d.Step(20);
  ASSERT_TRUE(d.blast->holding());
  // Step 20 falls inside the hang, so the ball is frozen when the second throw starts. The old
  // freeze has to be lifted before the constraints are remembered; otherwise FreezeAll would be
  // put back at the release and the ball would hang for good.
  d.blast->activated(80, d.pd(0), 0, 0);
  EXPECT_EQ(d.flail->rb->constraints(), RigidbodyConstraints2D::None);
  d.Step(80);
  EXPECT_FALSE(d.blast->holding());
  EXPECT_EQ(d.flail->rb->constraints(), RigidbodyConstraints2D::None);
}

TEST(FlailCont, HolderDeathHidesTheChainBallKeepsItsPhysics) {
  struct Case {
    const char* what;
    bool killed;  // through the death, which switches the weapon off; else health alone
  };
  for (const Case& c : {Case{"death", true}, Case{"health below zero", false}}) {
    SCOPED_TRACE(c.what);
    FlailDuel d;
    d.Step(10);
    GameObject* chain = d.flail->filDuYoyo->gameObject();
    ASSERT_TRUE(chain->activeSelf());
    if (c.killed)
      d.hp[0]->ApplyDamage(1000);
    else
      d.hp[0]->Hp = -0.1f;
    d.Step(1);
    EXPECT_FALSE(chain->activeSelf());
    // Death switches the flail component off, while low health alone leaves it running. The chain
    // must vanish within one step on both paths.
    EXPECT_EQ(d.flail->enabled(), !c.killed);
    // Lifted clear of the floor, it falls: the chain only is gone.
    Rigidbody2D* ball = d.flail->rb;
    ball->SetPosition(d.pd(0)->mainsR[0]->position() + Vec2{1.5f, 1.f});
    ball->SetVelocity({0, 0});
    d.Step(3);
    EXPECT_EQ(ball->constraints(), RigidbodyConstraints2D::None);
    EXPECT_LT(ball->velocity().y, -0.5f);
  }
}

TEST(FlailCont, ReleaseFiresTheThrowAlongTheAim) {
  FlailDuel d;
  d.Step(100);
  // Holding the stick arms the power, and letting it go fires. The throw must keep the aim from
  // before the release, since the stick itself reads zero by then.
  FighterWorld::SetStick(d.pd(0), {0, 1});
  d.Step(1);
  EXPECT_TRUE(d.flail->AbilityEnabled);
  FighterWorld::SetStick(d.pd(0), {0, 0});
  d.Step(1);
  EXPECT_TRUE(d.blast->enabled());
  EXPECT_EQ(d.blast->time, d.flail->weapData->ActiveDuration[0]);
  // The cooldown is still full after the step that fires, so its first count comes off on the step
  // after.
  EXPECT_EQ(d.flail->TimeAbilityActive, d.flail->weapData->Cooldown[0]);
  EXPECT_EQ(d.blast->PowerHit, d.pd(0)->dirPower);
}
