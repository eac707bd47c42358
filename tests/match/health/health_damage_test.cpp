#include <climits>
#include <cmath>

#include "health_fixture.h"

using namespace game;

TEST_F(HealthTest, DamageTimesReductionAndTheKillLine) {
  struct Case {
    const char* what;
    float hp, damRedu, damage;
    bool mapEditor, bot;
    float expectHp;
    bool dies;
  };
  const Case cases[] = {
      {"plain hit", 1.f, 1.f, 0.3f, false, false, 0.7f, false},
      {"reduced hit", 1.f, 0.5f, 0.4f, false, false, 0.8f, false},
      {"immune", 1.f, 0.f, 0.5f, false, false, 1.f, false},
      {"15 is not above the kill line", 1.f, 1.f, 15.f, false, false, -14.f, true},
      {"above 15 kills at once", 1.f, 1.f, 15.01f, false, false, -1.f, true},
      {"above 15 kills the immune too", 1.f, 0.f, 20.f, false, false, -1.f, true},
      {"healing is capped at 1", 0.8f, 1.f, -0.5f, false, false, 1.f, false},
      {"try-out fighter healed below 0.01", 1.f, 1.f, 0.995f, true, false, 1.f, false},
      {"try-out fighter just above 0.01", 1.f, 1.f, 0.98f, true, false, 0.02f, false},
      {"a bot target never dies", 0.5f, 1.f, 1.f, false, true, -0.5f, false},
      {"a damage that is not a number is ignored", 0.6f, 1.f, NAN, false, false, 0.6f, false},
      {"so is an infinite one", 0.6f, 1.f, INFINITY, false, false, 0.6f, false},
  };
  Manager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiniFighter f = Fighter();
    Steps(1);
    f.hp->Hp = c.hp;
    f.hp->damRedu = c.damRedu;
    f.hp->mapEditor = c.mapEditor;
    f.hp->bot = c.bot;
    f.hp->ApplyDamage(c.damage);
    EXPECT_NEAR(f.hp->Hp, c.expectHp, 1e-5);
    EXPECT_LE(f.hp->Hp, 1.f);
    EXPECT_EQ(f.hp->death, c.dies);
    eng::Destroy(f.root);
    Steps(1);
  }
}

TEST_F(HealthTest, NoHealthBarsMeansNoOrdinaryDamage) {
  Manager(1, /*healthBar=*/false);
  MiniFighter f = Fighter();
  Steps(1);
  EXPECT_EQ(f.hp->damRedu, 0.f);
  f.hp->ApplyDamage(0.9f);
  EXPECT_EQ(f.hp->Hp, 1.f);
  f.hp->ApplyDamage(20.f);  // a hazard still kills
  EXPECT_TRUE(f.hp->death);
}

TEST_F(HealthTest, DeathStopsTheFighterAndCountsTheMatch) {
  GameManager* gm = Manager();
  eng::Prefs::SetInt(Keys::kMatchesPlayed, 4);
  MiniFighter a = Fighter(0), b = Fighter(5);
  Steps(1);
  ASSERT_EQ(targets().size(), 2u);  // both registered at the start
  const int before = a.control->steps;
  a.hp->ApplyDamage(2.f);
  ASSERT_TRUE(a.hp->death);
  Steps(3);
  EXPECT_EQ(a.control->steps, before);          // its scripts stopped
  EXPECT_GT(b.control->steps, before);          // the other's run on
  EXPECT_FALSE(a.weapon->enabled());            // its weapon controller too
  EXPECT_EQ(gm->nombreParty, 5);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kMatchesPlayed, 0), 5);
  EXPECT_EQ(removals(), 1);
  EXPECT_EQ(targets(), std::vector<PlayerDirection*>{b.pd});
  // Dead once: more damage only lowers health.
  a.hp->ApplyDamage(0.5f);
  EXPECT_EQ(removals(), 1);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kMatchesPlayed, 0), 5);
  // The stored count survives a restart of the game.
  Restart();
  EXPECT_EQ(MakeManager()->nombreParty, 5);
}

TEST_F(HealthTest, DeathStepsRunOnlyWhileFightersRemain) {
  Manager();
  MiniFighter a = Fighter(0), b = Fighter(5);
  a.hp->InitPlayer(0, 0);
  b.hp->InitPlayer(1, 0);
  Steps(1);
  a.hp->ApplyDamage(2.f);  // b remains
  Steps(149);              // 3 s from the death
  EXPECT_TRUE(a.parts[0]->GetComponent<eng::BoxCollider2D>()->enabled());
  Steps(2);
  for (auto* rb : a.parts) EXPECT_FALSE(rb->GetComponent<eng::BoxCollider2D>()->enabled());
  EXPECT_TRUE(a.parts[0]->simulated());
  Steps(150);  // 6 s
  for (auto* rb : a.parts) EXPECT_FALSE(rb->simulated());
  EXPECT_FALSE(a.bodySprite->enabled());               // body layer: hidden
  EXPECT_TRUE(a.bodySprite->gameObject()->activeSelf());
  EXPECT_FALSE(a.otherSprite->gameObject()->activeSelf());  // other layers: deactivated
  // The last fighter in the list dies: its body keeps physics and collisions.
  b.hp->ApplyDamage(2.f);
  ASSERT_TRUE(b.hp->death);
  Steps(400);
  for (auto* rb : b.parts) {
    EXPECT_TRUE(rb->simulated());
    EXPECT_TRUE(rb->GetComponent<eng::BoxCollider2D>()->enabled());
  }
}

