#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

namespace {

struct VisibilityLog : Component {
  int visible = 0, invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

GameObject* MakeCamera(Scene& s, Vec3 pos, float size) {
  GameObject* go = s.CreateGameObject("Main Camera");
  go->tag = "MainCamera";
  go->transform()->SetPosition(pos);
  go->AddComponent<Camera>()->orthographicSize = size;
  return go;
}

SpriteRenderer* MakeBox(Scene& s, const char* name, Vec3 pos, int order = 0) {
  GameObject* go = s.CreateGameObject(name);
  go->transform()->SetPosition(pos);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(1, 1);
  sr->sortingOrder = order;
  return sr;
}

NullRenderBackend& Recording() {
  auto* nb = RenderSystem::Get().nullBackend();
  nb->recording = true;
  return *nb;
}

}  // namespace

TEST(Render, VisibilityCallbacksFollowTheCameraView) {
  Screen::SetSize(1280, 720);
  Engine e;
  Scene& s = e.scene();
  MakeCamera(s, {0, 0, -10}, 5);  // view: x in [-8.89, 8.89], y in [-5, 5]
  SpriteRenderer* sr = MakeBox(s, "box", {0, 0, 0});
  auto* log = sr->gameObject()->AddComponent<VisibilityLog>();
  auto* quiet = sr->gameObject()->AddComponent<VisibilityLog>();
  quiet->SetEnabled(false);

  // Inside the view at the first frame: visible once, also to a disabled component.
  e.StepOnce();
  EXPECT_TRUE(sr->isVisible());
  EXPECT_EQ(log->visible, 1);
  EXPECT_EQ(quiet->visible, 1);
  e.StepOnce();
  EXPECT_EQ(log->visible, 1);
  // Fully out to the right: invisible.
  sr->transform()->SetPosition(Vec3{9.6f, 0, 0});
  e.StepOnce();
  EXPECT_FALSE(sr->isVisible());
  EXPECT_EQ(log->invisible, 1);
  EXPECT_EQ(quiet->invisible, 1);
  // Half inside the edge counts as seen.
  sr->transform()->SetPosition(Vec3{9.2f, 0, 0});
  e.StepOnce();
  EXPECT_EQ(log->visible, 2);
  // A deactivated object goes invisible; its components still hear of it.
  sr->gameObject()->SetActive(false);
  e.StepOnce();
  EXPECT_EQ(log->invisible, 2);
  sr->gameObject()->SetActive(true);
  e.StepOnce();
  EXPECT_EQ(log->visible, 3);
  // A disabled renderer is not seen.
  sr->SetEnabled(false);
  e.StepOnce();
  EXPECT_EQ(log->invisible, 3);
  sr->SetEnabled(true);
  e.StepOnce();
  EXPECT_EQ(log->visible, 4);
  // Scale counts: a tiny box just outside stays out, a grown one reaches in.
  sr->transform()->SetPosition(Vec3{0, 6, 0});
  e.StepOnce();
  EXPECT_EQ(log->invisible, 4);
  sr->transform()->SetLocalScale({1, 3, 1});
  e.StepOnce();
  EXPECT_EQ(log->visible, 5);
  // Without an active camera nothing is seen.
  Camera::main()->gameObject()->SetActive(false);
  e.StepOnce();
  EXPECT_EQ(log->invisible, 5);
}

TEST(Render, ScreenWorldConversionsRoundTrip) {
  Screen::SetSize(1280, 720);
  Engine e;
  GameObject* cg = MakeCamera(e.scene(), {3, -2, -10}, 7.5f);
  Camera* cam = cg->GetComponent<Camera>();
  // Centre of the screen is the camera; corners are the camera +- (size * aspect, size).
  Vec3 c = cam->ScreenToWorldPoint({640, 360, 10});
  EXPECT_NEAR(c.x, 3, 1e-4);
  EXPECT_NEAR(c.y, -2, 1e-4);
  EXPECT_NEAR(c.z, 0, 1e-4);
  Vec3 bl = cam->ViewportToWorldPoint({0, 0, 0});
  EXPECT_NEAR(bl.x, 3 - 7.5f * 16 / 9.f, 1e-4);
  EXPECT_NEAR(bl.y, -2 - 7.5f, 1e-4);
  Vec3 tr = cam->ScreenToWorldPoint({1280, 720, 0});
  EXPECT_NEAR(tr.y, -2 + 7.5f, 1e-4);
  EXPECT_NEAR(cam->pixelsPerUnit(), 720 / 15.f, 1e-4);
  // Round trips, upright and turned.
  for (float turn : {0.f, 30.f, -135.f}) {
    cg->transform()->SetEulerZ(turn);
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{10, 4, 1}, Vec3{-7.5f, -20, 2}}) {
      Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
      EXPECT_NEAR(back.x, w.x, 1e-3) << turn;
      EXPECT_NEAR(back.y, w.y, 1e-3) << turn;
      Vec2 viaMap = cam->worldToScreen().Apply(w);
      Vec3 viaPoint = cam->WorldToScreenPoint(w);
      EXPECT_NEAR(viaMap.x, viaPoint.x, 1e-2) << turn;
      EXPECT_NEAR(viaMap.y, viaPoint.y, 1e-2) << turn;
    }
  }
  // The same at another screen size (the window resized).
  Screen::SetSize(800, 800);
  cg->transform()->SetEulerZ(0);
  Vec3 right = cam->ViewportToWorldPoint({1, 0.5f, 0});
  EXPECT_NEAR(right.x, 3 + 7.5f, 1e-4);
  Screen::SetSize(1280, 720);
}

