// The level editor driven as a player drives it: fingers on the work area and taps on its
// controls, the scene stepped headless.
#include <cmath>

#include "EditorFixture.h"
#include "editor/editing/EditorSnap.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"
#include "menus/MenuManager.h"
#include "scenes/MenuScene.h"

using namespace game;
using eng::Vec2;

namespace {

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}
Vec2 XY(eng::Vec3 v) { return {v.x, v.y}; }
// False for a null image, so a control without one fails an EXPECT_TRUE instead of crashing the
// test. Alpha is not compared.
bool IsColour(const eng::Image* im, eng::Color c) {
  return im && std::abs(im->color.r - c.r) < 1e-4f && std::abs(im->color.g - c.g) < 1e-4f &&
         std::abs(im->color.b - c.b) < 1e-4f;
}

}  // namespace

TEST(EditorSnapTest, RoundsToAnIntegerFirstThenToTheGrid) {
  struct Case {
    float v, r, g25, g125;
  };
  const Case cases[] = {
      {0.5f, 0, 0, 0},      {1.5f, 2, 2.5f, 2.5f},  {2.5f, 2, 2.5f, 2.5f}, {-0.5f, 0, 0, 0},
      {-1.5f, -2, -2.5f, -2.5f}, {1.3f, 1, 0, 1.25f}, {1.6f, 2, 2.5f, 2.5f}, {3.3f, 3, 2.5f, 2.5f},
      {1.9f, 2, 2.5f, 2.5f}, {7.4f, 7, 7.5f, 7.5f},  {9.5f, 10, 10, 10},    {3.75f, 4, 5, 3.75f},
      {NAN, 0, 0, 0},       {INFINITY, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Names the input in a failure message, since the checks below print only results.
    SCOPED_TRACE(c.v);
    EXPECT_EQ(EditorSnap::R(c.v), c.r);
    EXPECT_FLOAT_EQ(EditorSnap::Grid25(c.v), c.g25);
    EXPECT_FLOAT_EQ(EditorSnap::Grid125(c.v), c.g125);
  }
}

TEST_F(EditorSceneTest, EditorOpensOnThePlaceToolInEditorMode) {
  ASSERT_NE(GameManager::instance.get(), nullptr);
  EXPECT_EQ(GameManager::instance->Mode, GameMode::kEditor);
  EXPECT_TRUE(IsColour(Control(EditorControls::kPlace)->GetComponent<eng::Image>(), kEditorToolOn));
  EXPECT_FALSE(Shown(EditorControls::kCopy)) << "commands show only with a selection";
  EXPECT_FALSE(Shown("OpeningCover"));
  EXPECT_FALSE(Shown("EditorTransition"));
}

TEST_F(EditorSceneTest, PlacementStretchesOnTheGridAndATapPlacesNothing) {
  struct Case {
    Vec2 from, to, scale, centre;
  };
  // The start snaps to a grid corner and the centre lies half the scale away from it. In the
  // second case (0, 0) + (10, 2.5) / 2 = (5, 1.25). In the third the drag runs left and down, so
  // the scale is negative: (10, 5) + (-5, -5) / 2 = (7.5, 2.5). Even the first drag, of only 0.3
  // by 0.2, leaves an element one full cell of 2.5 in size.
  const Case cases[] = {{{0.3f, 0.2f}, {0.6f, 0.4f}, {2.5f, 2.5f}, {1.25f, 1.25f}},
                        {{0.3f, 0.2f}, {7.4f, 0.1f}, {10, 2.5f}, {5, 1.25f}},
                        {{10.3f, 5.2f}, {4.9f, -0.2f}, {-5, -5}, {7.5f, 2.5f}}};
  for (const Case& c : cases) {
    Drag(c.from, c.to, 3);
    Tile* t = TileAt(c.centre);
    ASSERT_NE(t, nullptr) << c.to.x;
    ExpectNear(XY(t->transform()->localScale()), c.scale, "scale");
    EXPECT_TRUE(Selected(t));
    EXPECT_EQ(SelectedCount(), 1) << "a new element is the whole selection";
    EXPECT_TRUE(Shown(EditorControls::kCopy));
  }
  // Counted after the drags and with the sound history emptied, so the checks below see only what
  // the tap does.
  const size_t before = Tiles().size();
  audio()->ClearHistory();
  TapWorld({20.3f, 0.2f});
  EXPECT_EQ(Tiles().size(), before) << "a tap's element is destroyed";
  EXPECT_EQ(SelectedCount(), 0);
  EXPECT_TRUE(Played("place"));
  EXPECT_TRUE(Played("click2"));
  EXPECT_FALSE(Shown(EditorControls::kCopy));
}

TEST_F(EditorSceneTest, ANonStretchedKindFollowsTheFingerOnTheGrid) {
  Click(EditorControls::kPalette);
  Click(std::string(EditorControls::kKindPrefix) + std::to_string(TileKind::kWheel));
  // The end point decides, through the same two roundings as in the snap table: 2.6 becomes 3 and
  // then 2.5, 1.4 becomes 1 and then 0. The wheel sits on that grid point itself, not half a cell
  // away as a stretched element's centre does.
  Drag({0.3f, 0.2f}, {2.6f, 1.4f}, 2);
  Tile* t = TileAt({2.5f, 0});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind(), TileKind::kWheel);
}

