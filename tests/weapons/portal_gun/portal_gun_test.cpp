// The portal gun: the shots in turn, the portal pair's looks and damage, carrying fighters and
// loose parts across, giving back only what the carry took, and real matches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponData.h"
#include "match/effects/ColisionAera.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/portal_gun/Portal.h"
#include "weapons/portal_gun/PortalGunCont.h"
#include "weapons/portal_gun/PortalGunShot.h"

using namespace game;
using testsupport::WeaponDuel;

namespace {

// A portal gun fighter in slot 0 and an unarmed foe 40 units off. If the weapon or its ability is
// not found, `shot` stays null, and the helpers that go through it must not be called, so the
// tests assert on `shot` first.
struct PortalRig {
  PortalRig() : d({.prefabs = {"PortalGun", ""}, .teams = {0, 1}, .spacing = 40.f}) {
    gun = d.weaponAs<PortalGunCont>(0);
    shot = gun ? dynamic_cast<PortalGunShot*>(gun->DashAttack) : nullptr;
  }
  PlayerDirection* pd() { return d.pd(0); }
  Portal* portal(int i) { return shot->Portals[static_cast<size_t>(i)]->GetComponent<Portal>(); }
  // Calls the ability directly instead of working the stick, so tests can fire again without
  // waiting for a cooldown. The aim is not an argument: it travels through the fighter's
  // `dirPower`, which has to be set before the call.
  void Fire(Vec2 aim) {
    pd()->dirPower = aim;
    shot->activated(gun->weapData->ActiveDurationAt(0), pd(), gun->TypeWeapon, gun->numTeam);
  }
  // Binds the pair through a real firing, then puts both shots away and both portals where
  // the test wants them (a null position leaves that portal closed).
  void Bind() {
    Fire({1, 0});
    // A shot left flying would open its own portal where it stops, in the middle of a test that
    // places the portals by hand.
    for (Rigidbody2D* b : shot->bullets) b->gameObject()->SetActive(false);
    Close(0);
    Close(1);
  }
  void Open(int i, Vec2 at) {
    GameObject* go = portal(i)->gameObject();
    // Switching off first means the portal goes through a fresh activation at the new place, even
    // if it was already open somewhere else.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->SetActive(true);
  }
  void Close(int i) { portal(i)->gameObject()->SetActive(false); }
  std::vector<Collider2D*> Colliders() { return pd()->gameObject()->GetComponentsInChildren<Collider2D>(); }
  std::vector<Rigidbody2D*> Bodies() { return pd()->gameObject()->GetComponentsInChildren<Rigidbody2D>(); }
  int EnabledColliders() {
    int n = 0;
    for (Collider2D* c : Colliders()) n += c->enabled() ? 1 : 0;
    return n;
  }
  // Steps until the fighter has been taken (its colliders off), at most `max` steps.
  bool StepUntilCarried(int max = 10) {
    for (int i = 0; i < max; ++i) {
      d.Step();
      // Either portal may be the one running the carry, so both countdowns are read. The check
      // follows each step, so the caller resumes on the very step that took the fighter, and later
      // step counts start from there.
      if (portal(0)->TimeUndoRotation > 0 || portal(1)->TimeUndoRotation > 0) return true;
    }
    return false;
  }
  Vec2 Torso() { return pd()->corpsR->position(); }

  WeaponDuel d;
  PortalGunCont* gun = nullptr;
  PortalGunShot* shot = nullptr;
};

constexpr Vec2 kFar{-15.f, 6.f};  // the partner portal, in the air away from both fighters

}  // namespace

