/*
 * Holds the ad services to one contract: calls only queue events, and the listener hears them in
 * order when Pump runs. A recorder turns each event into a line of text, so a test drives a
 * service, pumps it and compares the lines gathered since the last look. The scripted service
 * waits for the test to finish each load, the never-ready one refuses everything, and the timed
 * one advances by the seconds passed to Pump. Further tests cover posting from another thread, the
 * engine's pump in each frame, and where the service key is read from.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/ads/TimedAdService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

using namespace eng;

namespace {
// Records each delivered event as "Kind:Type[:amount]".
struct Recorder {
  // The listener captures this, so the recorder must stay where it was built, and the service must
  // not deliver events once it is gone.
  explicit Recorder(AdService& s) {
    s.SetListener([this](const AdEvent& e) {
      std::string k = e.kind == AdKind::Interstitial ? "I:" : "R:";
      // Initialisation belongs to no ad kind, so its line carries no "I:" or "R:" prefix.
      if (e.type == AdEventType::Initialized) k.clear();
      std::string line = k + AdEventName(e.type);
      if (e.type == AdEventType::Reward) line += ":" + std::to_string(e.rewardAmount) + ":" + e.rewardLabel;
      seen.push_back(line);
    });
  }
  // Hands over the lines and leaves the list empty, so each expectation covers only what came
  // since the previous call.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  std::vector<std::string> seen;
};
using V = std::vector<std::string>;
AdEvent Ev(AdEventType t) {
  AdEvent e;
  e.type = t;
  return e;
}
}  // namespace

TEST(Ads, ScriptedEventsArriveInOrderOnlyAtThePump) {
  ScriptedAdService ads;
  Recorder rec(ads);
  bool initDone = false;
  ads.autoInitialize = false;
  ads.Initialize("k", [&] { initDone = true; });
  ads.Pump(0);
  EXPECT_FALSE(initDone);  // the test decides when initialisation ends
  ads.FinishInitialize();
  EXPECT_FALSE(initDone);  // never inside the call
  ads.Pump(0);
  EXPECT_TRUE(initDone);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(rec.Take(), V{"Initialized"});

  ads.LoadInterstitial("inter");
  ads.LoadRewarded("rew");
  EXPECT_FALSE(ads.IsInterstitialReady("inter"));
  // The loads finish in the opposite order to their requests, and the events follow the order of
  // finishing.
  ads.FinishLoad(AdKind::Rewarded, false);
  ads.FinishLoad(AdKind::Interstitial, true);
  EXPECT_TRUE(rec.seen.empty());
  ads.Pump(0);
  EXPECT_EQ(rec.Take(), (V{"R:LoadFailed", "I:Loaded"}));
  EXPECT_TRUE(ads.IsInterstitialReady("inter"));

  // A shown interstitial: displayed then hidden, and it is used up.
  ads.ShowInterstitial("inter");
  // The ad is used up by the call itself, before any pump delivers its events.
  EXPECT_FALSE(ads.IsInterstitialReady("inter"));
  ads.Pump(0);
  EXPECT_EQ(rec.Take(), (V{"I:Displayed", "I:Hidden"}));
  // Rewarded: displayed, reward, hidden; a show when not ready reports display-failed.
  ads.rewardAmount = 25;
  ads.LoadRewarded("rew");
  ads.FinishLoad(AdKind::Rewarded, true);
  ads.ShowRewarded("rew");
  // The first show has used up the ad, so this one fails. Its event queues behind the whole run of
  // the first show.
  ads.ShowRewarded("rew");
  ads.Pump(0);
  EXPECT_EQ(rec.Take(), (V{"R:Loaded", "R:Displayed", "R:Reward:25:reward", "R:Hidden", "R:DisplayFailed"}));
  // A failing show and a scripted sequence.
  ads.interstitialOutcome = ScriptedAdService::ShowOutcome::Fail;
  ads.LoadInterstitial("inter");
  ads.FinishLoad(AdKind::Interstitial, true);
  ads.ShowInterstitial("inter");
  // The outcome is taken when a show is called, not at the pump: the failing show above and the
  // scripted one below share a single Pump, yet each keeps its own result.
  ads.interstitialOutcome = ScriptedAdService::ShowOutcome::Script;
  ads.script = {Ev(AdEventType::Displayed), Ev(AdEventType::Clicked), Ev(AdEventType::Hidden)};
  ads.LoadInterstitial("inter");
  ads.FinishLoad(AdKind::Interstitial, true);
  ads.ShowInterstitial("inter");
  ads.Pump(0);
  EXPECT_EQ(rec.Take(), (V{"I:Loaded", "I:DisplayFailed", "I:Loaded", "I:Displayed", "I:Clicked", "I:Hidden"}));
  EXPECT_FALSE(ads.FinishLoad(AdKind::Interstitial, true));  // nothing pending
}

// A pump delivers only what was queued when it began. A handler that answers events with new ones
// therefore can't keep a single pump running for ever.
TEST(Ads, EventsPostedByAHandlerWaitForTheNextPump) {
  ScriptedAdService ads;
  std::vector<std::string> seen;
  ads.SetListener([&](const AdEvent& e) {
    seen.push_back(AdEventName(e.type));
    if (e.type == AdEventType::Hidden) ads.Inject(Ev(AdEventType::Loaded));
  });
  ads.Inject(Ev(AdEventType::Hidden));
  ads.Pump(0);
  EXPECT_EQ(seen, V{"Hidden"});
  ads.Pump(0);
  EXPECT_EQ(seen, (V{"Hidden", "Loaded"}));
}

TEST(Ads, EventsFromAnotherThreadAreDeliveredOnTheMainThread) {
  ScriptedAdService ads;
  std::vector<std::thread::id> where;
  ads.SetListener([&](const AdEvent&) { where.push_back(std::this_thread::get_id()); });
  std::thread t([&] {
    for (int i = 0; i < 100; ++i) ads.Inject(Ev(AdEventType::Loaded));
  });
  // After the join all 100 events are posted, so the empty list proves that Inject never calls the
  // listener itself, and one pump must deliver the lot.
  t.join();
  EXPECT_TRUE(where.empty());
  ads.Pump(0);
  ASSERT_EQ(where.size(), 100u);
  for (auto id : where) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(Ads, EnginePumpsOncePerFrameEvenWhenPaused) {
  auto owned = std::make_unique<ScriptedAdService>();
  // Ownership moves to Ads in the next line; this pointer stays usable until SetService replaces
  // the service at the end.
  ScriptedAdService* ads = owned.get();
  Ads::SetService(std::move(owned));
  {
    // The inner scope ends the recorder and the engine while the service they use still exists.
    Engine engine;
    Recorder rec(Ads::Service());  // the first use makes the engine pump it
    ads->LoadInterstitial("i");
    ads->FinishLoad(AdKind::Interstitial, true);
    Time::SetTimeScale(0);  // an interstitial pauses the game; events still come
    engine.Frame(1.f / 60);
    EXPECT_EQ(rec.Take(), V{"I:Loaded"});
    // A second frame with nothing new queued must stay silent, which shows that delivered events
    // leave the queue.
    engine.Frame(1.f / 60);
    EXPECT_TRUE(rec.seen.empty());
  }
  Ads::SetService(nullptr);
}

// The initialisation callback still runs, and each load or show is answered by a failure event, so
// a caller waiting for an answer is not left hanging.
TEST(Ads, NeverReadyServiceNeverShows) {
  NeverReadyAdService ads;
  Recorder rec(ads);
  bool init = false;
  ads.Initialize("k", [&] { init = true; });
  ads.LoadInterstitial("i");
  ads.LoadRewarded("r");
  ads.ShowInterstitial("i");
  ads.ShowRewarded("r");
  EXPECT_FALSE(ads.IsInterstitialReady("i"));
  EXPECT_FALSE(ads.IsRewardedReady("r"));
  ads.Pump(0);
  EXPECT_TRUE(init);
  EXPECT_EQ(rec.Take(), (V{"Initialized", "I:LoadFailed", "R:LoadFailed", "I:DisplayFailed", "R:DisplayFailed"}));
}

TEST(Ads, KeyIsASettingAndNeverLogged) {
  DataFolder::SetMemoryOnly();
  Prefs::ResetForTests();
  const char* had = getenv("STICKDUEL_AD_KEY");
  // Copied at once, because the calls that change the environment below may invalidate the pointer
  // from getenv. Later the pointer is only tested for null.
  std::string old = had ? had : "";
  unsetenv("STICKDUEL_AD_KEY");
  EXPECT_FALSE(Ads::ConfiguredKey().empty());  // a default exists
  Prefs::SetString("ads.key", "from-prefs-123");
  EXPECT_EQ(Ads::ConfiguredKey(), "from-prefs-123");
  // The stored preference is still set here, so this shows that the environment wins over it, as
  // the preference won over the default.
  setenv("STICKDUEL_AD_KEY", "from-env-456", 1);
  EXPECT_EQ(Ads::ConfiguredKey(), "from-env-456");
  std::vector<std::string> log;
  auto sink = Log::SetSink([&](LogLevel, const std::string& m) { log.push_back(m); });
  ScriptedAdService ads;
  ads.Initialize(Ads::ConfiguredKey(), [] {});
  ads.Pump(0);
  // The sink refers to the local list, so the previous one goes back before that list is
  // destroyed.
  Log::SetSink(sink);
  // Confirms that the service did receive the full key; otherwise its absence from the log would
  // prove nothing.
  EXPECT_EQ(ads.lastKey, "from-env-456");
  for (auto& l : log) EXPECT_EQ(l.find("from-env-456"), std::string::npos);
  // A variable that was unset before is removed again, not left behind as an empty string.
  had ? setenv("STICKDUEL_AD_KEY", old.c_str(), 1) : unsetenv("STICKDUEL_AD_KEY");
  Prefs::ResetForTests();
}

TEST(Ads, TimedServiceLoadsShowsAndAlwaysEnds) {
  TimedAdService ads;
  ads.loadSeconds = 1.f;
  ads.showSeconds = 3.f;
  ads.rewardAmount = 50;
  Recorder rec(ads);
  ads.LoadInterstitial("i");
  ads.LoadRewarded("r");
  ads.LoadRewarded("r");  // a second load while loading adds nothing
  // 0.6 s is short of the 1 s load time; the second pump brings the total to 1.2 s and finishes
  // both loads.
  ads.Pump(0.6f);
  EXPECT_TRUE(rec.Take().empty());
  ads.Pump(0.6f);  // real time passes at the pump
  EXPECT_EQ(rec.Take(), (V{"I:Loaded", "R:Loaded"}));
  ads.ShowRewarded("r");
  ads.ShowInterstitial("i");  // refused while the first shows: it still ends
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.IsRewardedReady("r"));
  // Takes 2 of the 3 seconds, leaving 1. The next pump of 1 s uses up the rest exactly, and the
  // reward arrives before the ad hides.
  ads.Pump(2.f);
  EXPECT_EQ(rec.Take(), (V{"R:Displayed", "I:DisplayFailed"}));
  EXPECT_FLOAT_EQ(ads.showRemaining(), 1.f);
  ads.Pump(1.f);
  EXPECT_EQ(rec.Take(), (V{"R:Reward:50:reward", "R:Hidden"}));
  EXPECT_FALSE(ads.showing());
  ads.ShowInterstitial("i");  // still ready: the refused show did not use it
  // The ad is already on screen, so this second show fails without cutting the first short, and
  // Hidden still comes last.
  ads.ShowInterstitial("i");
  ads.Pump(3.f);
  EXPECT_EQ(rec.Take(), (V{"I:Displayed", "I:DisplayFailed", "I:Hidden"}));
  ads.ShowRewarded("unknown");
  ads.Pump(0);
  EXPECT_EQ(rec.Take(), V{"R:DisplayFailed"});
}