TEST(Render, DrawOrderIsSortingOrderThenDepth) {
  Screen::SetSize(1280, 720);
  Engine e;
  Scene& s = e.scene();
  MakeCamera(s, {0, 0, -10}, 5);
  SpriteRenderer* top = MakeBox(s, "top", {0, 0, 0}, 1);
  SpriteRenderer* mid = MakeBox(s, "mid", {0, 0, 0}, 0);
  SpriteRenderer* far = MakeBox(s, "far", {0, 0, 5}, 0);
  SpriteRenderer* near = MakeBox(s, "near", {0, 0, -1}, 0);
  SpriteRenderer* under = MakeBox(s, "under", {0, 0, -3}, -2);
  SpriteRenderer* away = MakeBox(s, "away", {50, 0, 0}, 9);  // outside the view: not drawn
  Recording();
  e.StepOnce();
  std::vector<const Renderer*> want = {under, far, mid, near, top};
  EXPECT_EQ(RenderSystem::Get().lastDrawOrder(), want);
  (void)away;
  // Equal keys keep creation order.
  near->transform()->SetPosition(Vec3{0, 0, 0});
  e.StepOnce();
  want = {under, far, mid, near, top};
  EXPECT_EQ(RenderSystem::Get().lastDrawOrder(), want);
}

TEST(Render, ColourIsStoredAsGivenAndClampedWhenDrawn) {
  Screen::SetSize(1280, 720);
  Engine e;
  MakeCamera(e.scene(), {0, 0, -10}, 5);
  SpriteRenderer* sr = MakeBox(e.scene(), "box", {0, 0, 0});
  sr->color = {2.f, -1.f, 0.5f, 3.f};
  auto& nb = Recording();
  e.StepOnce();
  EXPECT_EQ(sr->color, (Color{2.f, -1.f, 0.5f, 3.f}));
  ASSERT_EQ(nb.records().size(), 1u);
  EXPECT_EQ(nb.records()[0].color, (Color{1, 0, 0.5f, 1}));
  // The box lands where the camera maps it: 1 unit = 72 px at size 5 on 720 px.
  Bounds px = nb.records()[0].box;
  EXPECT_NEAR(px.min.x, 640 - 36, 0.5);
  EXPECT_NEAR(px.max.y, 360 + 36, 0.5);
  EXPECT_EQ(nb.lastClear, Camera::main()->backgroundColor);
}

