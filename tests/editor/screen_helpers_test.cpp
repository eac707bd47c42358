// The editor's small screen components: the safe-area fitter and the fading cover.
#include "editor/editing/ScreenHelpers.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/DataFolderTest.h"

using namespace game;

class ScreenHelpersTest : public DataFolderTest {};

// Anchors are fractions of the screen, so on 1280 x 720 an area starting at x 64 and 1152 wide
// gives 64 / 1280 = 0.05 and (64 + 1152) / 1280 = 0.95. With no safe area set, the anchors span
// the full 0 to 1.
TEST_F(ScreenHelpersTest, TheFitterTakesTheSafeAreaAsAnchors) {
  struct Case {
    std::optional<eng::ScreenRect> area;
    eng::Vec2 min, max;
  };
  const Case cases[] = {{std::nullopt, {0, 0}, {1, 1}},
                        {eng::ScreenRect{64, 0, 1152, 720}, {0.05f, 0}, {0.95f, 1}},
                        {eng::ScreenRect{0, 36, 1280, 648}, {0, 0.05f}, {1, 0.95f}}};
  for (const Case& c : cases) {
    // Size and area go in before the fitter is added, because the anchors are read straight after
    // AddComponent with no frame run in between.
    eng::Platform::SetScreenSize(1280, 720);
    eng::Platform::SetSafeArea(c.area);
    eng::Canvas* canvas = eng::CreateCanvas(engine->scene(), "Canvas");
    eng::RectTransform* rt = eng::CreateUiObject(engine->scene(), "Safe", canvas->GetComponent<eng::RectTransform>());
    rt->gameObject()->AddComponent<SafeAreaFitter>();
    EXPECT_NEAR(rt->anchorMin.x, c.min.x, 1e-5f);
    EXPECT_NEAR(rt->anchorMin.y, c.min.y, 1e-5f);
    EXPECT_NEAR(rt->anchorMax.x, c.max.x, 1e-5f);
    EXPECT_NEAR(rt->anchorMax.y, c.max.y, 1e-5f);
  }
  // The safe area is static platform state and would otherwise carry the last case's inset into
  // later tests.
  eng::Platform::SetSafeArea(std::nullopt);
}

TEST_F(ScreenHelpersTest, ACoverSwitchedOnAgainRestartsItsCurve) {
  eng::Canvas* canvas = eng::CreateCanvas(engine->scene(), "Canvas");
  eng::Image* im = eng::Ui::CreateImage(engine->scene(), "Cover", canvas->GetComponent<eng::RectTransform>(), {10, 10});
  auto* cover = im->gameObject()->AddComponent<cacheMp>();
  cover->tr = im;
  cover->curve = eng::AnimationCurve::Linear(0, 1, 1, 0);
  // 25 frames of 0.02 s reach 0.5 s, where the line from 1 to 0 stands at 0.5. One frame moves
  // alpha by 0.02, inside the tolerance.
  for (int i = 0; i < 25; ++i) engine->Frame(0.02f);
  EXPECT_NEAR(im->color.a, 0.5f, 0.03f);
  EXPECT_TRUE(im->gameObject()->activeSelf());
  for (int i = 0; i < 30; ++i) engine->Frame(0.02f);
  EXPECT_FALSE(im->gameObject()->activeSelf()) << "hidden at the curve's end";
  im->gameObject()->SetActive(true);
  engine->Frame(0.02f);
  EXPECT_NEAR(im->color.a, 0.98f, 0.03f) << "from the start again";
}
