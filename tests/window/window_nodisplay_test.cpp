// The window mode where no display exists, and its bad options: it says so and stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "window/StickduelRun.h"

using namespace window_test;

TEST(WindowNoDisplay, ExitsWithUsageStatusInsteadOfRunningUnseen) {
  std::string bin = StickduelBinary();
  ASSERT_TRUE(std::filesystem::exists(bin)) << bin << " not built";
  // env drops the display variables; SDL then falls back to a driver nobody sees.
  const std::vector<std::string> noDisplay{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
  auto run = [&](std::vector<std::string> args, std::vector<std::string> env = {}) {
    std::vector<std::string> all = noDisplay;
    all.insert(all.end(), env.begin(), env.end());
    all.push_back(bin);
    all.insert(all.end(), args.begin(), args.end());
    return RunChild(all, 60);
  };
  struct Case {
    const char* what;
    std::vector<std::string> args, env;
    int status;
  };
  const Case cases[] = {
      {"a match window, no display", {"--types", "1,1,-1,-1"}, {}, 2},
      {"the offscreen driver asked for, no frame count", {}, {"SDL_VIDEODRIVER=offscreen"}, 2},
      {"a bad frame count", {"--frames", "ten"}, {}, 2},
      // A scripted run needs no one to look: it plays its frames and ends.
      {"offscreen with a frame count", {"--frames", "2"}, {"SDL_VIDEODRIVER=offscreen"}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.args, c.env), c.status) << c.what;
}
