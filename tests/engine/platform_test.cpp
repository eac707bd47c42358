/*
 * Checks where Platform gets its answers about language, network, screen, clock, web addresses and
 * quitting, and which source wins when several apply. Environment variables and Platform's
 * overrides are shared by the whole process, so a test that changes either first builds an
 * EnvGuard, whose destructor puts things back even when an assertion returns early. Within a test
 * the steps build on each other: a value comes from the environment or a default, then an override
 * replaces it, so reordering the calls changes what is expected.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

using namespace eng;

namespace {
// Clears the named variables for the life of a test and restores them afterwards. An empty list is
// useful too, since the destructor still resets the overrides.
struct EnvGuard {
  explicit EnvGuard(std::vector<const char*> names) : names_(std::move(names)) {
    for (const char* n : names_) {
      const char* v = getenv(n);
      // Copied before the unsetenv, because the pointer from getenv may not outlive a change to
      // the environment. nullopt records a variable that was not set, which differs from one set
      // to an empty string.
      old_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(n);
    }
  }
  ~EnvGuard() {
    for (size_t i = 0; i < names_.size(); ++i)
      old_[i] ? setenv(names_[i], old_[i]->c_str(), 1) : unsetenv(names_[i]);
    Platform::ResetOverrides();
  }
  // Only the pointers are kept, so the names must outlive the guard, as string literals do. old_
  // runs parallel to it, index for index.
  std::vector<const char*> names_;
  std::vector<std::optional<std::string>> old_;
};
}  // namespace

TEST(Platform, LanguageFromTheLocale) {
  struct Case { const char* locale; SystemLanguage lang; const char* name; };
  // Covers either separator, any letter case, and a trailing encoding or modifier: "EN_us" and
  // "de_DE@euro" still resolve by their language part.
  const Case cases[] = {
      {"fr_FR.UTF-8", SystemLanguage::French, "French"},
      {"de_DE@euro", SystemLanguage::German, "German"},
      {"pt-BR", SystemLanguage::Portuguese, "Portuguese"},
      {"EN_us", SystemLanguage::English, "English"},
      {"hr_HR", SystemLanguage::SerboCroatian, "Serbo-Croatian"},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian, "Norwegian"},
      {"C", SystemLanguage::Unknown, "Unknown"},
      {"POSIX", SystemLanguage::Unknown, "Unknown"},
      {"", SystemLanguage::Unknown, "Unknown"},
      {"xx_YY", SystemLanguage::Unknown, "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.lang) << c.locale;
    EXPECT_STREQ(Platform::LanguageName(Platform::LanguageFromLocale(c.locale)), c.name);
  }
  // Without this the machine's own locale would decide the first check. The variables set below
  // are all in this list, so they are undone as well.
  EnvGuard env({"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"});
  EXPECT_EQ(Platform::Language(), SystemLanguage::Unknown);  // nothing set
  setenv("LANG", "it_IT.UTF-8", 1);
  EXPECT_EQ(Platform::Language(), SystemLanguage::Italian);
  setenv("LC_ALL", "es_ES", 1);  // LC_ALL wins over LANG
  EXPECT_EQ(Platform::Language(), SystemLanguage::Spanish);
  Platform::SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(Platform::Language(), SystemLanguage::Japanese);
  // nullopt removes the override, and the environment is read again: LC_ALL still says es_ES,
  // hence Spanish.
  Platform::SetLanguage(std::nullopt);
  EXPECT_EQ(Platform::Language(), SystemLanguage::Spanish);
}

TEST(Platform, EuropeanLanguagesAreTheTwentyTwo) {
  int count = 0;
  // Each true adds 1. The range ends at Vietnamese, so an enumerator with a higher value would go
  // uncounted.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Vietnamese); ++i)
    count += Platform::IsEuropean(static_cast<SystemLanguage>(i));
  EXPECT_EQ(count, 22);
  EXPECT_TRUE(Platform::IsEuropean(SystemLanguage::SerboCroatian));
  EXPECT_TRUE(Platform::IsEuropean(SystemLanguage::Czech));
  EXPECT_FALSE(Platform::IsEuropean(SystemLanguage::English));
  EXPECT_FALSE(Platform::IsEuropean(SystemLanguage::Norwegian));
  EXPECT_FALSE(Platform::IsEuropean(SystemLanguage::Unknown));
}

TEST(Platform, ReachabilityOverrides) {
  EnvGuard env({"STICKDUEL_OFFLINE"});
  setenv("STICKDUEL_OFFLINE", "1", 1);
  EXPECT_EQ(Platform::Reachability(), NetworkReachability::NotReachable);
  Platform::SetReachability(NetworkReachability::ReachableViaLocalArea);  // a test beats the env
  EXPECT_EQ(Platform::Reachability(), NetworkReachability::ReachableViaLocalArea);
  Platform::SetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Platform::Reachability(), NetworkReachability::NotReachable);
}

TEST(Platform, ScreenAndSafeArea) {
  EnvGuard env({});
  // Relies on the size being 1280 by 720 on entry, so a test that resizes the screen has to put it
  // back.
  EXPECT_EQ(Platform::ScreenWidth(), 1280);
  EXPECT_EQ(Platform::ScreenHeight(), 720);
  EXPECT_EQ(Platform::SafeArea(), (ScreenRect{0, 0, 1280, 720}));
  Platform::SetScreenSize(2400, 1080);
  EXPECT_EQ(Platform::SafeArea(), (ScreenRect{0, 0, 2400, 1080}));  // follows the screen
  // Once set, the area no longer follows the screen: 80 px are left out on the left and 2400 - 80
  // - 2240 = 80 on the right.
  Platform::SetSafeArea(ScreenRect{80, 0, 2240, 1080});
  EXPECT_EQ(Platform::SafeArea(), (ScreenRect{80, 0, 2240, 1080}));
  Platform::SetScreenSize(0, -5);  // nonsense from a back end is ignored
  EXPECT_EQ(Platform::ScreenWidth(), 2400);
}

TEST(Platform, ClockTicks) {
  EnvGuard env({});
  // Local time in 100-ns ticks since year 1: within a day of UTC now.
  constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
  int64_t utc = kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      std::chrono::system_clock::now().time_since_epoch()).count() / 100;
  int64_t now = Platform::NowTicks();
  // NowTicks is local time, so it may differ from UTC by the zone's offset; 15 hours covers zones
  // up to 14 hours away.
  EXPECT_LT(std::llabs(now - utc), 15 * 3600 * Platform::kTicksPerSecond);
  EXPECT_LE(Platform::NowTicks() - now, Platform::kTicksPerSecond);
  Platform::SetNowTicks(638400000000000000LL);
  EXPECT_EQ(Platform::NowTicks(), 638400000000000000LL);
}

TEST(Platform, OpenURLOnlyWebAddresses) {
  EnvGuard env({});
  std::vector<std::string> opened, log;
  Platform::SetOpenURLHandler([&](const std::string& u) { opened.push_back(u); });
  // The sink writes to the local log by reference, so the old one must be back before this test
  // returns.
  auto old = Log::SetSink([&](LogLevel, const std::string& m) { log.push_back(m); });
  struct Case { std::string url; bool ok; };
  const Case cases[] = {
      {"https://example.org/game?id=1&x=2", true},
      {"HTTP://example.org", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help https://x.org", false},
      {"https://x.org/a b", false},
      {"https://x.org/\n--x", false},
      {"https://x.org/'$(id)'", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Platform::OpenURL(c.url), c.ok) << c.url;
  Log::SetSink(old);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/game?id=1&x=2", "HTTP://example.org"}));
  // Refused addresses are logged too, in call order, so log[0] belongs to the first case.
  EXPECT_EQ(log.size(), std::size(cases));  // one line per call, the address for the accepted
  EXPECT_NE(log[0].find("https://example.org/game"), std::string::npos);
}

TEST(Platform, QuitAsksTheEngineToStop) {
  Platform::Quit();  // no engine: nothing to do, no crash
  // Quit is given no engine, yet reaches this one just by its being alive.
  Engine engine;
  EXPECT_FALSE(engine.quitRequested);
  Platform::Quit();
  EXPECT_TRUE(engine.quitRequested);
}
