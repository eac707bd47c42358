// The bow: charging with the stick released, the string, the arrows sticking and vanishing, the
// release with the holder's legs off and given back, and real matches.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/bow/BowCont.h"
#include "weapons/bow/BowShot.h"
#include "weapons/bow/arrow.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// A duel with the bow in slot 0 and an empty prefab name in slot 1. Both pointers stay null when
// the weapon or its ability is not of the expected class, and Flying and LooseArrow use shots
// without a check.
struct BowRig {
  explicit BowRig(std::array<int, 2> teams = {0, 1}, float spacing = 8.f)
      : d({.prefabs = {"Bow", ""}, .teams = teams, .spacing = spacing}) {
    bow = d.weaponAs<BowCont>(0);
    if (bow) shots = dynamic_cast<BowShot*>(bow->FastShots);
  }
  PlayerDirection* pd() const { return d.pd(0); }
  void Step(int n = 1) { d.Step(n); }
  // Counts the pool's bodies whose object is switched on. A slot without a body is skipped, so the
  // count also works before the pool is filled.
  int Flying() const {
    int n = 0;
    for (int i = 0; i < static_cast<int>(shots->bullets.size()); ++i)
      if (const Rigidbody2D* b = shots->Bullet(i); b && b->gameObject()->activeSelf()) ++n;
    return n;
  }
  /// An arrow of the pool, switched on high in the air, still and weightless.
  arrow* LooseArrow() {
    // Bullet(0) is dereferenced just below, so an ability that has not run yet is activated once
    // and stepped before the pool is read.
    if (!shots->FirstTime) {
      shots->activated(1, pd(), 0, 0);
      Step();
    }
    Rigidbody2D* b = shots->Bullet(0);
    // Without gravity or speed the arrow stays where it is put, far from both fighters, so the
    // contacts it gets are the ones a test passes to Touch.
    b->SetGravityScale(0);
    b->transform()->SetPosition(Vec2{-30, 40});
    b->SetVelocity({});
    b->gameObject()->SetActive(true);
    return b->gameObject()->GetComponent<arrow>();
  }

  WeaponDuel d;
  BowCont* bow = nullptr;
  BowShot* shots = nullptr;
};

// A contact of `a` on `part`, as the physics delivers it.
void Touch(arrow* a, Rigidbody2D* part) {
  // The handler is called directly, with one contact point at the part's own position. No physics
  // step runs here, so the caller's step count starts right after the call.
  Collision2D c;
  c.collider = part->GetComponent<Collider2D>();
  c.rigidbody = part;
  c.gameObject = part->gameObject();
  c.contacts.push_back({part->position(), {0, 1}, 0});
  a->OnCollisionEnter2D(c);
}

// A loose tagged body that stands in for what an arrow can touch.
Rigidbody2D* Thing(Scene& s, const char* tag, Vec2 at) {
  GameObject* go = s.CreateGameObject("Thing");
  go->tag = tag;
  go->SetLayer(Layers::kNothing);
  go->transform()->SetPosition(at);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  return rb;
}

}  // namespace

TEST(BowCycle, ChargesWithTheStickReleasedAndAHeldStickShootsAtOnce) {
  BowRig r;
  ASSERT_NE(r.bow, nullptr);
  ASSERT_NE(r.shots, nullptr);
  EXPECT_TRUE(r.pd()->main1eq && r.pd()->main2eq);
  // The stick is left alone, so the charge rises by one a step and no arrow leaves, however long
  // the wait.
  r.Step(120);
  EXPECT_EQ(r.bow->CoolDownShoot, 120);
  EXPECT_EQ(r.Flying(), 0);
  FighterWorld::SetStick(r.pd(), {-1, 0});
  r.Step(2);
  EXPECT_EQ(r.Flying(), 1);
  // A count below 3 after two more steps shows that the shot restarted the charge instead of
  // letting it run on to 122.
  EXPECT_LT(r.bow->CoolDownShoot, 3);
  Rigidbody2D* a = r.shots->Bullet(0);
  EXPECT_GT(a->velocity().x, 0);  // against the aim
  EXPECT_EQ(Effect::OwnerOf(a->gameObject()), r.pd());
}

