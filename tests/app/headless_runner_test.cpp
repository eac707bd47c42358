// The built executable's headless runners (the match, and the physics demo behind --demo):
// bad options fail cleanly, a run prints its JSON line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "devscenes/PhysicsDemo.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

RunResult Exec(const std::string& args) {
  const char* dir = std::getenv("STICKDUEL_BINARY_DIR");
  // Without the variable, the build tree is the parent of this test's folder.
  std::string root = dir ? dir : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string();
  std::string bin = root + "/src/stickduel";
  RunResult r;
  FILE* p = popen((bin + " " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(HeadlessRunner, BadOptionsExitWithStatus2) {
  // unknown option, missing value, non-numbers, negative
  for (const char* args : {"--headless --bogus", "--headless --demo --steps", "--headless --demo --steps ten",
                           "--headless --demo --steps -5", "--headless --demo --seed 1x",
                           "--headless --demo --steps 5 extra", "--headless --types 0,1", "--headless --seed 1x",
                           "--headless --max-steps"}) {
    SCOPED_TRACE(args);
    RunResult r = Exec(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(HeadlessRunner, RunPrintsOneJsonLine) {
  RunResult r = Exec("--headless --demo --steps 50 --seed 7");
  ASSERT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j.at("steps").get<int>(), 50);
  // The counts are those of the demo scene itself, built here in the test's own engine.
  eng::Engine e;
  game::BuildPhysicsDemo(e.scene(), 7);
  e.StepOnce();
  const eng::PhysicsWorld* world = eng::PhysicsWorld::Find();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(j.at("bodies").get<int>(), world->bodyCount());
  EXPECT_EQ(j.at("joints").get<int>(), world->jointCount());
  EXPECT_GT(world->bodyCount(), 0);
  // Fifty steps of a hundred-odd bodies take measurable time.
  EXPECT_GT(j.at("seconds").get<double>(), 0.0);
}

TEST(HeadlessRunner, MatchRunPrintsOneJsonLine) {
  RunResult r = Exec("--headless --types 1,1,-1,-1 --weapons 1,1,0,0 --map 0 --seed 5 --max-steps 200");
  ASSERT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j.at("seed").get<int>(), 5);
  EXPECT_EQ(j.at("map").get<int>(), 0);
  ASSERT_EQ(j.at("places").size(), 2u);
  EXPECT_EQ(j.at("places")[1].at("team").get<int>(), 1);
  EXPECT_LE(j.at("steps").get<int>(), 200);
}

}  // namespace

// Both commands answer --help with the usage and exit 0; an unknown option, of the window or of
// the headless runner, prints the usage and exits 2 before anything opens.
TEST(HeadlessRunner, HelpAndUnknownOptions) {
  struct Case {
    const char* args;
    int status;
    bool usageOnStdout;
  } cases[] = {
      {"--help", 0, true},
      {"-h", 0, true},
      {"--headless --help", 0, true},
      {"--headless --demo --help", 0, true},
      {"--bogus", 2, false},
      {"--frames 3 --fullscreen", 2, false},
      {"--headless --bogus", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = Exec(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out.find("usage: stickduel") != std::string::npos, c.usageOnStdout);
  }
}