// The shots alternate starting with index 1, and the third round reuses shot 1, which must again
// start at the muzzle at full speed whatever it was doing.
TEST(PortalGunShot, FiresShotOneThenZeroFromTheMuzzleAgainstTheAim) {
  PortalRig r;
  ASSERT_NE(r.gun, nullptr);
  ASSERT_NE(r.shot, nullptr);
  ASSERT_EQ(r.shot->bullets.size(), 2u);
  ASSERT_EQ(r.shot->Portals.size(), 2u);
  EXPECT_EQ(r.gun->cooldownColor, kPortalGunCooldownColor);
  const Vec2 aim{0.6f, -0.8f};
  for (int expected : {1, 0, 1}) {
    SCOPED_TRACE(expected);
    // Read before firing and compared before any step, while the shot has not yet moved.
    const Vec2 muzzle(r.shot->SpawnPoint->position());
    r.Fire(aim);
    EXPECT_EQ(r.shot->portalNum, expected);
    Rigidbody2D* b = r.shot->bullets[static_cast<size_t>(expected)];
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_LT((b->position() - muzzle).magnitude(), 1e-3f);
    r.d.Step();
    const Vec2 v = b->velocity();
    // The minus sign sends the shot opposite to the aim: the unit aim (0.6, -0.8) gives a flight
    // along (-0.6, 0.8) at SpeedBullet / mass. The velocity is read a step after firing, hence the
    // tolerance of 5% of that speed.
    const Vec2 want = aim * (-r.shot->SpeedBullet / b->mass());
    EXPECT_NEAR(v.x, want.x, 0.05f * want.magnitude());
    EXPECT_NEAR(v.y, want.y, 0.05f * want.magnitude());
  }
  // Bound once to the holder's side and left alone by the gun.
  for (Effect* p : r.shot->Portals) {
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_EQ(Effect::OwnerOf(p->gameObject()), r.pd());
    EXPECT_TRUE(p->GetComponent<Rigidbody2D>()->freezeRotation());
  }
  for (Rigidbody2D* b : r.shot->bullets) EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST(PortalGunShot, AShotThatStopsOpensItsPortalOffTheSurface) {
  PortalRig r;
  ASSERT_NE(r.shot, nullptr);
  r.Fire({0, 1});  // flies down into the floor
  // The first firing uses index 1, so it is portal 1 that has to open, while portal 0 stays closed
  // to the end.
  Rigidbody2D* b = r.shot->bullets[1];
  GameObject* p1 = r.portal(1)->gameObject();
  bool opened = false;
  for (int i = 0; i < 60 && !opened; ++i) {
    r.d.Step();
    opened = p1->activeSelf();
  }
  ASSERT_TRUE(opened);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // Clear of the floor it met, so a fighter coming out of it arrives above the floor.
  const float y = p1->transform()->position().y;
  EXPECT_GT(y, 1.2f);
  EXPECT_LT(y, 2.5f);
  EXPECT_FALSE(r.portal(0)->gameObject()->activeSelf());
}

TEST(Portal, ClosedLookAndNoHarmUntilThePartnerOpens) {
  PortalRig r;
  ASSERT_NE(r.shot, nullptr);
  r.Bind();
  Portal* a = r.portal(0);
  // Portal 0 is open on its own here, active but without a partner, so it must look closed and
  // deal no damage. Opening and then closing portal 1 checks the change in both directions.
  r.Open(0, {5, 8});
  r.d.Step();
  EXPECT_TRUE(a->PortalFermer->activeSelf());
  EXPECT_EQ(a->DegatZone->DAMAGE, 0.f);
  r.Open(1, kFar);
  r.d.Step();
  EXPECT_FALSE(a->PortalFermer->activeSelf());
  EXPECT_FLOAT_EQ(a->DegatZone->DAMAGE, kPortal.damage);
  EXPECT_TRUE(a->poralState);
  r.Close(1);
  r.d.Step();
  EXPECT_TRUE(a->PortalFermer->activeSelf());
  EXPECT_EQ(a->DegatZone->DAMAGE, 0.f);
  // The open zone hurts another side and is credited to the holder.
  EXPECT_EQ(Effect::OwnerOf(a->DegatZone->gameObject()), r.pd());
}

TEST(Portal, AFighterPassesWholeAndIsLetGoNineStepsLater) {
  PortalRig r;
  ASSERT_NE(r.shot, nullptr);
  r.d.Step(20);  // stands
  r.Bind();
  const int before = r.EnabledColliders();
  ASSERT_GT(before, 0);
  std::vector<Vec2> offsets;
  // Each part's place relative to the torso, taken before the carry. It is compared by index
  // further down, so `Bodies()` must list the parts in the same order both times.
  for (Rigidbody2D* b : r.Bodies()) offsets.push_back(b->position() - r.Torso());
  r.Open(1, kFar);
  r.Open(0, r.Torso());
  // Used only in the failure message, and worked out now because the torso is about to move.
  const Vec2 shift = kFar - r.Torso();
  ASSERT_TRUE(r.StepUntilCarried());
  Portal* a = r.portal(0);
  Portal* b = r.portal(1);
  EXPECT_EQ(r.EnabledColliders(), 0);
  EXPECT_EQ(a->ParentStick.get(), r.pd()->gameObject());
  // Both portals start refusing on the step that takes the fighter; otherwise the exit could send
  // it straight back.
  EXPECT_EQ(a->TimeRecup, kPortal.fighterRefusal);
  EXPECT_EQ(b->TimeRecup, kPortal.fighterRefusal);
  for (Rigidbody2D* body : r.Bodies()) EXPECT_TRUE(body->freezeRotation());
  // Step 1 after the taking, which is why the loop below starts counting at 2.
  r.d.Step();
  // The whole figure arrived together, each part in its place round the torso.
  EXPECT_LT((r.Torso() - (kFar)).magnitude(), 2.f) << shift.x;
  const std::vector<Rigidbody2D*> bodies = r.Bodies();
  for (size_t i = 0; i < bodies.size(); ++i)
    EXPECT_LT(((bodies[i]->position() - r.Torso()) - offsets[i]).magnitude(), 0.5f) << bodies[i]->gameObject()->name;
  int released = 0;
  // `released` keeps the first step on which a collider is on again. If none is by step 12 it
  // stays 0, and the comparison with 9 fails.
  for (int s = 2; s <= 12 && !released; ++s) {
    r.d.Step();
    if (r.EnabledColliders() > 0) released = s;
  }
  EXPECT_EQ(released, 9);
  EXPECT_EQ(r.EnabledColliders(), before);
  for (Rigidbody2D* body : r.Bodies()) EXPECT_FALSE(body->freezeRotation()) << body->gameObject()->name;
  for (Pied* foot : r.pd()->gameObject()->GetComponentsInChildren<Pied>()) EXPECT_FALSE(foot->haut);
  // Both refuse entries for the rest of the 50 steps.
  EXPECT_GT(a->TimeRecup, 0);
  EXPECT_GT(b->TimeRecup, 0);
}

// The two speeds lie on either side of the limit above which a fall is cancelled: 20 down must
// arrive with exactly zero vertical speed, 8 down must still be falling.
TEST(Portal, FastFallArrivesAtRestSlowFallKeepsItsSpeed) {
  struct Case {
    float fall;
    bool atRest;
  };
  for (Case c : {Case{-20.f, true}, Case{-8.f, false}}) {
    SCOPED_TRACE(c.fall);
    PortalRig r;
    ASSERT_NE(r.shot, nullptr);
    r.d.Step(20);
    r.Bind();
    r.Open(1, kFar);
    // The entry sits a little below the torso, on the path of the fall. With 0.02 s steps, the
    // first step covers about 0.4 units at speed 20 and 0.16 at speed 8.
    r.Open(0, r.Torso() + Vec2{0, -0.3f});
    // Every body gets the same speed, so the limbs do not hold the torso back through their
    // joints.
    for (Rigidbody2D* b : r.Bodies()) b->SetVelocity({0, c.fall});
    // Only one step is allowed, so the speed read next is the one set by the carry and not the
    // result of further falling.
    ASSERT_TRUE(r.StepUntilCarried(1));
    const float vy = r.pd()->corpsR->velocity().y;
    if (c.atRest) {
      EXPECT_EQ(vy, 0.f);
    } else {
      EXPECT_LT(vy, -3.f);
    }
  }
}

// A release that simply enabled every collider and unfroze every body would fail here: the portal
// has to remember what it changed itself.
TEST(Portal, ReleaseGivesBackOnlyWhatTheCarryTook) {
  PortalRig r;
  ASSERT_NE(r.shot, nullptr);
  r.d.Step(20);
  r.Bind();
  // Off or frozen beforehand for reasons of their own.
  std::vector<Collider2D*> cols = r.Colliders();
  ASSERT_GT(cols.size(), 3u);
  Collider2D* offBefore = cols[2];
  offBefore->SetEnabled(false);
  Rigidbody2D* frozenBefore = r.pd()->tete;
  frozenBefore->SetFreezeRotation(true);
  r.Open(1, kFar);
  r.Open(0, r.Torso());
  ASSERT_TRUE(r.StepUntilCarried());
  // Ten steps outlast the nine-step carry, so the release has already happened when the states are
  // checked.
  r.d.Step(10);
  EXPECT_FALSE(offBefore->enabled());
  EXPECT_TRUE(frozenBefore->freezeRotation());
  for (Collider2D* c : cols) {
    if (c != offBefore) {
      EXPECT_TRUE(c->enabled()) << c->gameObject()->name;
    }
  }
}

TEST(Portal, ClosingMidCarryLetsTheFighterGoAtOnce) {
  PortalRig r;
  ASSERT_NE(r.shot, nullptr);
  r.d.Step(20);
  r.Bind();
  const int before = r.EnabledColliders();
  r.Open(1, kFar);
  r.Open(0, r.Torso());
  ASSERT_TRUE(r.StepUntilCarried());
  r.d.Step(2);
  ASSERT_EQ(r.EnabledColliders(), 0);
  // No step runs between the closing and the checks, so the release has to happen within the
  // deactivation itself. Two steps into a nine-step carry, the countdown cannot be what freed the
  // fighter.
  r.Close(0);
  EXPECT_EQ(r.EnabledColliders(), before);
  for (Rigidbody2D* body : r.Bodies()) EXPECT_FALSE(body->freezeRotation());
}

TEST(Portal, LifeEndingMidCarryWaitsTillTwoStepsAfterTheRelease) {
  PortalRig r;
  ASSERT_NE(r.shot, nullptr);
  r.d.Step(20);
  r.Bind();
  r.Open(1, kFar);
  r.Open(0, r.Torso());
  ASSERT_TRUE(r.StepUntilCarried());
  Portal* a = r.portal(0);
  // Sets the portal's age to its limit during the carry, so closing is due at once and only the
  // carry holds it back.
  a->time = a->timeToDesactive;  // its life is over
  int released = 0, closed = 0;
  for (int s = 1; s <= 14 && !closed; ++s) {
    r.d.Step();
    // The release is looked for before the closing in each pass, so both are recorded even if they
    // fall on the same step. With a nine-step carry the expected pair is 9 and 11, inside the 14
    // steps allowed.
    if (!released && r.EnabledColliders() > 0) released = s;
    if (!a->gameObject()->activeSelf()) closed = s;
  }
  ASSERT_GT(released, 0);
  EXPECT_EQ(closed, released + 2);
}

TEST(Portal, LoosePartsPassAloneOnlyWithAnEnabledMarker) {
  for (bool markerOn : {true, false}) {
    SCOPED_TRACE(markerOn);
    PortalRig r;
    ASSERT_NE(r.shot, nullptr);
    r.Bind();
    Scene& s = r.d.world.engine().scene();
    const Vec2 at{6, 8};
    GameObject* go = s.CreateGameObject("LooseHead");
    go->SetLayer(Layers::kWeapon[1]);
    go->transform()->SetPosition(at + Vec2{3, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Without gravity the part stays where it is put, so in the disabled case any move away from
    // `at` could only come from the portal.
    rb->SetGravityScale(0);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    go->AddComponent<teleportable>()->SetEnabled(markerOn);
    r.d.Step();
    r.Open(1, kFar);
    r.Open(0, at);
    rb->SetPosition(at);
    r.d.Step(2);
    if (markerOn) {
      EXPECT_LT((rb->position() - kFar).magnitude(), 0.5f);
      // Up to two steps may have counted down since the arrival, which this bound allows. Unlike
      // with a fighter, only the exit portal refuses entries afterwards; the entry's count stays
      // at 0.
      EXPECT_GT(r.portal(1)->TimeRecup, kPortal.looseRefusal - 3);
      EXPECT_EQ(r.portal(0)->TimeRecup, 0);
      EXPECT_FALSE(rb->freezeRotation());
    } else {
      EXPECT_LT((rb->position() - at).magnitude(), 0.5f);
      EXPECT_EQ(r.portal(1)->TimeRecup, 0);
    }
  }
}

// Real matches: the portals carry a fighter in at least one, and no living fighter is left
// with a collider a portal switched off once no portal is carrying.
TEST(PortalGunMatch, CarriesFightersAndLeavesNoCollidersOff) {
  int carried = 0, withDamage = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o;
    o.types = std::array<int, 4>{3, 3, -1, -1};
    o.weapons = std::array<int, 4>{5, 1, 0, 0};
    o.seed = seed;
    o.maxSteps = 4000;  // the rare long match adds time, not cases
    HeadlessMatch m(o);
    // Every collider seen in a portal's memory during the match. The pointers are only compared
    // with those of fighters still present, never followed, so one destroyed since then does no
    // harm.
    std::set<Collider2D*> taken;
    bool carriedHere = false;
    while (m.Step()) {
      for (Portal* p : FindObjectsOfType<Portal>(true))
        if (p->TimeUndoRotation > 0) {
          carriedHere = true;
          for (auto& c : p->ColidMem)
            if (c.get()) taken.insert(c.get());
        }
    }
    // A match can stop at `maxSteps` in the middle of a carry, when switched-off colliders are
    // correct, so the check is skipped then.
    bool carrying = false;
    for (Portal* p : FindObjectsOfType<Portal>(true)) carrying = carrying || p->TimeUndoRotation > 0;
    if (!carrying) {
      for (CharHP* hp : FindObjectsOfType<CharHP>(true)) {
        if (hp->death) continue;
        for (Collider2D* c : hp->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
          // Colliders no portal ever took may be off for other reasons and are left out.
          if (taken.count(c)) {
            EXPECT_TRUE(c->enabled()) << c->gameObject()->name;
          }
        }
      }
    }
    // Counts matches, not carries: several carries in one match still add 1.
    carried += carriedHere ? 1 : 0;
    const MatchResult res = m.Result();
    EXPECT_EQ(res.places[0].weapon, 5);
    EXPECT_GT(res.places[0].abilitiesFired, 0);
    if (res.places[0].damageDealt > 0) ++withDamage;
  }
  EXPECT_GT(carried, 0);
  // At least 11 of the 20 matches must show damage dealt by the gun's holder, whereas a single
  // match with a carry is enough.
  EXPECT_GT(withDamage, 10);
  RecordProperty("matches_with_a_carry", carried);
}