TEST_F(EditorSceneTest, AMovedSelectionSnapsItsFirstElementAndKeepsTheOffsets) {
  Tile* a = Place({0, 0});
  Tile* b = Place({5, 0});
  Tile* c = Place({0, 5});
  ASSERT_TRUE(a && b && c);
  ClearSelection();
  Click(EditorControls::kSelect);
  // The order of the taps matters: a is tapped first, so a is the element that the move snaps.
  for (Tile* t : {a, b, c}) TapWorld(XY(t->transform()->position()));
  ASSERT_EQ(SelectedCount(), 3);
  Click(EditorControls::kMove);
  // From empty space, in small steps: a step of over √30 units is dropped.
  Drag({-5, -5}, {-5 + 2.05f, -5 + 0.65f}, 4);
  // The centre of a starts at (1.25, 1.25). Adding (2.05, 0.65) gives (3.3, 1.9), which rounds to
  // (3, 2) and then to (2.5, 2.5) on the 1.25 grid. The other two must stay (5, 0) and (0, 5) away
  // from that result.
  ExpectNear(XY(a->transform()->position()), {2.5f, 2.5f}, "first lands on the 1.25 grid after R");
  ExpectNear(XY(b->transform()->position()), {7.5f, 2.5f}, "second keeps its offset");
  ExpectNear(XY(c->transform()->position()), {2.5f, 7.5f}, "third keeps its offset");
  EXPECT_EQ(SelectedCount(), 3);
}

TEST_F(EditorSceneTest, PanningKeepsTheLevelUnderTheFingerAndAJumpReanchors) {
  Click(EditorControls::kMove);
  const Vec2 start = XY(cam->transform()->position());
  const Vec2 down = Px({0, 0});
  In().Down(0, down);
  Frames(1);
  In().Move(0, down + Vec2{100, 50});
  Frames(1);
  const Vec2 afterDrag = XY(cam->transform()->position());
  EXPECT_LT(afterDrag.x, start.x) << "dragging right moves the view left";
  // Pixels per world unit: orthographicSize is half the height of the view, so the whole screen
  // height covers twice that. The camera has to move by the finger's pixels divided by this, with
  // the sign reversed.
  const float ppu = static_cast<float>(eng::Screen::height()) / (2 * cam->orthographicSize);
  ExpectNear(afterDrag - start, Vec2{-100 / ppu, -50 / ppu}, "the point under the finger stays under it");
  // A jump of far more than 10 units in one frame re-anchors instead of throwing the view.
  In().Move(0, down + Vec2{100 + 20 * ppu, 50});
  Frames(1);
  // Compared with the position after the first drag, not with the start: the jump of 20 units adds
  // nothing, but the earlier panning is kept.
  ExpectNear(XY(cam->transform()->position()), afterDrag, "re-anchored");
  In().Up(0);
  Frames(1);
  EXPECT_TRUE(std::isfinite(cam->transform()->position().x));
}

