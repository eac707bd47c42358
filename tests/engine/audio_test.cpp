#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
struct AudioFixture : ::testing::Test {
  Engine engine;
  AudioSource* src = engine.scene().CreateGameObject("speaker")->AddComponent<AudioSource>();
  NullAudioBackend& nb() { return *AudioSystem::Get().nullBackend(); }
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  const NullAudioBackend::Voice* Only() { return nb().voices().size() == 1 ? &nb().voices()[0] : nullptr; }
};
using AudioNull = AudioFixture;
}  // namespace

TEST_F(AudioNull, OneShotsMuteLoopAndStop) {
  const AudioClip* hit = ClipLibrary::Get("hit");
  ASSERT_NE(hit, nullptr);
  ASSERT_GT(hit->length(), 0.05f);
  src->volume = 0.5f;
  // A one-shot at volume x scale; it ends after its length.
  src->PlayOneShot(hit, 0.4f);
  ASSERT_NE(Only(), nullptr);
  EXPECT_NEAR(Only()->volume, 0.2f, 1e-6f);
  EXPECT_TRUE(src->isPlaying());
  Frames(static_cast<int>(hit->length() / 0.02f) + 2);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(nb().voices().empty());
  // One-shots overlap.
  src->PlayOneShot(hit);
  src->PlayOneShot(hit);
  EXPECT_EQ(nb().voices().size(), 2u);
  Frames(20);
  // Looping music plays until stopped; mute silences it and unmute brings it back.
  src->clip = ClipLibrary::Get("music_menu");
  src->loop = true;
  src->isMusic = true;
  src->Play();
  Frames(1000);
  ASSERT_NE(Only(), nullptr);
  EXPECT_TRUE(Only()->loop);
  src->mute = true;
  Frames(1);
  EXPECT_EQ(Only()->volume, 0.f);
  src->mute = false;
  src->volume = 0.8f;
  Frames(1);
  EXPECT_NEAR(Only()->volume, 0.8f, 1e-6f);
  // The global music volume scales music, not effects.
  AudioSystem::Get().SetMusicVolume(0.5f);
  Frames(1);
  EXPECT_NEAR(Only()->volume, 0.4f, 1e-6f);
  auto* fx = engine.scene().CreateGameObject("fx")->AddComponent<AudioSource>();
  fx->volume = 0.8f;
  fx->PlayOneShot(hit);
  EXPECT_NEAR(nb().voices().back().volume, 0.8f, 1e-6f);
  fx->gameObject()->SetActive(false);
  src->Stop();
  EXPECT_FALSE(nb().IsPlaying(nb().voices().front().id) && nb().voices().front().loop);
  // Playing again restarts (one voice), disabling stops everything.
  src->Play();
  src->Play();
  src->PlayOneShot(hit);
  int loops = 0;
  for (auto& v : nb().voices()) loops += v.loop;
  EXPECT_EQ(loops, 1);
  src->gameObject()->SetActive(false);
  EXPECT_TRUE(nb().voices().empty());
  EXPECT_FALSE(src->isPlaying());
  // Inactive: nothing starts.
  src->PlayOneShot(hit);
  EXPECT_TRUE(nb().voices().empty());
}

TEST_F(AudioNull, NullClipsEmptyListsAndUnknownNames) {
  nb().recording = true;
  size_t before = nb().history().size();
  // No clip, or an empty list to pick from: nothing plays, nothing breaks.
  src->PlayOneShot(nullptr);
  src->clip = nullptr;
  src->Play();
  src->PlayOneShot(ClipLibrary::PickRandom({}));
  EXPECT_EQ(nb().history().size(), before);
  EXPECT_FALSE(src->isPlaying());
  // An unknown name still sounds (a short blip) and says so in the debug log.
  std::vector<std::string> lines;
  auto old = Log::SetSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
  Log::SetMinLevel(LogLevel::Debug);
  const AudioClip* c = ClipLibrary::Get("no such sound");
  Log::SetMinLevel(LogLevel::Info);
  Log::SetSink(old);
  ASSERT_NE(c, nullptr);
  EXPECT_GT(c->samples.size(), 0u);
  EXPECT_LT(c->length(), 0.5f);
  EXPECT_EQ(c->name, "no such sound");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no such sound"), std::string::npos);
  EXPECT_FALSE(ClipLibrary::Has("no such sound"));
  // Every synthesised clip is non-empty and within -1..1; music loops are several seconds.
  for (const std::string& n : ClipLibrary::Names()) {
    const AudioClip* k = ClipLibrary::Get(n);
    ASSERT_FALSE(k->samples.empty()) << n;
    float peak = 0;
    for (float v : k->samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.f) << n;
    EXPECT_GT(peak, 0.1f) << n;
    if (n.rfind("music_", 0) == 0) {
      EXPECT_GT(k->length(), 4.f) << n;
    }
  }
  // The same name gives the same clip.
  EXPECT_EQ(ClipLibrary::Get("coin"), ClipLibrary::Get("coin"));
}

TEST_F(AudioNull, PlaysLeaveNoTraceUnlessRecorded) {
  // A long run of plays (rounds of a windowed game without a sound device) must not grow.
  const AudioClip* hit = ClipLibrary::Get("hit");
  for (int i = 0; i < 500; ++i) {
    src->PlayOneShot(hit);
    Frames(1, 1.f);
  }
  EXPECT_TRUE(nb().history().empty());
  EXPECT_LE(nb().voices().size(), 1u);
  nb().recording = true;
  src->PlayOneShot(hit, 0.5f);
  ASSERT_EQ(nb().history().size(), 1u);
  EXPECT_EQ(nb().history()[0].clip, "hit");
}
