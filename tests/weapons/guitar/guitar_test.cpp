/*
 * Drives the guitar at three levels. The fixture tests call activated directly on a lone guitar
 * and step the world to watch the effects it sets down, their sounds and the rotation lock. The
 * next test works a fighter's stick and shortens the cooldown by hand, so that the controller
 * keeps drawing its next power. The last runs whole bot matches and infers each attack from the
 * controller's cooldown counters. The body's freezeRotation flag links the first and last levels:
 * both hold it to the same 79 steps.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/RefereeLink.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/effect_fixture.h"
#include "match/flow/StickmanManag.h"
#include "support/WeaponDuel.h"
#include "weapons/guitar/GuitareAbilities.h"
#include "weapons/guitar/GuitareCont.h"

using namespace game;

namespace {

// A guitar upright at the origin, free to turn, weightless, for a team-1 holder.
class GuitarWorld : public effecttest::EffectWorld {
 protected:
  // The shared sound object is created before the guitar, and the assertion on powers->source
  // requires the guitar to have a source by the end. A fatal failure here keeps the test body from
  // running.
  void SetUp() override {
    EffectWorld::SetUp();
    GameObject* sound = engine->scene().CreateGameObject(kSharedSoundObject);
    sound->AddComponent<AudioSource>();
    go = Instantiate("Guitar", Vec3{0, 3, 0}, 0);
    ASSERT_NE(go, nullptr);
    go->SetLayer(Layers::kWeapon[1]);
    body = go->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    powers = go->GetComponent<GuitareAbilities>();
    ASSERT_NE(powers, nullptr);
    ASSERT_NE(powers->source, nullptr);
    holder = Fighter(1, -6);
    Step(1);
  }
  GameObject* go = nullptr;
  Rigidbody2D* body = nullptr;
  GuitareAbilities* powers = nullptr;
  effecttest::MiniFighter holder;
};

}  // namespace

TEST_F(GuitarWorld, EachPowerSetsDownItsEffectWithItsSound) {
  auto& nb = *AudioSystem::Get().nullBackend();
  nb.recording = true;
  struct Case {
    int power;
    bool onGuitar;
    const AudioClip* sound;
  };
  const Case cases[] = {
      {kGuitarAttack, true, powers->PowerAbilityATTACK},
      {kGuitarRising, false, powers->PowerAbilityMONTE},
      {kGuitarStaying, true, powers->PowerAbilitySTAGNE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    // Emptied for each case, so the history size of 1 below counts just the sound of this
    // activation.
    nb.ClearHistory();
    powers->activated(5, holder.pd, c.power, 1);
    GameObject* e = powers->bullets[static_cast<size_t>(c.power)].get();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->activeSelf());
    // The attack and staying effects are children of the guitar and move with it; the rising
    // effect has no parent and stands in world space.
    EXPECT_EQ(e->transform()->parent(), c.onGuitar ? go->transform() : nullptr);
    EXPECT_NEAR(e->transform()->position().x, powers->SpawnPoint->position().x, 1e-4f);
    EXPECT_NEAR(e->transform()->position().y, powers->SpawnPoint->position().y, 1e-4f);
    ASSERT_EQ(nb.history().size(), 1u);
    EXPECT_EQ(nb.history()[0].clip, c.sound->name);
    // The power was given 5 steps; 100 leave room for the effect's own ending and switch it off
    // before the next case.
    Step(100);
    EXPECT_FALSE(e->activeSelf()) << "ends by itself";
  }
}

// The attack locks the guitar's turn for exactly 79 steps, however long it lasts and whatever
// is fired meanwhile; it lifts only the lock it set.
TEST_F(GuitarWorld, AttackLocksTheTurnFor79Steps) {
  struct Case {
    const char* what;
    int duration;
    int laterPower;  // fired at step 30, or -1
    bool frozenBefore;
    bool xFrozen;  // another constraint, kept
  };
  const Case cases[] = {
      {"long attack", 120, -1, false, false},
      {"short attack", 20, -1, false, false},
      {"rising fired meanwhile", 120, kGuitarRising, false, false},
      {"staying fired meanwhile", 20, kGuitarStaying, false, false},
      {"x frozen too", 120, -1, false, true},
      {"turn already locked by another", 120, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The constraints in force before the attack. The loop below expects them unchanged once the
    // lock has gone.
    RigidbodyConstraints2D base = c.xFrozen ? RigidbodyConstraints2D::FreezePositionX : RigidbodyConstraints2D::None;
    if (c.frozenBefore) base = base | RigidbodyConstraints2D::FreezeRotation;
    body->SetConstraints(base);
    powers->activated(c.duration, holder.pd, kGuitarAttack, 1);
    EXPECT_TRUE(body->freezeRotation());
    // 130 steps outlast the longest duration, 120, so the component must have disabled itself by
    // the end of the loop.
    for (int s = 1; s <= 130; ++s) {
      if (s == 30 && c.laterPower >= 0) powers->activated(10, holder.pd, c.laterPower, 1);
      Step(1);
      // After step 78 the turn is still locked, after step 79 it is free, even for the 20-step
      // attack. With frozenBefore it stays locked through all 130.
      ASSERT_EQ(body->freezeRotation(), c.frozenBefore || s < 79) << "step " << s;
      ASSERT_EQ(HasFlag(body->constraints(), RigidbodyConstraints2D::FreezePositionX), c.xFrozen);
    }
    EXPECT_FALSE(powers->enabled());
    // The last case leaves its own rotation freeze on the body; without this reset the checks
    // after the loop would start from a lock the attack did not set.
    body->SetConstraints(RigidbodyConstraints2D::None);
  }
  // A second attack while locked starts the 79 steps again.
  powers->activated(120, holder.pd, kGuitarAttack, 1);
  // 50 and 78 steps make 128 since the first attack. A lock still counted from that one would have
  // lifted 29 steps into the second.
  Step(50);
  powers->activated(120, holder.pd, kGuitarAttack, 1);
  Step(78);
  EXPECT_TRUE(body->freezeRotation());
  Step(1);
  EXPECT_FALSE(body->freezeRotation());
  // Switched off from outside while locked: the lock goes with it.
  powers->activated(120, holder.pd, kGuitarAttack, 1);
  Step(10);
  powers->SetEnabled(false);
  EXPECT_FALSE(body->freezeRotation());
  EXPECT_FALSE(powers->locked());
}

TEST_F(GuitarWorld, RisingFollowsTheSpawnPointWhileItLastsThenStays) {
  body->SetBodyType(BodyType::Kinematic);
  powers->activated(10, holder.pd, kGuitarRising, 1);
  GameObject* ring = powers->bullets[kGuitarRising].get();
  ASSERT_NE(ring, nullptr);
  // Ten passes match the duration of 10 given to activated. The guitar moves 0.3 a step, reaching
  // x = 3, and the ring must have caught up within the same step.
  for (int s = 1; s <= 10; ++s) {
    body->SetPosition(Vec2{0.3f * static_cast<float>(s), 3});
    Step(1);
    EXPECT_NEAR(ring->transform()->position().x, powers->SpawnPoint->position().x, 1e-4f) << s;
  }
  EXPECT_FALSE(powers->enabled());
  const Vec3 left = ring->transform()->position();
  // Carries the spawn point 8 units away from where the ring was left, so a ring still following
  // would show at once.
  body->SetPosition(Vec2{-5, 3});
  Step(5);
  EXPECT_NEAR(ring->transform()->position().x, left.x, 1e-4f);
  EXPECT_NEAR(ring->transform()->position().y, left.y, 1e-4f);
}

TEST(GuitareCont, DrawsFavourTheAttackAndNeverRepeatTheOthers) {
  testsupport::WeaponDuel d({.prefabs = {"Guitar", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<GuitareCont>(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  d.Step(1);
  std::vector<int> seen{c->AbilityActive};
  EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
  // Fire once for real: white while cooling down.
  d.Step(120);
  // Pushed for one step and released on the next: the release fires.
  testsupport::FighterWorld::SetStick(d.pd(0), {1, 0});
  d.Step(1);
  testsupport::FighterWorld::SetStick(d.pd(0), {});
  d.Step(1);
  EXPECT_EQ(c->sp->color, Color::white());
  // Then a cooldown end on every step.
  int zeroTwice = 0;
  for (int i = 0; i < 600; ++i) {
    // One step of cooldown left, so the step below ends it and brings a new draw.
    c->TimeAbilityActive = 1;
    d.Step(1);
    const int p = c->AbilityActive;
    ASSERT_GE(p, 0);
    ASSERT_LT(p, 3);
    EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(p)]);
    // Power 0 may follow itself; 1 after 1 or 2 after 2 fails.
    if (p != 0) {
      EXPECT_NE(p, seen.back()) << "draw " << i;
    }
    if (p == 0 && seen.back() == 0) ++zeroTwice;
    seen.push_back(p);
  }
  // Some 0 after 0 must turn up, otherwise a draw that never repeats anything would pass too.
  EXPECT_GT(zeroTwice, 0);
}

// Seeded bot matches, guitar against sword: the guitar fires in every one, its hits are
// credited to its holder, and its turn is never locked past 79 steps after an attack.
TEST(GuitarMatch, FiresInEveryMatchAndNeverStaysLocked) {
  struct Credit {
    const PlayerDirection* striker;
    const CharHP* victim;
  };
  // Static because the hook is a plain function pointer: the lambda can capture nothing, so it
  // can't reach an ordinary local.
  static std::vector<Credit> credits;
  struct Listen {
    Listen() {
      RefereeLink::countDamage = +[](const PlayerDirection* s, const CharHP* v, float dmg) {
        credits.push_back({s, v});
        // Passed on to the usual counter, since damageDealt is read from the match result further
        // down.
        StickmanManag::CountDamage(s, v, dmg);
      };
    }
    // Runs on a failed ASSERT's early return as well, so later tests don't keep the listening
    // hook.
    ~Listen() { RefereeLink::countDamage = &StickmanManag::CountDamage; }
  } listen;
  constexpr int kMatches = 20;
  int hurt = 0, attacks = 0;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    // The entries are bare pointers into the previous match, which has been destroyed by now.
    credits.clear();
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kGuitar, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<GuitareCont>(true);
    ASSERT_NE(c, nullptr);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    const CharHP* own = holder->CharData;
    Ref<Rigidbody2D> rb = c->Rb;
    // -1 until the first attack; then the steps since the latest one.
    int sinceAttack = -1;
    while (m.Step()) {
      // A counter equal to its maximum marks the step in which a cooldown began, thus a shot. The
      // test for a maximum above 0 keeps 0 == 0 from passing as one.
      if (c->TimeAbilityActiveMax > 0 && c->TimeAbilityActive == c->TimeAbilityActiveMax &&
          c->AbilityActive == kGuitarAttack) {
        sinceAttack = 0;
        ++attacks;
      } else if (sinceAttack >= 0) {
        ++sinceAttack;
      }
      // The attack's own step counts as 0, so the first step checked is 80. Another attack sets
      // the count back to 0 and the check pauses again.
      if (rb && sinceAttack > 79) {
        ASSERT_FALSE(rb->freezeRotation()) << sinceAttack << " steps after an attack";
      }
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kGuitar);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    for (const Credit& cr : credits) {
      // Hits on the guitar's holder are left out, as the sword deals those.
      if (cr.victim != own) {
        EXPECT_EQ(cr.striker, holder);
      }
    }
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  // More than 10 of the 20 matches, so at least 11, must show damage by the guitar's side.
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_GT(attacks, 0);
}