TEST_F(EditorSceneTest, ABoxTogglesEachElementOnceHoweverManyColliders) {
  Tile* a = Place({0, 0});
  Tile* b = Place({5, 0});
  Tile* c = Place({10, 0});
  ASSERT_TRUE(a && b && c);
  // Two colliders on one element: it still toggles once.
  c->gameObject()->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  ClearSelection();
  Click(EditorControls::kSelect);
  TapWorld(XY(a->transform()->position()));
  TapWorld(XY(b->transform()->position()));
  ASSERT_EQ(SelectedCount(), 2);
  Click(EditorControls::kBox);
  EXPECT_EQ(SelectedCount(), 0) << "choosing the box tool clears the selection";
  TapWorld(XY(a->transform()->position()));
  TapWorld(XY(b->transform()->position()));
  ASSERT_EQ(SelectedCount(), 2) << "a box of zero size toggles what is under it";
  audio()->ClearHistory();
  // The box covers all three elements. The first two were selected and so become unselected; the
  // third was not and becomes selected. If each collider counted, its two colliders would toggle
  // it twice and leave it unselected.
  Drag({-1, -1}, {13.5f, 4}, 3);
  EXPECT_FALSE(Selected(a));
  EXPECT_FALSE(Selected(b));
  EXPECT_TRUE(Selected(c));
  EXPECT_TRUE(Played("select"));
  EXPECT_FALSE(Shown("SelectZone"));
  Click(EditorControls::kCopy);
  // Three elements and one copy. An element held twice in the selection would be copied twice and
  // make five.
  EXPECT_EQ(Tiles().size(), 4u) << "copied once";
  // An empty box clears the selection.
  Click(EditorControls::kBox);
  Drag({-15, -8}, {-12, -5}, 2);
  EXPECT_EQ(SelectedCount(), 0);
  EXPECT_TRUE(Played("wrong"));
}

TEST_F(EditorSceneTest, TapsUnderAnInterfaceObjectOrOnAMarkerPickNothing) {
  Tile* under = Place({-10, 2.5f});  // centred at (-8.75, 3.75), under the left spawn sign's corner
  Tile* free = Place({20, 0});
  ASSERT_TRUE(under && free);
  // Created directly from its template because the palette has no button for this kind, as the end
  // of this test checks.
  GameObject* marker = eng::Instantiate(TileTemplateName(TileKind::kSkyTop), eng::Vec3{14, 10, 0}, 0,
                                        eng::Vec3{1, 1, 1});
  Frames(2);
  ClearSelection();
  Click(EditorControls::kSelect);
  EXPECT_EQ(SelectedCount(), 0);
  // Inside the element's square, which spans -10 to -7.5 by 2.5 to 5, but away from its centre, at
  // a spot that the sign covers.
  TapWorld({-9.5f, 3.0f});
  EXPECT_FALSE(Selected(under)) << "the spawn sign on layer 5 is over it";
  TapWorld({14, 10});
  EXPECT_FALSE(Selected(marker->GetComponent<Tile>())) << "markers change only in their own panels";
  // The control case: the same tool does pick an element with nothing over it, so the two misses
  // above come from the sign and the marker.
  TapWorld(XY(free->transform()->position()));
  EXPECT_TRUE(Selected(free));
  TapWorld(XY(free->transform()->position()));
  EXPECT_FALSE(Selected(free)) << "a second tap unselects";
  Click(EditorControls::kBox);
  Drag({12, 8}, {16, 12}, 2);
  EXPECT_FALSE(Selected(marker->GetComponent<Tile>()));
  Click(EditorControls::kPalette);
  EXPECT_EQ(Control(std::string(EditorControls::kKindPrefix) + std::to_string(TileKind::kSpawnPoint)), nullptr);
  EXPECT_EQ(Control(std::string(EditorControls::kKindPrefix) + std::to_string(TileKind::kSkyTop)), nullptr);
}