TEST(BowString, StraightUpToThirtyFiveThenToTheDrawingHand) {
  // 35 and 36 are the two sides of the switch; 45 shows that the string stays with the hand
  // afterwards.
  struct Case {
    int charge;  // after the shot's step
    bool toHand;
  } cases[] = {{35, false}, {36, true}, {45, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge);
    BowRig r;
    // With the controller off, the charge still rises by one in the step below. Seeding it with
    // charge - 1 therefore makes that step draw the string at exactly the wanted count, for
    // example 35 to 36.
    r.bow->SetEnabled(false);
    r.pd()->dirPower = {1, 0};
    r.shots->activated(40, r.pd(), 0, 0);
    r.bow->CoolDownShoot = c.charge - 1;
    r.Step();
    ASSERT_EQ(r.bow->CoolDownShoot, c.charge);
    const Vec3 p1 = r.bow->ArcFil->GetPosition(1);
    // Point 1 is the string's middle: up to 35 it lies on the upper attachment, after that on the
    // hand's transform.
    const Vec3 want = c.toHand ? r.bow->Bras->transform()->position() : r.bow->AttachFil1->position();
    EXPECT_NEAR(p1.x, want.x, 1e-4f);
    EXPECT_NEAR(p1.y, want.y, 1e-4f);
    EXPECT_FLOAT_EQ(p1.z, -2.f);
    const Vec3 p2 = r.bow->ArcFil->GetPosition(2);
    EXPECT_NEAR(p2.y, r.bow->AttachFil2->position().y, 1e-4f);
  }
}