TEST(Render, ShapesLinesTextAndFlips) {
  Screen::SetSize(1280, 720);
  Engine e;
  Scene& s = e.scene();
  MakeCamera(s, {0, 0, -10}, 5);
  // A right triangle polygon, flipped in x, turned 90 degrees.
  SpriteRenderer* tri = MakeBox(s, "tri", {1, 0, 0});
  tri->sprite = Sprite::Polygon({{0, 0}, {2, 0}, {0, 1}});
  tri->flipX = true;
  Bounds b = tri->bounds();
  EXPECT_NEAR(b.min.x, -1, 1e-5);
  EXPECT_NEAR(b.max.x, 1, 1e-5);
  tri->transform()->SetEulerZ(90);
  b = tri->bounds();  // (-2,0)->(0,-2), (0,1)->(-1,0)
  EXPECT_NEAR(b.min.y, -2, 1e-5);
  EXPECT_NEAR(b.max.y, 0, 1e-5);
  EXPECT_NEAR(b.min.x, 0, 1e-5);
  EXPECT_NEAR(b.max.x, 1, 1e-5);
  // A capsule's outline stays within its size.
  SpriteRenderer* cap = MakeBox(s, "cap", {0, 0, 0});
  cap->sprite = Sprite::Capsule(0.5f, 2);
  std::vector<Vec2> outline;
  cap->WorldOutline(outline);
  for (Vec2 p : outline) {
    EXPECT_LE(std::fabs(p.x), 0.25f + 1e-4f);
    EXPECT_LE(std::fabs(p.y), 1.f + 1e-4f);
  }
  // A local-space line follows its object; a line with fewer than two points has no bounds.
  GameObject* lg = s.CreateGameObject("line");
  auto* line = lg->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositionCount(2);
  line->SetPosition(1, {2, 0, 0});
  line->SetPosition(7, {9, 9, 9});  // ignored
  lg->transform()->SetPosition(Vec3{0, 3, 0});
  EXPECT_NEAR(line->WorldPoints()[1].x, 2, 1e-5);
  EXPECT_NEAR(line->WorldPoints()[1].y, 3, 1e-5);
  line->SetPositionCount(1);
  EXPECT_TRUE(line->bounds().empty());
  // World text is drawn at its anchor with a pixel height from its size.
  GameObject* tg = s.CreateGameObject("label");
  auto* text = tg->AddComponent<TextMesh>();
  text->text = "GO!";
  text->characterSize = 0.5f;
  text->fontSize = 20;
  text->anchor = TextAnchor::MiddleCenter;
  auto& nb = Recording();
  e.StepOnce();
  bool sawText = false;
  for (auto& r : nb.records())
    if (r.kind == DrawKind::Text) {
      sawText = true;
      EXPECT_EQ(r.text, "GO!");
      EXPECT_NEAR(r.box.center().x, 640, 1);
      EXPECT_NEAR(r.box.center().y, 360, 1);
    }
  EXPECT_TRUE(sawText);
  EXPECT_NEAR(text->lineHeight(), 1.f, 1e-5);
}

TEST(Render, TrailsGrowWithMovementAndAgeOut) {
  Engine e;
  GameObject* go = e.scene().CreateGameObject("trail");
  auto* tr = go->AddComponent<TrailRenderer>();
  tr->time = 0.1f;
  tr->minVertexDistance = 0.5f;
  for (int i = 0; i < 4; ++i) {
    go->transform()->SetPosition(Vec2{float(i), 0});
    e.StepOnce();
  }
  EXPECT_EQ(tr->positionCount(), 4);
  // Small moves add nothing.
  go->transform()->SetPosition(Vec2{3.2f, 0});
  e.StepOnce();
  EXPECT_EQ(tr->positionCount(), 4);
  // Not emitting, every point ages out after `time`.
  tr->emitting = false;
  for (int i = 0; i < 10; ++i) e.StepOnce();
  EXPECT_EQ(tr->positionCount(), 0);
  tr->emitting = true;
  e.StepOnce();
  tr->Clear();
  EXPECT_EQ(tr->positionCount(), 0);
}

TEST(Render, ParticlesPlayStopAndReplayTheSame) {
  auto run = [](std::vector<Vec2>& out) {
    Engine e;
    GameObject* go = e.scene().CreateGameObject("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 100;
    ps->burstCount = 5;
    ps->startLifetime = 0.5f;
    ps->gravityModifier = 1;
    e.StepOnce();  // plays on awake: burst of 5, then 2 more at 100/s over 0.02 s
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 7);
    for (int i = 0; i < 10; ++i) e.StepOnce();
    for (auto& p : ps->particles()) out.push_back(p.position);
    // After the cycle and every particle's life, the system is done.
    for (int i = 0; i < 40; ++i) e.StepOnce();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    // Re-activation replays a play-on-awake system.
    go->SetActive(false);
    go->SetActive(true);
    e.StepOnce();
    EXPECT_TRUE(ps->isPlaying());
    // An absurd rate is held to maxParticles.
    auto* flood = e.scene().CreateGameObject("flood")->AddComponent<ParticleSystem>();
    flood->rateOverTime = INFINITY;
    flood->maxParticles = 50;
    e.StepOnce();
    e.StepOnce();
    EXPECT_EQ(flood->particleCount(), 50);
  };
  std::vector<Vec2> a, b;
  run(a);
  run(b);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // Gravity pulled them down on average.
  float meanY = 0;
  for (Vec2 p : a) meanY += p.y / float(a.size());
  EXPECT_LT(meanY, 0);
}