TEST_F(EditorSceneTest, ZoomClampsAndHidesItsButtonAtEachEnd) {
  cam->orthographicSize = 105;
  Click(EditorControls::kZoomOut);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 110);
  EXPECT_FALSE(Shown(EditorControls::kZoomOut));
  EXPECT_TRUE(Shown(EditorControls::kZoomIn));
  // Ten taps must cover the whole range, 110 - 10 = 100 units, so a zoom step averaging less than
  // 10 would fail here.
  for (int i = 0; i < 10; ++i) Click(EditorControls::kZoomIn);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
  EXPECT_FALSE(Shown(EditorControls::kZoomIn));
  EXPECT_TRUE(Shown(EditorControls::kZoomOut));
  EXPECT_TRUE(Played("zoom"));
}

TEST_F(EditorSceneTest, TheCameraBelowTheFloorDriftsBack) {
  cam->transform()->SetPosition(eng::Vec3{0, -40, -10});
  float last = -40;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    const float y = cam->transform()->position().y;
    // Strictly greater on each frame: the view must still be moving after 20 frames and must not
    // pass -17 on the way. A faster drift that came to rest earlier would fail this check.
    EXPECT_GT(y, last);
    EXPECT_LE(y, -17);
    last = y;
  }
}

TEST_F(EditorSceneTest, EdgeScrollingFollowsAPlacementNearTheBorder) {
  const Vec2 start = XY(cam->transform()->position());
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  In().Down(0, {w * 0.5f, h * 0.5f});
  Frames(1);
  // The finger moves once and is then held at 95% of the width, so the view has to keep scrolling
  // without new movement. Staying at half the height keeps the vertical position unchanged.
  In().Move(0, {w * 0.95f, h * 0.5f});
  Frames(10);
  In().Up(0);
  Frames(1);
  EXPECT_GT(cam->transform()->position().x, start.x + 1);
  EXPECT_NEAR(cam->transform()->position().y, start.y, 1e-4f);
}

