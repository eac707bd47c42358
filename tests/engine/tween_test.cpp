#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

using namespace eng;

TEST(TweenEase, StandardCurvesAtFixedTimes) {
  struct Case {
    Ease e;
    float t, v;
  };
  // Reference values of the standard formulas (back overshoot 1.70158).
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.2f, -0.0464506f},    {Ease::OutBack, 0.8f, 1.0464506f},
      {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InOutCirc, 0.75f, 0.9330127f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.e, c.t), c.v, 1e-5f) << int(c.e) << " at " << c.t;
  // Every curve starts at 0, ends at 1 and clamps its input.
  for (int e = 0; e <= int(Ease::InOutCirc); ++e) {
    EXPECT_NEAR(Evaluate(Ease(e), 0), 0, 1e-6f) << e;
    EXPECT_NEAR(Evaluate(Ease(e), 1), 1, 1e-6f) << e;
    EXPECT_NEAR(Evaluate(Ease(e), 2), 1, 1e-6f) << e;
  }
}

namespace {
struct TweenFixture : ::testing::Test {
  Engine engine;
  GameObject* go = engine.scene().CreateGameObject("thing");
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
};
using Tweens = TweenFixture;
}  // namespace

TEST_F(Tweens, ReachTheTargetOnTimeWithDelayAndChain) {
  go->transform()->SetLocalPosition({1, 2, 3});
  std::vector<std::string> log;
  // 1 s move of local x after a 0.5 s delay, then a chained rise.
  Tween::MoveLocalX(go, 11, 1).SetDelay(0.5f).SetOnComplete([&] {
    log.push_back("x done");
    Tween::MoveLocalY(go, 12, 0.5f).SetOnComplete([&] { log.push_back("y done"); });
  });
  Frames(1);   // the creation frame does not count
  Frames(25);  // 0.5 s: the delay is over, nothing moved yet
  EXPECT_NEAR(go->transform()->localPosition().x, 1, 1e-4f);
  Frames(25);  // half way, linear by default
  EXPECT_NEAR(go->transform()->localPosition().x, 6, 1e-3f);
  Frames(25);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 11);
  EXPECT_EQ(log, (std::vector<std::string>{"x done"}));
  Frames(27);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 12);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().z, 3);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(Tween::IsTweening(go));
  // Scale with an ease: the start value is taken when the delay ends.
  Tween::Scale(go, {3, 3, 0}, 1).SetEase(Ease::OutCubic).SetDelay(0.2f);
  go->transform()->SetLocalScale({1, 1, 1});
  Frames(1 + 10 + 25);
  EXPECT_NEAR(go->transform()->localScale().x, 1 + 2 * 0.875f, 1e-3f);
  // Relative turn: +720 from wherever it stands.
  go->transform()->SetLocalEulerZ(30);
  Tween::RotateZ(go, 720, 2).SetEase(Ease::InCubic);
  Frames(1 + 100);
  EXPECT_NEAR(go->transform()->localEulerZ(), 750, 1e-2f);
}

TEST_F(Tweens, RunOnInactiveObjectsAndDieWithTheirObject) {
  GameObject* other = engine.scene().CreateGameObject("other");
  bool completed = false;
  go->SetActive(false);
  Tween::MoveX(go, 10, 0.2f);
  auto h = Tween::MoveX(other, 10, 1).SetOnComplete([&] { completed = true; });
  Frames(12);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10);  // inactive, still moved
  EXPECT_TRUE(Tween::IsTweening(other));
  Destroy(other);
  Frames(100);  // no crash, no completion
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0u);
  // Cancel drops an object's tweens without their completion.
  Tween::MoveX(go, 20, 1).SetOnComplete([&] { completed = true; });
  Tween::ScaleX(go, 5, 1);
  EXPECT_TRUE(Tween::IsTweening(go));
  Tween::Cancel(go);
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10);
  // An ownerless value tween lives until done.
  float last = -1;
  Tween::Value(nullptr, 0, 4, 0.1f, [&](float v) { last = v; });
  Frames(10);
  EXPECT_FLOAT_EQ(last, 4);
}

TEST_F(Tweens, GameTimeByDefaultUnscaledOnRequest) {
  GameObject* ui = engine.scene().CreateGameObject("popup");
  Time::SetTimeScale(0);
  Tween::ScaleX(go, 2, 0.5f);
  Tween::ScaleX(ui, 2, 0.5f).SetIgnoreTimeScale();
  Frames(30);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);  // paused with the game
  EXPECT_FLOAT_EQ(ui->transform()->localScale().x, 2);  // ran on real time
  Time::SetTimeScale(0.5f);
  Frames(51);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
}

TEST_F(Tweens, ColourAndAlphaOfSpritesAndImages) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->color = Color::white();
  Tween::Color(go, Color::red(), 1);
  Frames(26);
  EXPECT_NEAR(sr->color.g, 0.5f, 1e-3f);
  Frames(25);
  EXPECT_EQ(sr->color, Color::red());
  // Alpha keeps the colour.
  Tween::Alpha(go, 0, 0.5f);
  Frames(26);
  EXPECT_EQ(sr->color, (Color{1, 0, 0, 0}));
  // An interface image too; an object with nothing coloured gives no tween.
  GameObject* img = engine.scene().CreateGameObject("img");
  auto* im = img->AddComponent<Image>();
  im->color = Color{0, 0, 1, 1};
  Tween::Alpha(img, 0.5f, 0.1f);
  Frames(6);
  EXPECT_NEAR(im->color.a, 0.5f, 1e-5f);
  EXPECT_FALSE(Tween::Color(engine.scene().CreateGameObject("bare"), Color::red(), 1).IsActive());
  // Or a given component.
  Tween::Color(im, Color::green(), 0.1f);
  Tween::Color(sr, Color::blue(), 0.1f);
  Frames(6);
  EXPECT_EQ(im->color, Color::green());
  EXPECT_EQ(sr->color, Color::blue());
  // Ping-pong back and forth twice, then complete.
  int done = 0;
  go->transform()->SetLocalPosition({0, 0, 0});
  Tween::MoveLocalY(go, 1, 0.5f).SetLoopPingPong(2).SetOnComplete([&] { ++done; });
  Frames(26);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1);
  Frames(25);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0);
  EXPECT_EQ(done, 0);
  Frames(25);
  EXPECT_EQ(done, 1);
}

// A finished tween's storage serves the next one: the old handle must not reach the new tween.
TEST_F(Tweens, AFinishedTweensHandleNeverReachesTheTweenReusingItsPlace) {
  TweenHandle old = Tween::MoveLocalX(go, 1, 0.02f);
  Frames(3);
  EXPECT_FALSE(old.IsActive());
  GameObject* other = engine.scene().CreateGameObject("other");
  TweenHandle fresh = Tween::MoveLocalX(other, 5, 0.1f);
  old.SetDelay(10).SetOnComplete([] { FAIL() << "a stale handle set this"; });
  old.Cancel();
  EXPECT_TRUE(fresh.IsActive());
  Frames(7);
  EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 5);
  // Many handles at once still find their own tween.
  std::vector<TweenHandle> hs;
  for (int i = 0; i < 50; ++i) hs.push_back(Tween::MoveLocalY(go, float(i), 1));
  for (int i = 0; i < 50; i += 2) hs[size_t(i)].Cancel();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(hs[size_t(i)].IsActive(), i % 2 == 1) << i;
  // A colour tween whose sprite went before its object: nothing written, no crash.
  auto* sr = other->AddComponent<SpriteRenderer>();
  Tween::Color(other, Color::red(), 0.1f);
  Destroy(sr);
  Frames(10);
}
