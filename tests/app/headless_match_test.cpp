#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "support/DataFolderTest.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/flow/StickmanManag.h"
#include "match/flow/inGameManag.h"
#include "match/flow/GameBegin.h"
#include "match/combat/WeaponList.h"
#include "scenes/MatchScene.h"

using namespace game;

TEST(HeadlessArgs, BadOptionsAreRefusedWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {"--types", "0,1"},               // fewer than four places
      {"--types", "0,1,-1,4"},          // type out of range
      {"--types", "-1,-1,-1,-1"},       // nobody plays
      {"--teams", "0,1,2,x"},           // not a number
      {"--teams", "0,1,2,3,"},          // trailing comma
      {"--weapons", "0,99,0,0"},        // no such weapon
      {"--map", "-2"},                  // no arena -2
      {"--mode", "6"},                  // no mode 6
      {"--mode", "0"},                  // no mode chosen
      {"--mode", "-1"},                 // the editor's, which needs its scene
      {"--seed", "-4"},                 // seeds are whole numbers from 0
      {"--max-steps", "0"},
      {"--max-steps"},                  // a value is missing
      {"--frobnicate"},
      {"--survival-map", "-4"},         // three survival maps
      {"--survival-map", "0"},
      {"--mode", "7", "--types", "1,1,1,-1"},  // football is for places 0 and 1
      {"--types", "0,1,-1,2", "--mode", "7"},
      {"--health-bars", "yes"},         // on or off
      {"--health-bars"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    std::string error;
    EXPECT_FALSE(ParseHeadlessArgs(args, error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  auto ok = ParseHeadlessArgs({"--types", "1,2,-1,3", "--teams", "0,1,2,1", "--weapons", "1,0,0,45", "--map", "21",
                               "--mode", "4", "--seed", "18446744073709551615", "--max-steps", "50"},
                              error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(*ok->types, (std::array<int, 4>{1, 2, -1, 3}));
  EXPECT_EQ(ok->seed, 18446744073709551615ull);
  EXPECT_EQ(ok->maxSteps, 50);
  EXPECT_EQ(HeadlessMain({"--map", "nope"}), 2);
  EXPECT_EQ(HeadlessMain({"--mode", "7", "--types", "1,1,-1,1"}), 2);
  auto modes = ParseHeadlessArgs({"--mode", "7", "--types", "1,1,-1,-1", "--survival-map", "-3"}, error);
  ASSERT_TRUE(modes) << error;
  EXPECT_EQ(*modes->survivalMap, -3);
  EXPECT_TRUE(modes->healthBars);  // on unless asked
  auto bars = ParseHeadlessArgs({"--health-bars", "off"}, error);
  ASSERT_TRUE(bars) << error;
  EXPECT_FALSE(bars->healthBars);
}

TEST(HeadlessMatch, SameSeedSameResultAndTheLineIsWellFormed) {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 1, -1, -1};
  o.weapons = std::array<int, 4>{1, 1, 0, 0};
  o.map = 21;
  o.seed = 42;
  o.maxSteps = 300;
  std::string a = ToJson(RunHeadlessMatch(o));
  std::string b = ToJson(RunHeadlessMatch(o));
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"places\":[{\"place\":0,\"type\":1,\"team\":0,\"weapon\":1"), std::string::npos) << a;
  EXPECT_NE(a.find("\"seed\":42"), std::string::npos);
  EXPECT_EQ(a.find('\n'), std::string::npos);
}

TEST(HeadlessMatch, EndThenReplayKeepsTheVictoryPoints) {
  // Matches earlier in this process count towards the next advertisement, which would hold
  // the replay button back.
  ResetStorageForTests();
  HeadlessOptions o;
  o.types = std::array<int, 4>{0, 1, -1, -1};
  o.weapons = std::array<int, 4>{1, 1, 0, 0};
  o.map = 0;
  o.seed = 9;
  o.healthBars = false;  // blades do no harm: only the scripted blow below ends a round
  HeadlessMatch m(o);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // Past the start count and the 2.5 s before a match pays anything.
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(m.Step());
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    refs->health[1]->ApplyDamage(20);  // a hazard's blow: the bot dies
    m.Step();
    ASSERT_TRUE(m.decided());
    MatchResult r = m.Result();
    ASSERT_TRUE(r.winnerTeam);
    EXPECT_EQ(*r.winnerTeam, 0);
    GameManager* g = GameManager::instance.get();
    EXPECT_EQ(g->VictoryPl[0], round);
    EXPECT_EQ(g->VictoryPl[1], 0);
    // The replay button: a new round after the countdown, the points kept.
    ASSERT_TRUE(refs->controls->ReplayButton->activeSelf());
    refs->controls->Replay();
    eng::Ref<StickmanManag> old = refs->referee.get();
    for (int i = 0; i < 60 && old; ++i) m.engine().StepOnce();
    ASSERT_FALSE(old);  // the scene was loaded again
    ASSERT_NE(StickmanManag::Current(), nullptr);
    EXPECT_EQ(GameManager::instance->VictoryPl[0], round);
    m.Replay();  // the runner follows the new scene from its first step
  }
}

TEST(HeadlessMatch, SetUpsWithAWeaponlessFighterEnd) {
  // A weapon number that is not built gives its place no weapon. Such matches once ran for
  // good: the weaponless bot's bumps made it pass through the floor, and an unreadable edited
  // level gave a plain arena with no boundaries to keep a thrown fighter in.
  int none = 0;
  for (int n = 1; n <= WeaponList::kCount && !none; ++n)
    if (!WeaponList::Built(n)) none = n;
  if (!none) GTEST_SKIP() << "every weapon is built";
  struct Case {
    std::array<int, 4> types, weapons;
    uint64_t seed;
    int map;
  } cases[] = {
      {{0, 1, 2, -1}, {none, 1, 1, none}, 53, ArenaNumber::kFirstEdited},
      {{3, 0, -1, 3}, {1, 0, 0, none}, 4847315389231805293ull, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    HeadlessOptions o;
    o.types = c.types;
    o.teams = std::array<int, 4>{0, 1, 2, 3};
    o.weapons = c.weapons;
    o.seed = c.seed;
    o.map = c.map;
    o.mode = 1;
    o.maxSteps = 20000;
    HeadlessMatch m(o);
    m.Step();
    if (c.map == ArenaNumber::kFirstEdited) {
      // No such level: the plain arena keeps the boundaries of a numbered one.
      for (GameObject* b : MatchSceneRefs::Find()->begin->LimiteDeLaMap) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->activeSelf());
      }
    }
    MatchResult r = m.Run();
    EXPECT_TRUE(r.winnerTeam) << ToJson(r);
  }
}

TEST(HeadlessMatch, AnEditedArenaWithoutItsLevelPlaysOnAPlainFloor) {
  // The frame of an edited level has no floor of its own: the plain arena once went unbuilt
  // beside it and every fighter fell to the deadly zone.
  HeadlessOptions o;
  o.types = std::array<int, 4>{0, 0, 0, 0};  // nobody moves
  o.map = ArenaNumber::kFirstEdited;         // no level is stored
  o.healthBars = false;
  HeadlessMatch m(o);
  for (int i = 0; i < 300; ++i) m.Step();
  MatchSceneRefs* refs = MatchSceneRefs::Find();
  ASSERT_NE(refs, nullptr);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(refs->health[i]->death) << "place " << i;
    EXPECT_GT(refs->health[i]->corps->position().y, -6.f) << "place " << i;
  }
}