TEST_F(EditorSceneTest, CopyEraseMirrorsAndTurns) {
  Tile* a = Place({0, 0});  // centre (1.25, 1.25)
  Tile* b = Place({10, 0});  // centre (11.25, 1.25)
  ASSERT_TRUE(a && b);
  ClearSelection();
  Click(EditorControls::kSelect);
  TapWorld(XY(a->transform()->position()));
  // Two taps make 30 degrees, so each one turns by 15.
  Click(EditorControls::kTurnLeft);
  Click(EditorControls::kTurnLeft);
  EXPECT_NEAR(a->transform()->eulerZ(), 30, 1e-3f);
  ExpectNear(XY(a->transform()->position()), {1.25f, 1.25f}, "turned in place");
  // This mirror negates the angle: 30 becomes -30, which reads as 330. Doing it twice restores 30.
  Click(EditorControls::kMirrorY);
  EXPECT_NEAR(a->transform()->eulerZ(), 330, 1e-3f);
  Click(EditorControls::kMirrorY);
  EXPECT_NEAR(a->transform()->eulerZ(), 30, 1e-3f);
  Click(EditorControls::kSelect);
  TapWorld(XY(b->transform()->position()));
  ASSERT_EQ(SelectedCount(), 2);
  // Positions are reflected about the median x, (1.25 + 11.25) / 2 = 6.25, which swaps the two
  // elements. Angles become 180 minus the old one: 30 gives 150 and 0 gives 180.
  Click(EditorControls::kMirrorX);
  ExpectNear(XY(a->transform()->position()), {11.25f, 1.25f}, "swapped");
  ExpectNear(XY(b->transform()->position()), {1.25f, 1.25f}, "swapped");
  EXPECT_NEAR(a->transform()->eulerZ(), 150, 1e-3f);
  EXPECT_NEAR(b->transform()->eulerZ(), 180, 1e-3f);
  EXPECT_NEAR(a->transform()->localScale().x, 2.5f, 1e-4f) << "scale is never negated";
  // Turning two turns them about their median. The button's release then snaps the selection
  // under the move tool, as any release there does; their offset keeps the turn.
  Click(EditorControls::kTurnRight);
  // Comparing the difference of the two positions cancels the shift that the snap gives to both.
  ExpectNear(XY(a->transform()->position()) - XY(b->transform()->position()), Vec2::Rotate({10, 0}, -15),
             "turned about the median");

  // Copy of three: three new elements 5 to the right, selected; the originals not.
  Tile* c = Place({0, 10});
  Tile* d = Place({10, 10});
  Tile* e = Place({20, 10});
  ASSERT_TRUE(c && d && e);
  ClearSelection();
  Click(EditorControls::kSelect);
  for (Tile* t : {c, d, e}) TapWorld(XY(t->transform()->position()));
  ASSERT_EQ(SelectedCount(), 3);
  const std::vector<Vec2> at{XY(c->transform()->position()), XY(d->transform()->position()),
                             XY(e->transform()->position())};
  Click(EditorControls::kCopy);
  Frames(1);
  EXPECT_EQ(Tiles().size(), 8u);
  EXPECT_EQ(SelectedCount(), 3);
  for (Tile* t : {c, d, e}) EXPECT_FALSE(Selected(t));
  // The originals stand 10 apart, so a spot 5 to the right of one is never the place of another,
  // and what is found there is a copy.
  for (Vec2 p : at) {
    Tile* copy = TileAt(p + Vec2{5, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Selected(copy));
  }
  EXPECT_TRUE(IsColour(Control(EditorControls::kMove)->GetComponent<eng::Image>(), kEditorToolOn));
  // Only the three selected copies go: 8 - 3 leaves the five elements placed by hand.
  Click(EditorControls::kErase);
  Frames(1);
  EXPECT_EQ(Tiles().size(), 5u);
  EXPECT_FALSE(Shown(EditorControls::kErase));
}

TEST_F(EditorSceneTest, ThePaletteHighlightsOneButtonAndChoosesThePlaceTool) {
  Click(EditorControls::kSelect);
  Click(EditorControls::kPalette);
  EXPECT_TRUE(Shown(EditorControls::kPalettePanel));
  EXPECT_FALSE(Shown(EditorControls::kPalette));
  Click(std::string(EditorControls::kKindPrefix) + "1");
  EXPECT_FALSE(Shown(EditorControls::kPalettePanel));
  EXPECT_TRUE(Shown(EditorControls::kPalette));
  for (int k = 0; k < TileKind::kCount; ++k) {
    GameObject* b = Control(std::string(EditorControls::kKindPrefix) + std::to_string(k));
    // Kinds such as the spawn point and the sky markers have no palette button, so Control gives
    // null for them.
    if (!b) continue;
    EXPECT_TRUE(IsColour(b->GetComponent<eng::Image>(), k == 1 ? kEditorPaletteOn : eng::Color::white())) << k;
  }
  EXPECT_TRUE(IsColour(Control(EditorControls::kPlace)->GetComponent<eng::Image>(), kEditorToolOn));
  EXPECT_TRUE(IsColour(Control(EditorControls::kSelect)->GetComponent<eng::Image>(), eng::Color::white()));
  Tile* t = Place({0, 0});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind(), 1);
  // A touch on the work area while the palette is open only closes it.
  Click(EditorControls::kPalette);
  const size_t before = Tiles().size();
  // Long enough to leave an element behind if the touch were passed on to the place tool.
  Drag({20.3f, 15}, {25, 18}, 2);
  EXPECT_FALSE(Shown(EditorControls::kPalettePanel));
  EXPECT_EQ(Tiles().size(), before);
}