// Follows one arrow from contact to disappearance, on three parts, and checks that everything the
// contact changed is undone at the end.
TEST(BowArrow, StuckInABodyPartVanishesNineStepsLaterAndGivesTheDragBack) {
  enum Part { Head, Limb, SmallLimb };
  struct Case {
    Part part;
    float drag;  // on the struck part while the arrow is in it
  } cases[] = {{Head, 0.1f}, {Limb, 0.1f}, {SmallLimb, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    BowRig r;
    arrow* a = r.LooseArrow();
    PlayerDirection* target = r.d.pd(1);
    Rigidbody2D* part = c.part == Head ? target->tete : c.part == Limb ? target->corpsR : target->mainsR[0];
    // 0.3 differs from both drags an arrow sets, 0.1 and 1, so finding it again at the end proves
    // that the saved value was restored and not a fixed one.
    part->SetDrag(0.3f);  // its own drag, not the arrow's rest value
    r.Step();
    Touch(a, part);
    EXPECT_TRUE(a->TouchBody);
    EXPECT_TRUE(a->rb->freezeRotation());
    EXPECT_FALSE(a->cl->enabled());
    EXPECT_TRUE(a->joint->enabled());
    EXPECT_EQ(a->joint->connectedBody(), part);
    EXPECT_FLOAT_EQ(part->drag(), c.drag);
    EXPECT_FLOAT_EQ(a->rb->drag(), 0.1f);
    // A second contact does not restart the count.
    r.Step(4);
    // Four steps, this contact and four more make eight, with the arrow still there; the ninth
    // removes it. Had this contact restarted the count, the arrow would outlive the ninth step and
    // the check below would fail.
    Touch(a, part);
    r.Step(4);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // Taken before the last step, because the mark appears during it. The 0.2 tolerance leaves
    // room for what the arrow moves in that step.
    const Vec3 at = a->transform()->position();
    r.Step();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    GameObject* mark = a->shootExplosion.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_NEAR(mark->transform()->position().x, at.x, 0.2f);
    EXPECT_NEAR(mark->transform()->position().y, at.y, 0.2f);
    EXPECT_FLOAT_EQ(part->drag(), 0.3f);
    EXPECT_FALSE(a->joint->enabled());
    EXPECT_FALSE(a->rb->freezeRotation());
  }
}

TEST(BowArrow, CountdownByWhatItTouches) {
  struct Case {
    const char* tag;
    bool destroyOnHit;
    int steps;  // until it vanishes; 0: it flies on
  } cases[] = {{Tags::kWeapon, true, 4},  {Tags::kWeapon, false, 11}, {Tags::kGround, false, 2},
               {Tags::kWall, false, 2},   {Tags::kMovable, false, 2}, {"Untagged", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tag << " " << c.destroyOnHit);
    BowRig r;
    arrow* a = r.LooseArrow();
    a->DestroyOnHit = c.destroyOnHit;
    // Twenty units from the arrow, so the two do not meet by themselves.
    Rigidbody2D* thing = Thing(r.d.world.engine().scene(), c.tag, {-50, 40});
    r.Step();
    Touch(a, thing);
    EXPECT_TRUE(a->HasTouch);
    EXPECT_FALSE(a->TouchBody);
    // Stays 0 if the arrow is still on after 20 steps, which is what the untagged case expects.
    // The longest real countdown here is 11, well inside that limit.
    int vanished = 0;
    for (int i = 1; i <= 20 && !vanished; ++i) {
      r.Step();
      if (!a->gameObject()->activeSelf()) vanished = i;
    }
    EXPECT_EQ(vanished, c.steps);
  }
}

TEST(BowArrow, OneTouchingOnlyUntaggedThingsStillEndsAndFreesItsSlot) {
  BowRig r;
  arrow* a = r.LooseArrow();
  auto* life = a->GetComponent<DestroyInTime>();
  ASSERT_NE(life, nullptr);
  ASSERT_GT(life->timeToDesactive, 0);
  // The arrow gets no contact from this test, so its lifetime alone has to end it. Slot 0 must
  // then be the first idle one, or the pool would lose an arrow.
  r.Step(life->timeToDesactive + 1);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(r.shots->FirstIdle(), 0);
}

TEST(BowRelease, LegsFeetAndBalanceOffForItsRunAndOnlyWhatItTookComesBack) {
  enum class Then { Alive, Died, FootOffBefore };
  for (Then then : {Then::Alive, Then::Died, Then::FootOffBefore}) {
    SCOPED_TRACE(static_cast<int>(then));
    BowRig r;
    PlayerDirection* pd = r.pd();
    ASSERT_EQ(pd->pieds.size(), 2u);
    ASSERT_EQ(pd->jambes.size(), 2u);
    ASSERT_EQ(pd->corps.size(), 2u);
    // A foot that was off before the release was not taken by the bow, so it must still be off
    // when the rest come back.
    if (then == Then::FootOffBefore) pd->pieds[1]->SetEnabled(false);
    r.Step(100);
    pd->dirPower = {1, 0};
    r.bow->activePower(0, 0);
    EXPECT_TRUE(r.bow->multishot);
    EXPECT_FLOAT_EQ(r.bow->knockback, 5.f);
    // Collected as plain components so that one loop can check feet, legs and balance alike.
    std::vector<Component*> parts;
    for (Pied* p : pd->pieds) parts.push_back(p);
    for (Jambe* j : pd->jambes) parts.push_back(j);
    for (Equilibre* e : pd->corps) parts.push_back(e);
    for (Component* p : parts) EXPECT_FALSE(p->enabled());
    // Set after the parts were switched off: a holder who dies during the run gets none of them
    // back.
    if (then == Then::Died) pd->CharData->death = true;
    // All but the last step of the run, to pin the return to the exact step on which the ability
    // ends.
    r.Step(r.shots->time - 1);
    for (Component* p : parts) EXPECT_FALSE(p->enabled());
    r.Step();
    EXPECT_FALSE(r.shots->enabled());
    EXPECT_FALSE(r.bow->multishot);
    EXPECT_FLOAT_EQ(r.bow->reduce, 1.f);
    EXPECT_FLOAT_EQ(r.bow->knockback, 1.5f);
    for (Component* p : parts) {
      const bool back = then == Then::Alive || (then == Then::FootOffBefore && p != pd->pieds[1]);
      EXPECT_EQ(p->enabled(), back);
    }
  }
}

TEST(BowRelease, AnArrowEverySixteenChargesWithTheStickReleased) {
  BowRig r;
  r.Step(100);
  r.pd()->dirPower = {1, 0};
  r.bow->activePower(0, 0);
  // Drops the charge gathered over the 100 steps, so the interval is counted from zero: the arrow
  // comes on step 16, and a second one would fall beyond the 20 steps watched.
  r.bow->CoolDownShoot = 0;
  std::vector<int> shots;
  for (int step = 1; step <= 20 && r.shots->enabled(); ++step) {
    const int before = r.Flying();
    r.Step();
    if (r.Flying() > before) shots.push_back(step);
  }
  EXPECT_EQ(shots, (std::vector<int>{16}));
}

TEST(BowString, HiddenOnceTheHolderIsBelowZero) {
  // Exactly 0 still shows the string; only a value below it hides the string.
  for (float hp : {0.f, -0.01f}) {
    SCOPED_TRACE(hp);
    BowRig r;
    r.d.hp[0]->Hp = hp;
    r.Step();
    EXPECT_EQ(r.bow->ArcFil->gameObject()->activeSelf(), hp >= 0);
    r.pd()->CharData = nullptr;  // and without a health record the step goes on
    r.Step();
  }
}

// The check on real matches: an arrow sticks in a fighter, and the part's drag is its own again
// once the arrow is gone.
TEST(BowMatch, ArrowsStickInFightersAndTheirDragComesBack) {
  int pinned = 0, restored = 0, fired = 0, lasted = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o;
    o.types = std::array<int, 4>{3, 3, -1, -1};
    o.weapons = std::array<int, 4>{15, 1, 0, 0};
    o.seed = seed;
    HeadlessMatch m(o);
    BowCont* bow = nullptr;
    // The part is kept in a Ref and tested before use, since it may be gone by the time the arrow
    // is.
    std::map<arrow*, std::pair<Ref<Rigidbody2D>, float>> stuck;  // arrow -> part, its own drag
    while (m.Step()) {
      // Searched again each step until the bow exists; steps before that are skipped.
      if (!bow) bow = FindObjectOfType<BowCont>(true);
      if (!bow) continue;
      auto* shots = dynamic_cast<BowShot*>(bow->FastShots);
      ASSERT_NE(shots, nullptr);
      for (int i = 0; i < static_cast<int>(shots->bullets.size()); ++i) {
        Rigidbody2D* b = shots->Bullet(i);
        if (!b) continue;
        auto* a = b->GetComponent<arrow>();
        const bool on = b->gameObject()->activeSelf();
        auto it = stuck.find(a);
        // Recorded once per flight, on the first step the arrow is seen stuck, together with the
        // drag it saved for the part.
        if (on && a->TouchBody && it == stuck.end()) {
          stuck[a] = {a->collR, a->savedDrag()};
          ++pinned;
        } else if (!on && it != stuck.end()) {
          if (Rigidbody2D* part = it->second.first.get()) {
            EXPECT_FLOAT_EQ(part->drag(), it->second.second);
            ++restored;
          }
          // Arrows are pooled, so the entry must go or the same arrow's next hit would not be
          // recorded.
          stuck.erase(it);
        }
      }
    }
    // A holder killed within the first cooldown (180 steps) had no shot to fire.
    const PlaceResult holder = m.Result().places[0];
    if (holder.deathStep && *holder.deathStep < 180) continue;
    ++lasted;
    if (holder.abilitiesFired > 0) ++fired;
  }
  // At most two of the twenty holders may fall before the first cooldown ends; each of the others
  // must have fired.
  EXPECT_GE(lasted, 18);
  EXPECT_EQ(fired, lasted);
  EXPECT_GT(pinned, 0);
  EXPECT_GT(restored, 0);
  RecordProperty("arrows_pinned", pinned);
}
