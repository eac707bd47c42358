// The editor's sky panel and water choice, driven as a player would: buttons, slider taps, typed
// names; and the markers they leave in the level.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EditorFixture.h"
#include "editor/editing/SkyMarker.h"
#include "editor/editing/WaterMarker.h"
#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/SaveSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "match/flow/EditedLevelObjects.h"
#include "scenes/EditorSkyPanel.h"

namespace C = game::EditorControls;
using eng::Color;

namespace {
bool Near(Color a, Color b, float eps = 1e-3f) {
  return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}
std::string Str(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
}  // namespace

class EditorSkyTest : public EditorSceneTest {
 protected:
  game::EditorManag* M() const { return engine->scene().FindObjectOfType<game::EditorManag>(); }
  eng::LineRenderer* Sky() const {
    eng::GameObject* g = engine->scene().Find(game::kSkyGradientObject);
    return g ? g->GetComponent<eng::LineRenderer>() : nullptr;
  }
  eng::Transform* Water() const {
    eng::GameObject* g = engine->scene().Find(game::kWaterObject);
    return g ? g->transform() : nullptr;
  }
  // The variant the water shows (children 0, 2, 3), -1 when not exactly one.
  int WaterShown() const {
    const int pictures[3] = {0, 2, 3};
    int shown = -1, count = 0;
    for (int v = 0; v < 3; ++v)
      if (Water()->GetChild(pictures[v])->gameObject()->activeSelf()) shown = v, ++count;
    return count == 1 ? shown : -1;
  }
  Color WaterColour() const { return Water()->GetChild(1)->gameObject()->GetComponent<eng::SpriteRenderer>()->color; }
  // The shown marks of the water choice, as a bit per variant.
  int Marks() const {
    int bits = 0;
    for (size_t v = 0; v < M()->waterSelect.size(); ++v) bits |= M()->waterSelect[v]->activeSelf() ? 1 << v : 0;
    return bits;
  }
  std::vector<game::Tile*> Markers(int kind) const {
    std::vector<game::Tile*> out;
    for (game::Tile* t : Tiles())
      if (t->kind() == kind) out.push_back(t);
    return out;
  }
  // A finger on a slider at a share of its length.
  void SetSlider(const std::string& name, float share) {
    eng::Rect r = eng::RectTransform::Of(Control(name))->screenRect();
    In().Tap(1, eng::Vec2{r.x + r.width * share, r.y + r.height * 0.5f});
    Frames(2);
  }
  void SetColour(Color c) {
    SetSlider(C::kSkyRed, c.r);
    SetSlider(C::kSkyGreen, c.g);
    SetSlider(C::kSkyBlue, c.b);
  }
  void Save(const std::string& name) {
    Click(C::kSave);
    ASSERT_TRUE(Shown(C::kNameField));
    In().Text(name);
    In().Key("return", true);
    Frames(1);
    In().Key("return", false);
    Frames(1);
  }
  std::vector<game::TileData> Stored(const std::string& name) const {
    std::vector<game::TileData> rows;
    game::LevelReadError err;
    const std::string bytes =
        eng::DataFiles::Read(game::SaveSystem::kFolder, name + game::SaveSystem::kExtension).value_or("");
    EXPECT_TRUE(game::DecodeLevel(bytes, rows, err)) << name;
    return rows;
  }
  void NewLevel() {
    Click(C::kNew);
    Click(C::kConfirmYes);
    Frames(2);
  }
};

TEST_F(EditorSkyTest, AnAppliedTopColourIsStoredAsAKind27RowAndComesBackWithTheLevel) {
  const Color top{0.2f, 0.4f, 0.6f};
  ASSERT_NE(Place({0, 0}), nullptr);
  Click(C::kSky);
  ASSERT_TRUE(Shown(C::kSkyPanel));
  EXPECT_TRUE(Near(Sky()->startColor, game::kEditorSkyTop));
  SetColour(top);
  // Every slider change shows at once, on the gradient, the camera and the preview.
  EXPECT_TRUE(Near(Sky()->startColor, top)) << Str(Sky()->startColor);
  EXPECT_TRUE(Near(cam->backgroundColor, top));
  EXPECT_TRUE(Near(M()->colPreview->color, top));
  EXPECT_TRUE(Near(Sky()->endColor, game::kEditorSkyBottom));
  Click(C::kSkyApply);
  EXPECT_FALSE(Shown(C::kSkyPanel));
  Frames(5);
  ASSERT_EQ(Markers(game::TileKind::kSkyTop).size(), 1u);
  ASSERT_EQ(Markers(game::TileKind::kSkyBottom).size(), 1u);
  EXPECT_TRUE(Near(Sky()->startColor, top));
  EXPECT_TRUE(Near(cam->backgroundColor, top));
  // Applying again replaces the markers rather than adding to them.
  Click(C::kSky);
  Click(C::kSkyApply);
  Frames(5);
  EXPECT_EQ(Markers(game::TileKind::kSkyTop).size(), 1u);
  EXPECT_EQ(Markers(game::TileKind::kSkyBottom).size(), 1u);

  Save("sky");
  int tops = 0;
  for (const game::TileData& row : Stored("sky")) {
    if (row.id == game::TileKind::kSkyTop) {
      ++tops;
      EXPECT_NEAR(row.position[0], 0.2f, 1e-3f);
      EXPECT_NEAR(row.position[1], 0.4f, 1e-3f);
      EXPECT_NEAR(row.scale[0], 0.6f, 1e-3f);
    }
    if (row.id == game::TileKind::kSkyBottom) {
      EXPECT_NEAR(row.position[0], game::kEditorSkyBottom.r, 1e-3f);
      EXPECT_NEAR(row.position[1], game::kEditorSkyBottom.g, 1e-3f);
      EXPECT_NEAR(row.scale[0], game::kEditorSkyBottom.b, 1e-3f);
    }
  }
  EXPECT_EQ(tops, 1);

  // A new level removes the markers, and with them the colours.
  NewLevel();
  EXPECT_TRUE(Near(Sky()->startColor, game::kEditorSkyTop));
  EXPECT_TRUE(Near(cam->backgroundColor, game::kEditorSkyTop));
  EXPECT_TRUE(Near(Sky()->endColor, game::kEditorSkyBottom));
  // Opened again, the editor loads the stored level with its sky.
  Open();
  Frames(5);
  ASSERT_EQ(M()->MapNameFile, "sky");
  EXPECT_TRUE(Near(Sky()->startColor, top)) << Str(Sky()->startColor);
  EXPECT_TRUE(Near(cam->backgroundColor, top));
  EXPECT_TRUE(Near(Sky()->endColor, game::kEditorSkyBottom));
}

TEST_F(EditorSkyTest, ATouchOnTheWorkAreaPutsBackTheAppliedColoursWhateverTheSlidersShow) {
  const Color top{0.7f, 0.1f, 0.3f}, bottom{0.1f, 0.8f, 0.5f};
  Click(C::kSky);
  SetColour(top);
  Click(C::kSkyBottom);
  EXPECT_FALSE(M()->top_bot);
  SetColour(bottom);
  Click(C::kSkyApply);
  Frames(5);
  ASSERT_TRUE(Near(Sky()->startColor, top));
  ASSERT_TRUE(Near(Sky()->endColor, bottom));

  Click(C::kSky);
  // The sliders show the side being edited: still the bottom.
  EXPECT_NEAR(M()->r->value(), bottom.r, 1e-3f);
  SetColour({0.9f, 0.9f, 0.1f});
  Click(C::kSkyTop);
  EXPECT_NEAR(M()->g->value(), top.g, 1e-3f);
  SetColour({0.05f, 0.05f, 0.95f});
  EXPECT_FALSE(Near(Sky()->startColor, top));
  EXPECT_FALSE(Near(Sky()->endColor, bottom));
  TapWorld({20, 10});
  EXPECT_FALSE(Shown(C::kSkyPanel));
  EXPECT_TRUE(Near(Sky()->startColor, top)) << Str(Sky()->startColor);
  EXPECT_TRUE(Near(Sky()->endColor, bottom)) << Str(Sky()->endColor);
  EXPECT_TRUE(Near(cam->backgroundColor, top));
  // Nothing was stored: the markers still hold the applied colours.
  Frames(5);
  ASSERT_EQ(Markers(game::TileKind::kSkyTop).size(), 1u);
  EXPECT_NEAR(Markers(game::TileKind::kSkyTop)[0]->transform()->position().x, top.r, 1e-3f);
  // The sky button closes an open panel the same way.
  Click(C::kSky);
  SetColour({0.5f, 0.5f, 0.5f});
  Click(C::kSky);
  EXPECT_FALSE(Shown(C::kSkyPanel));
  EXPECT_TRUE(Near(Sky()->startColor, top));
}

TEST_F(EditorSkyTest, ChoosingAWaterKeepsOneMarkerAndTheWaterFollowsIt) {
  EXPECT_EQ(WaterShown(), 0);
  EXPECT_EQ(Marks(), 1 << 0);
  for (int pass = 0; pass < 2; ++pass) {
    Click(C::kWater);
    ASSERT_TRUE(Shown(C::WaterEntry(2)));
    Click(C::WaterEntry(2));
    EXPECT_FALSE(Shown(C::WaterEntry(0))) << "the entries close";
    Frames(5);
  }
  ASSERT_EQ(Markers(game::TileKind::kWaterChoice).size(), 1u);
  EXPECT_NEAR(Markers(game::TileKind::kWaterChoice)[0]->transform()->position().x, 2, 1e-5f);
  EXPECT_EQ(WaterShown(), 2);
  EXPECT_TRUE(Near(WaterColour(), game::kWaterColours[2]));
  EXPECT_EQ(Marks(), 1 << 2);
  Click(C::kWater);
  Click(C::WaterEntry(1));
  Frames(5);
  EXPECT_EQ(Markers(game::TileKind::kWaterChoice).size(), 1u);
  EXPECT_EQ(WaterShown(), 1);
  EXPECT_EQ(Marks(), 1 << 1);

  // A marker past the three waters (a hand-edited file) changes nothing and marks nothing.
  Markers(game::TileKind::kWaterChoice)[0]->transform()->SetPosition(eng::Vec3{3, 0, 0});
  eng::Instantiate(M()->tiles[game::TileKind::kWaterChoice], eng::Vec3{3, 0, 0}, 0);
  Frames(5);
  EXPECT_EQ(WaterShown(), 1);
  EXPECT_EQ(Marks(), 1 << 1);

  // Removing the markers puts the default water back, and its mark.
  NewLevel();
  EXPECT_EQ(WaterShown(), 0);
  EXPECT_TRUE(Near(WaterColour(), game::kWaterColours[0]));
  EXPECT_EQ(Marks(), 1 << 0);
}

TEST(WaterMarker, AMarkersXChoosesTheVariantAndPastTheThreeNone) {
  struct Case {
    float x;
    int variant;
  };
  const Case cases[] = {{-3, 0},  {0, 0},      {0.49f, 0}, {0.5f, 1}, {1.49f, 1},
                        {1.5f, 2}, {2.49f, 2}, {2.5f, -1}, {3, -1},   {std::numeric_limits<float>::quiet_NaN(), -1}};
  for (const Case& c : cases) EXPECT_EQ(game::backgroundMapEdit::VariantAt(c.x), c.variant) << c.x;
}

TEST_F(EditorSkyTest, SelectingAWaterOutsideTheThreeIsIgnored) {
  Click(C::kWater);
  for (int bad : {-1, 3, 1000}) {
    M()->SelectWater(bad);
    EXPECT_EQ(Marks(), 1 << 0) << bad;
    EXPECT_TRUE(Shown(C::WaterEntry(0))) << bad << ": the entries stay open";
  }
}

TEST_F(EditorSkyTest, MarkersPutTheDefaultsBackOnlyWhileTheEditorLives) {
  const Color top{0.2f, 0.4f, 0.6f};
  Click(C::kSky);
  SetColour(top);
  Click(C::kSkyApply);
  Click(C::kWater);
  Click(C::WaterEntry(2));
  Frames(5);
  ASSERT_TRUE(Near(cam->backgroundColor, top));
  ASSERT_EQ(WaterShown(), 2);
  // As at the scene's teardown: the controller goes first, then the markers.
  eng::Destroy(M()->gameObject());
  for (game::Tile* t : Tiles()) eng::Destroy(t->gameObject());
  Frames(2);
  EXPECT_TRUE(Near(cam->backgroundColor, top)) << Str(cam->backgroundColor);
  EXPECT_TRUE(Near(Sky()->startColor, top));
  EXPECT_EQ(WaterShown(), 2);
  // And a real scene change with markers in place.
  Open();
  Frames(5);
}