TEST_F(EditorSceneTest, ALostTouchEndsAPlacementAsAReleaseDoes) {
  In().Down(0, Px({0.3f, 0.2f}));
  Frames(1);
  In().Move(0, Px({4.9f, 4.9f}));
  Frames(1);
  In().LoseFocus();
  Frames(2);
  Tile* t = TileAt({2.5f, 2.5f});
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Selected(t));
  // A later cancel under the move tool leaves it as it is.
  Click(EditorControls::kMove);
  In().Down(0, Px({-20, -5}));
  Frames(1);
  In().Cancel(0);
  Frames(2);
  ASSERT_EQ(TileAt({2.5f, 2.5f}), t);
  ExpectNear(XY(t->transform()->localScale()), {5, 5}, "kept its size");
  // Only the first finger is followed: a second one places nothing.
  Click(EditorControls::kPlace);
  const size_t before = Tiles().size();
  In().Down(0, Px({-20.3f, -4.8f}));
  Frames(1);
  // The second finger's path is also long enough to leave an element, so a count of exactly one
  // more shows that it was not followed.
  In().Down(1, Px({-15, -4.8f}));
  In().Move(1, Px({-8, 5}));
  Frames(2);
  In().Up(1);
  Frames(1);
  In().Up(0);
  Frames(1);
  // The first finger held still grew its element to the smallest size, away from the finger.
  EXPECT_EQ(Tiles().size(), before + 1) << "the second finger placed nothing";
  // The start (-20.3, -4.8) snaps to (-20, -5). Half a cell, 1.25, to the left of and above that
  // corner gives this centre.
  EXPECT_NE(TileAt({-21.25f, -3.75f}), nullptr);
}

TEST_F(EditorSceneTest, RotatingAboutTheMedianNeverWritesNaN) {
  Tile* t = Place({0, 0});
  ASSERT_NE(t, nullptr);
  Click(EditorControls::kRotate);
  const Vec2 m = XY(t->transform()->position());
  // The finger on the median, frame time 0: the angle of a zero vector is 0.
  In().Down(0, Px(m));
  // With a frame time of 0, a division by it would give infinity or NaN, which would then stay in
  // the element's transform.
  engine->Frame(0);
  In().Move(0, Px(m + Vec2{0.01f, 0}));
  engine->Frame(0);
  In().Move(0, Px(m));
  engine->Frame(0);
  In().Up(0);
  engine->Frame(0);
  EXPECT_TRUE(std::isfinite(t->transform()->eulerZ()));
  EXPECT_TRUE(std::isfinite(t->transform()->position().x));
  ExpectNear(XY(t->transform()->position()), m, "stays");
  // A tap on a selected element unselects it, and the touch above may count as one. The drag below
  // needs a selection to turn.
  if (!Selected(t)) TapWorld(m);  // that was a tap on it
  ASSERT_TRUE(Selected(t));
  // A real drag around the median turns it.
  In().Down(0, Px(m + Vec2{5, 0}));
  Frames(1);
  // Six steps of 10 degrees on a circle of radius 5 around the median: the distance to it stays
  // constant and only the angle changes.
  for (int i = 1; i <= 6; ++i) {
    In().Move(0, Px(m + Vec2::Rotate({5, 0}, 10.f * static_cast<float>(i))));
    Frames(1);
  }
  In().Up(0);
  Frames(1);
  const float a = t->transform()->eulerZ();
  EXPECT_TRUE(std::isfinite(a));
  // Angles read from 0 to 360, so a small turn the other way shows up as, say, 330. Taking the
  // smaller of 330 and 30 measures the turn in either direction.
  EXPECT_GT(std::min(a, 360 - a), 1.f) << "turned";
  ExpectNear(XY(t->transform()->position()), m, "a single element turns in place");
}

TEST_F(EditorSceneTest, TheMenusEditorButtonOpensThisScene) {
  RegisterMenuScene();
  engine->LoadScene(kMenuSceneNumber);
  engine->ApplyPendingLoad();
  Frames(40);
  auto* menu = eng::FindObjectOfType<MenuManager>(true);
  ASSERT_NE(menu, nullptr);
  menu->mapEdit();
  // Unlike the menu's load above, this one is not applied by hand: the button's handler and three
  // ordinary frames must be enough to bring the editor up.
  Frames(3);
  EXPECT_NE(eng::FindObjectOfType<EditorManag>(true), nullptr);
  ASSERT_NE(GameManager::instance.get(), nullptr);
  EXPECT_EQ(GameManager::instance->Mode, GameMode::kEditor);
}
