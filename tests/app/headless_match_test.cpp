#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/flow/StickmanManag.h"
#include "match/flow/inGameManag.h"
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
      {"--seed", "-4"},                 // seeds are whole numbers from 0
      {"--max-steps", "0"},
      {"--max-steps"},                  // a value is missing
      {"--frobnicate"},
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
