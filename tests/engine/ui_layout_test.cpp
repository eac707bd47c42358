#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "ui_fixture.h"

using namespace eng;
using uitest::UiFixture;

using UiLayout = UiFixture;

TEST_F(UiLayout, CanvasScalesWithTheScreen) {
  struct Case {
    int w, h;
    float match, scale;
  };
  // Reference 1280x720; the scale blends width and height ratios in log space.
  const Case cases[] = {
      {1280, 720, 0, 1},    {2560, 1440, 0, 2},  {1920, 720, 0, 1.5f},
      {1920, 720, 1, 1},    {1920, 720, 0.5f, std::sqrt(1.5f)}, {640, 720, 0, 0.5f},
  };
  for (const Case& c : cases) {
    UiSystem::Get().SetScreenSize({float(c.w), float(c.h)});
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    EXPECT_NEAR(canvas->size().x * c.scale, c.w, 1e-2f);
    // The canvas covers the screen.
    canvas->UpdateRootTransform();
    Rect r = root->screenRect();
    EXPECT_NEAR(r.x, 0, 1e-2f);
    EXPECT_NEAR(r.width, c.w, 1e-2f);
    EXPECT_NEAR(r.height, c.h, 1e-2f);
  }
}

TEST_F(UiLayout, AnchorsKeepTheirPlaceWhenTheScreenChanges) {
  // A 100x50 button anchored at the top-right corner, 10 units in from both edges.
  RectTransform* b = CreateUiObject(scene(), "B", root, {100, 50});
  b->SetAnchors({1, 1}, {1, 1});
  b->pivot = {1, 1};
  b->SetAnchoredPosition({-10, -10});
  Rect r = b->screenRect();
  EXPECT_NEAR(r.xMax(), 1270, 1e-3f);
  EXPECT_NEAR(r.yMax(), 710, 1e-3f);
  // A stretched bar along the bottom with 20 units of margin.
  RectTransform* bar = CreateUiObject(scene(), "Bar", root);
  bar->SetStretch({20, 20}, {20, 660});
  Rect br = bar->screenRect();
  EXPECT_NEAR(br.x, 20, 1e-3f);
  EXPECT_NEAR(br.width, 1240, 1e-3f);
  EXPECT_NEAR(br.height, 40, 1e-3f);

  // Wider screen, matched by width: canvas 1280 x 480 units at scale 1.5.
  UiSystem::Get().SetScreenSize({1920, 720});
  r = b->screenRect();
  EXPECT_NEAR(r.xMax(), 1920 - 15, 1e-2f);
  EXPECT_NEAR(r.yMax(), 720 - 15, 1e-2f);
  EXPECT_NEAR(r.width, 150, 1e-2f);
  EXPECT_EQ(b->anchoredPosition(), Vec2(-10, -10));
  br = bar->screenRect();
  EXPECT_NEAR(br.width, 1920 - 60, 1e-2f);

  // Children follow their parent's position, scale and layout.
  RectTransform* icon = CreateUiObject(scene(), "Icon", b, {20, 20});
  icon->SetAnchors({0, 0}, {0, 0});
  icon->pivot = {0, 0};
  icon->SetAnchoredPosition({0, 0});
  EXPECT_NEAR(icon->screenRect().x, b->screenRect().x, 1e-2f);
  b->transform()->SetLocalScale({2, 2, 1});
  EXPECT_NEAR(icon->screenRect().width, 60, 1e-2f);  // 20 units x 2 x 1.5
}

TEST_F(UiLayout, LocalPositionTweensMoveInterfacePanels) {
  Image* panel = Ui::CreateImage(scene(), "Panel", root, {200, 100}, {300, 0});
  // Slide in to local x 0 in 0.5 s: the panel's screen place follows.
  Tween::MoveLocalX(panel->gameObject(), 0, 0.5f).SetEase(Ease::OutBack);
  Frame(40);
  EXPECT_NEAR(panel->rectTransform()->screenRect().center().x, 640, 1e-2f);
  EXPECT_NEAR(panel->rectTransform()->anchoredPosition().x, 0, 1e-3f);
}