TEST(Render, ImmediateApiClampsAndClips) {
  NullRenderBackend nb;
  nb.recording = true;
  nb.BeginFrame();
  nb.FillRect({10, 10, 20, 5}, {1.5f, 0.2f, -0.3f, 1});
  nb.FillCircle({100, 100}, 0, Color::red());  // nothing to draw
  nb.PushClip({0, 0, 50, 50});
  nb.PushClip({40, 40, 100, 100});
  EXPECT_EQ(nb.clipStack().back(), (Rect{40, 40, 10, 10}));
  nb.PopClip();
  nb.PopClip();
  nb.PopClip();  // one too many is harmless
  nb.DrawText("two\nlines", {0, 0}, 20, Color::white());
  EXPECT_EQ(nb.drawCalls(), 2);
  EXPECT_EQ(nb.records()[0].color, (Color{1, 0.2f, 0, 1}));
  EXPECT_NEAR(nb.records()[1].box.size().y, 2 * 20 * 1.17f, 1e-3);
}

namespace {
// A projectile that removes itself once off-screen, and one that spawns a marker when seen.
struct DestroyWhenGone : Component {
  void OnBecameInvisible() override { Destroy(gameObject()); }
};
struct SpawnWhenSeen : Component {
  int spawned = 0;
  void OnBecameVisible() override {
    ++spawned;
    GameObject* go = gameObject()->scene()->CreateGameObject("marker");
    go->AddComponent<SpriteRenderer>();
  }
};
}  // namespace

TEST(Render, CallbacksMayDestroyAndCreateRenderers) {
  Screen::SetSize(1280, 720);
  Engine e;
  Scene& s = e.scene();
  MakeCamera(s, {0, 0, -10}, 5);
  std::vector<SpriteRenderer*> shots;
  for (int i = 0; i < 20; ++i) {
    SpriteRenderer* sr = MakeBox(s, "shot", {float(i) * 0.5f - 5, 0, 0});
    sr->gameObject()->AddComponent<DestroyWhenGone>();
    shots.push_back(sr);
  }
  auto* spawner = MakeBox(s, "spawner", {0, 2, 0})->gameObject()->AddComponent<SpawnWhenSeen>();
  Recording();
  e.StepOnce();
  EXPECT_EQ(spawner->spawned, 1);
  // Every shot flies off; each destroys itself in the callback, during the same pass.
  for (auto* sr : shots) sr->transform()->SetPosition(Vec3{100, 0, 0});
  e.StepOnce();
  e.StepOnce();
  EXPECT_EQ(FindObjectsOfType<DestroyWhenGone>().size(), 0u);
  // The spawned markers are drawn from the next frame on.
  size_t markers = 0;
  for (const Renderer* r : RenderSystem::Get().lastDrawOrder()) markers += r->gameObject()->name == "marker";
  EXPECT_EQ(markers, 1u);
}

TEST(Render, VisibilityWithoutListenersAndListenersAddedLater) {
  Screen::SetSize(1280, 720);
  Engine e;
  Scene& s = e.scene();
  MakeCamera(s, {0, 0, -10}, 5);
  // No component of this object listens: the pass skips it, yet isVisible still answers.
  SpriteRenderer* plain = MakeBox(s, "plain", {0, 0, 0});
  e.StepOnce();
  EXPECT_TRUE(plain->isVisible());
  plain->transform()->SetPosition(Vec3{50, 0, 0});
  EXPECT_FALSE(plain->isVisible());
  // A listener added to it afterwards hears the change from the next frame on.
  auto* log = plain->gameObject()->AddComponent<VisibilityLog>();
  e.StepOnce();
  EXPECT_EQ(log->visible, 0);
  plain->transform()->SetPosition(Vec3{0, 0, 0});
  e.StepOnce();
  EXPECT_EQ(log->visible, 1);
  EXPECT_TRUE(plain->isVisible());
  // A trail made after the first frames is still simulated.
  GameObject* t = s.CreateGameObject("trail");
  auto* tr = t->AddComponent<TrailRenderer>();
  tr->minVertexDistance = 0.1f;
  for (int i = 0; i < 5; ++i) {
    t->transform()->SetPosition(Vec3{float(i), 0, 0});
    e.StepOnce();
  }
  EXPECT_EQ(tr->positionCount(), 5);
  std::vector<Vec2> pts = tr->WorldPoints();
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.front(), (Vec2{4, 0}));  // the head first, then older points
  EXPECT_EQ(pts.back(), (Vec2{0, 0}));
}
