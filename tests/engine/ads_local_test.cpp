#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/LocalAdService.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/RenderSystem.h"

using namespace eng;

namespace {
bool DrewText(const NullRenderBackend& b, const std::string& text) {
  for (const auto& r : b.records())
    if (r.text == text) return true;
  return false;
}
}  // namespace

TEST(LocalAdService, CardCoversTheWindowTakesTouchesAndAlwaysEnds) {
  Engine engine;
  auto owned = std::make_unique<LocalAdService>();
  LocalAdService* ads = owned.get();
  Ads::SetService(std::move(owned));
  ASSERT_EQ(&Ads::Service(), static_cast<AdService*>(ads));  // the engine now pumps it
  std::vector<AdEventType> seen;
  ads->SetListener([&](const AdEvent& e) { seen.push_back(e.type); });
  NullRenderBackend* null = RenderSystem::Get().nullBackend();
  ASSERT_NE(null, nullptr);
  null->recording = true;

  // Not ready at once: a show now fails and says so.
  ads->LoadRewarded("r");
  ads->ShowRewarded("r");
  engine.Frame(0.1f);
  EXPECT_EQ(seen, (std::vector<AdEventType>{AdEventType::DisplayFailed}));
  for (int i = 0; i < 20; ++i) engine.Frame(0.1f);
  ASSERT_TRUE(ads->IsRewardedReady("r"));
  seen.clear();

  // While it shows: a card marked as an advertisement, and every touch goes to it.
  ads->ShowRewarded("r");
  engine.Frame(0.1f);
  EXPECT_TRUE(ads->showing());
  EXPECT_TRUE(DrewText(*null, "ADVERTISEMENT"));
  EXPECT_EQ(EventSystem::Get().Raycast({10, 10}), static_cast<PointerTarget*>(ads));
  // Real time runs it out even with the game paused.
  engine.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) engine.Frame(0.1f);
  EXPECT_FALSE(ads->showing());
  EXPECT_EQ(seen, (std::vector<AdEventType>{AdEventType::Displayed, AdEventType::Reward, AdEventType::Hidden}));
  engine.Frame(0.1f);
  EXPECT_FALSE(DrewText(*null, "ADVERTISEMENT"));
  EXPECT_NE(EventSystem::Get().Raycast({10, 10}), static_cast<PointerTarget*>(ads));
  Ads::SetService(nullptr);
}