TEST_F(HealthTest, WhereAFighterCannotDie) {
  // Level editor: not registered, never dies.
  {
    Manager(-1);
    MiniFighter f = Fighter();
    Steps(1);
    EXPECT_TRUE(targets().empty());
    f.hp->ApplyDamage(20.f);
    EXPECT_FALSE(f.hp->death);
    EXPECT_EQ(f.control->enabled(), true);
  }
  // Survival: the first death ends the run instead, without counting a match.
  Restart();
  {
    Manager(5);
    auto* run = engine->scene().CreateGameObject("Run")->AddComponent<SurvivorMapGeneration>();
    run->TimeRecord = 42;
    MiniFighter f = Fighter();
    Steps(1);
    f.hp->Survival = true;
    f.hp->ApplyDamage(20.f);
    EXPECT_TRUE(f.hp->death);
    EXPECT_TRUE(run->ended);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(Keys::kBestSurvivalTime, 0), 42.f);
    EXPECT_EQ(removals(), 0);
    EXPECT_FALSE(eng::Prefs::HasKey(Keys::kMatchesPlayed));
  }
}

TEST_F(HealthTest, HealthBar) {
  Manager();
  MiniFighter f = Fighter();
  Steps(1);
  // Hit before the full bar is measured: no division by zero.
  f.bar->ChangeHP(0.5f);
  const eng::Vec3 s = f.bar->transform()->localScale();
  EXPECT_TRUE(std::isfinite(s.x));
  EXPECT_FLOAT_EQ(s.x, 0.5f);
  EXPECT_FLOAT_EQ(f.bar->transform()->localPosition().x, 2.46f * 0.5f);
  Steps(5);  // measured at 0.1 s
  EXPECT_FLOAT_EQ(f.bar->MaxHp, 1.f);
  // A heal beyond full shows on the bar for that call.
  f.hp->Hp = 0.8f;
  f.hp->ApplyDamage(-0.5f);
  EXPECT_FLOAT_EQ(f.bar->transform()->localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(f.hp->Hp, 1.f);
  // Hides on the 151st step after the last change.
  Steps(150);
  EXPECT_TRUE(f.bar->bar[0]->enabled());
  Steps(1);
  EXPECT_FALSE(f.bar->bar[0]->enabled());
  EXPECT_FALSE(f.bar->enabled());
  // A bot target's bar is left alone.
  f.hp->bot = true;
  f.hp->ApplyDamage(0.2f);
  EXPECT_FALSE(f.bar->bar[1]->enabled());
}

// A fighter killed before its bar measured full health (lava at the start, say) must not leave a
// zero or negative full bar behind: a later change would divide by it.
TEST_F(HealthTest, BarMeasuredAfterAnEarlyDeathKeepsFullAtOne) {
  Manager();
  MiniFighter f = Fighter();
  Steps(1);
  f.hp->Hp = -0.5f;
  Steps(5);  // the measure at 0.1 s finds no health
  EXPECT_FLOAT_EQ(f.bar->MaxHp, 0.f);
  f.bar->ChangeHP(0.4f);
  EXPECT_FLOAT_EQ(f.bar->transform()->localScale().x, 0.4f);
}

TEST_F(HealthTest, NoBarsInMatchesWithoutThem) {
  Manager(7);
  MiniFighter f = Fighter();
  Steps(1);
  f.hp->ApplyDamage(0.1f);
  EXPECT_EQ(f.bar->bar[0]->color, eng::Color::clear());
  EXPECT_EQ(f.bar->bar[1]->color, eng::Color::clear());
}

TEST_F(HealthTest, InitPlayerGivesTheTeamLayers) {
  Manager();
  struct Case {
    int team, body;
  };
  for (Case c : {Case{0, 8}, Case{1, 11}, Case{2, 22}, Case{3, 23}, Case{7, 0}}) {
    SCOPED_TRACE(c.team);
    MiniFighter f = Fighter();
    f.hp->bout = f.weaponPart;
    f.weaponPart->SetLayer(5);
    f.hp->InitPlayer(c.team, 2);
    for (auto* rb : f.parts) EXPECT_EQ(rb->gameObject()->layer(), c.body);
    EXPECT_EQ(f.weaponPart->layer(), c.team <= 3 ? Layers::kWeapon[static_cast<size_t>(c.team)] : 5);
    EXPECT_EQ(f.pd->Team, c.team);
    EXPECT_EQ(f.pd->Type, 2);
    EXPECT_EQ(f.hp->TeamP, c.team);
  }
}

TEST_F(HealthTest, TheMatchCountStopsAtTheTopAndAlwaysReadsBack) {
  // Stored count, what a death leaves stored: never a value the start-up reader would refuse.
  struct Case {
    int stored, after;
  } cases[] = {{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Restart();
    GameManager* gm = Manager();
    eng::Prefs::SetInt(Keys::kMatchesPlayed, c.stored);
    MiniFighter a = Fighter(0), b = Fighter(5);
    Steps(1);
    a.hp->ApplyDamage(2.f);
    ASSERT_TRUE(a.hp->death);
    EXPECT_EQ(gm->nombreParty, c.after);
    EXPECT_EQ(eng::Prefs::GetInt(Keys::kMatchesPlayed, 0), c.after);
    Restart();
    EXPECT_EQ(MakeManager()->nombreParty, c.after);
  }
}