TEST_F(UiLayout, DrawListOrderFillMaskAndVisibility) {
  Image* back = Ui::CreateImage(scene(), "Back", root, {400, 400}, {}, Color::blue());
  Image* gauge = Ui::CreateImage(scene(), "Gauge", back->rectTransform(), {200, 20}, {0, 100}, Color::green());
  gauge->fillAmount = 0.25f;
  Ui::CreateText(scene(), "Label", back->rectTransform(), {200, 40}, {0, -100}, "hello", 20);
  Image* hidden = Ui::CreateImage(scene(), "Hidden", root, {10, 10});
  hidden->gameObject()->SetActive(false);
  // A masked view 100 units high holding a 300-unit tall child: only its visible part is drawn.
  RectTransform* view = CreateUiObject(scene(), "View", root, {100, 100}, {500, 0});
  view->gameObject()->AddComponent<RectMask>();
  Ui::CreateImage(scene(), "Tall", view, {100, 300}, {}, Color::red());
  Frame();

  const UiDrawList& dl = UiSystem::Get().drawList();
  ASSERT_EQ(dl.size(), 4u);
  // Parents before children, siblings in order.
  EXPECT_EQ(dl[0].color, Color::blue());
  EXPECT_EQ(dl[1].color, Color::green());
  EXPECT_NEAR(dl[1].rect.width, 50, 1e-3f);  // a quarter of 200, from the left edge
  EXPECT_NEAR(dl[1].rect.x, 640 - 100, 1e-3f);
  EXPECT_EQ(dl[2].kind, UiDrawCmd::Text);
  EXPECT_EQ(dl[2].text, "hello");
  EXPECT_NEAR(dl[2].fontSize, 20, 1e-3f);
  EXPECT_NEAR(dl[3].rect.height, 100, 1e-3f);
  // A later canvas with a higher order draws on top; the renderer gets the shapes after the world.
  Canvas* top = CreateCanvas(scene(), "Top");
  top->sortingOrder = 5;
  canvas->sortingOrder = 10;
  Ui::CreateImage(scene(), "TopImg", top->GetComponent<RectTransform>(), {10, 10}, {}, Color::yellow());
  NullRenderBackend* nb = RenderSystem::Get().nullBackend();
  ASSERT_NE(nb, nullptr);
  nb->recording = true;
  Frame();
  EXPECT_EQ(UiSystem::Get().drawList().front().color, Color::yellow());
  bool drewText = false;
  for (auto& rec : nb->records()) drewText |= rec.kind == DrawKind::Text && rec.text == "hello";
  EXPECT_TRUE(drewText);
}

TEST_F(UiLayout, CameraCanvasMapsCanvasUnitsOntoTheWorld) {
  // A camera at (3, 4), half height 10, on a 1600x900 screen; the canvas follows it.
  UiSystem::Get().SetScreenSize({1600, 900});
  GameObject* camGo = scene().CreateGameObject("cam");
  camGo->transform()->SetPosition(Vec3{3, 4, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 10;
  canvas->SetWorldCamera(cam);
  RectTransform* cursor = CreateUiObject(scene(), "cursor", root, {10, 10});
  // A touch at pixel (px, py): canvas-local point by the width ratio, as the editor computes it.
  const Vec2 touches[] = {{800, 450}, {0, 0}, {1600, 900}, {1234, 321}};
  for (Vec2 t : touches) {
    float w = canvas->size().x;
    float k = 1600 / w;
    cursor->transform()->SetLocalPosition({(t.x - 800) / k, (t.y - 450) / k, 0});
    Vec3 want = cam->ScreenToWorldPoint({t.x, t.y, 0});
    EXPECT_NEAR(cursor->transform()->position().x, want.x, 1e-3f) << t.x << "," << t.y;
    EXPECT_NEAR(cursor->transform()->position().y, want.y, 1e-3f) << t.x << "," << t.y;
  }
  // When the camera moves the canvas follows it at the end of the frame, and its shapes stay put
  // on the screen.
  Image* img = Ui::CreateImage(scene(), "img", root, {100, 100}, {0, 0});
  camGo->transform()->SetPosition(Vec3{-50, 7, -10});
  Frame();
  EXPECT_NEAR(img->rectTransform()->screenRect().center().x, 800, 1e-2f);
  EXPECT_NEAR(img->transform()->position().x, -50, 1e-3f);
  // And a tap on it still hits it.
  EXPECT_EQ(UiSystem::Get().Raycast({800, 450}), img);
}

TEST_F(UiLayout, AHiddenPanelCatchesUpWithTheScreenWhenShown) {
  // Two identical corner buttons, one inside a panel that is hidden while the screen changes.
  RectTransform* panel = CreateUiObject(scene(), "Panel", root);
  panel->SetStretch({0, 0}, {0, 0});
  RectTransform* shown = CreateUiObject(scene(), "Shown", root, {100, 50});
  RectTransform* hidden = CreateUiObject(scene(), "Hidden", panel, {100, 50});
  for (RectTransform* b : {shown, hidden}) {
    b->SetAnchors({1, 1}, {1, 1});
    b->pivot = {1, 1};
    b->SetAnchoredPosition({-10, -10});
  }
  Frame();
  panel->gameObject()->SetActive(false);
  UiSystem::Get().SetScreenSize({1920, 720});
  Frame(3);
  UiSystem::Get().SetScreenSize({1600, 900});
  Frame(2);
  panel->gameObject()->SetActive(true);
  Frame();
  Vec3 a = shown->transform()->position(), b = hidden->transform()->position();
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_EQ(hidden->anchoredPosition(), Vec2(-10, -10));
}
