// Edited levels in use: the editor's save and load of the scene's elements, and a stored level
// played as an arena by the headless runner.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "LevelFixtures.h"
#include "app/HeadlessMatch.h"
#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/SaveSystem.h"
#include "editor/tiles/LevelInputTest.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "editor/tiles/adaptSprite.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Graphic.h"
#include "match/effects/endgame.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/flow/EditedLevelObjects.h"
#include "match/flow/GameBegin.h"
#include "scenes/MatchScene.h"

using namespace game;
using namespace leveltest;
namespace fs = std::filesystem;

namespace {
class EditedLevel : public LevelFolderTest {
 protected:
  HeadlessOptions Match(uint64_t seed = 1) const {
    HeadlessOptions o;
    o.types = std::array<int, 4>{2, 2, -1, -1};
    o.map = 42;
    o.seed = seed;
    o.dataDir = dir.string();
    return o;
  }
};

// Floor, two loose blocks, a swing, a surface and a fixed ledge; then a row of an unknown kind.
const std::vector<TileData> kFixture{
    {0, {40, 2}, {0, -5}, 0},  {1, {1.5f, 1.5f}, {-3, 3}, 0}, {1, {1.5f, 1.5f}, {3, 3}, 0},
    {10, {0.5f, 4}, {0, 10}, 30}, {2, {6, 1}, {-12, 0}, 0},   {14, {6, 1}, {12, 0}, 0},
};
}  // namespace

TEST_F(EditedLevel, TheEditorSavesAndLoadsTheScenesElements) {
  eng::Engine engine;
  auto* io = engine.scene().CreateGameObject("Methods")->AddComponent<LevelInputTest>();
  io->tiles = TileTemplateNames();
  for (const TileData& r : ThreeRows()) {
    GameObject* g = Instantiate(TileTemplateName(r.id), Vec3{r.position[0], r.position[1], 0}, r.rotation - 360);
    g->transform()->SetLocalScale(Vec3{r.scale[0], r.scale[1], 0});
  }
  ASSERT_TRUE(io->Save("mine"));
  EXPECT_TRUE(SameRows(Stored("mine"), ThreeRows()));  // -30 degrees stored as 330
  // A load replaces the elements by the stored ones, in order, each at a depth in -1 .. 1.
  Store("other", {{1, {2, 2}, {5, 5}, 0}, {13, {1, 1}, {-5, 5}, 0}});
  ASSERT_TRUE(io->Load("other"));
  engine.StepOnce();
  std::vector<Tile*> now = FindObjectsOfType<Tile>();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0]->kind(), 1);
  EXPECT_EQ(now[1]->kind(), 13);
  for (Tile* t : now) {
    EXPECT_GE(t->transform()->position().z, -1);
    EXPECT_LE(t->transform()->position().z, 1);
  }
  ASSERT_EQ(SaveData::current().tiles.size(), 2u);
  EXPECT_EQ(SaveData::current().tiles[0], now[0]->tileData);
  // A level that does not load leaves the scene as it is.
  EXPECT_FALSE(io->Load("missing"));
  engine.StepOnce();
  EXPECT_EQ(FindObjectsOfType<Tile>().size(), 2u);
  // An empty scene saves a valid empty level; loading it removes every element.
  io->DestroyExistingTiles();
  engine.StepOnce();
  ASSERT_TRUE(io->Save("empty"));
  EXPECT_TRUE(Stored("empty").empty());
  ASSERT_TRUE(io->Load("other"));
  ASSERT_TRUE(io->Load("empty"));
  engine.StepOnce();
  EXPECT_TRUE(FindObjectsOfType<Tile>().empty());
}

TEST_F(EditedLevel, RowsThatCannotBeBuiltAreSkippedAndSavedBackUnchanged) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<TileData> rows{
      {0, {4, 1}, {0, 0}, 0}, {99, {1, 1}, {1, 1}, 0},    {-1, {1, 1}, {2, 2}, 0},
      {1, {nan, 1}, {3, 3}, 0}, {1, {0, 1}, {4, 4}, 0}, {26, {0, 1}, {0.5f, 0.2f}, 0},  // a sky colour with no blue
  };
  Store("odd", rows);
  eng::Engine engine;
  auto* io = engine.scene().CreateGameObject("Methods")->AddComponent<LevelInputTest>();
  io->tiles = TileTemplateNames();
  ASSERT_TRUE(io->Load("odd"));
  engine.StepOnce();
  EXPECT_EQ(FindObjectsOfType<Tile>().size(), 2u);  // the plain element and the marker
  EXPECT_EQ(io->unbuilt().size(), 4u);
  for (const char* why : {"row 1 not built (unknown kind 99", "row 2 not built (unknown kind -1", "row 3 not built (a number",
                          "row 4 not built (a zero scale"})
    EXPECT_EQ(Logged(why), 1) << why;
  ASSERT_TRUE(io->Save("odd"));
  std::vector<TileData> back = Stored("odd");
  ASSERT_EQ(back.size(), rows.size());
  std::vector<TileData> want{rows[0], rows[5], rows[1], rows[2], rows[3], rows[4]};
  EXPECT_TRUE(SameRows(back, want));
}

TEST_F(EditedLevel, AStoredLevelIsPlayedAsArena42) {
  std::vector<TileData> rows = kFixture;
  rows.push_back({40, {1, 1}, {0, 0}, 0});
  Store("fixture", rows);
  HeadlessMatch m(Match());
  m.Step();
  GameBegin* begin = MatchSceneRefs::Find()->begin;
  ASSERT_NE(begin, nullptr);
  EXPECT_EQ(begin->editedLevel, GameBegin::EditedLevel::kPlayed);
  EXPECT_EQ(begin->ManpNum->text, "fixture");
  EXPECT_EQ(Logged("row 6 skipped: unknown kind 40"), 1);
  // Every buildable row is an element in play, on the current record's very rows.
  std::vector<Tile*> tiles = FindObjectsOfType<Tile>();
  ASSERT_EQ(tiles.size(), kFixture.size());
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->tileData, SaveData::current().tiles[i]);
  EXPECT_EQ(tiles[1]->rb->bodyType(), BodyType::Dynamic);
  EXPECT_EQ(tiles[3]->rb->bodyType(), BodyType::Dynamic);
  EXPECT_EQ(tiles[0]->transform()->localScale(), (Vec3{40, 2, 0}));
  // The frame's deadly zone belongs to an edited level; no boundary is shown.
  ASSERT_NE(begin->arena, nullptr);
  auto zones = begin->arena->GetComponentsInChildren<endgame>(true);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_TRUE(zones[0]->MapEditor);
  for (GameObject* b : begin->LimiteDeLaMap) EXPECT_FALSE(b->activeSelf());
  // The pictures keep their proportions until 0.5 s after the build.
  auto keepers = FindObjectsOfType<adaptSprite>(true);
  ASSERT_FALSE(keepers.empty());
  for (int i = 0; i < 20; ++i) m.Step();
  EXPECT_TRUE(keepers[0]->enabled());
  for (int i = 0; i < 10; ++i) m.Step();
  for (adaptSprite* a : keepers) EXPECT_FALSE(a->enabled());
  // The loose blocks fell onto the floor.
  EXPECT_LT(tiles[1]->transform()->position().y, 3);
  EXPECT_GT(tiles[1]->transform()->position().y, -4);
}

TEST_F(EditedLevel, AMatchOnTheFixtureLevelIsDecided) {
  Store("fixture", kFixture);
  for (uint64_t seed : {1, 2, 3}) {
    HeadlessOptions o = Match(seed);
    o.maxSteps = 12000;
    MatchResult r = RunHeadlessMatch(o);
    EXPECT_TRUE(r.winnerTeam) << ToJson(r);
    EXPECT_EQ(r.map, 42);
    EXPECT_FALSE(r.nonFinite);
  }
}

TEST_F(EditedLevel, ALevelOfEveryKindPlaysWithoutAWarningAndWithFiniteBodies) {
  Put("blocks.lvl", ReadFile(DataDir() / "blocks.lvl"));
  for (uint64_t seed : {1, 2}) {
    HeadlessOptions o = Match(seed);
    o.maxSteps = 12000;
    MatchResult r = RunHeadlessMatch(o);
    EXPECT_TRUE(r.winnerTeam) << ToJson(r);
    EXPECT_FALSE(r.nonFinite);
  }
  // A throw faster than a physics step may carry is capped by the engine, which says so once.
  for (const std::string& line : log)
    if (line.find("exceeds Box2D") == std::string::npos) ADD_FAILURE() << line;
}

TEST_F(EditedLevel, TheRunnerRefusesALevelThatIsNotThere) {
  Store("fixture", kFixture);
  const std::string d = dir.string();
  // Past the stored levels: exit 2, as for any bad option.
  EXPECT_EQ(HeadlessMain({"--map", "43", "--types", "2,2,-1,-1", "--data-dir", d}), 2);
  EXPECT_GE(Logged("arena 43 is no edited level: the stored levels are arenas 42 to 42"), 1);
  // Unreadable: exit 4, naming the level; the file stays as it was.
  std::string half = EncodeLevel(kFixture);
  half.resize(half.size() / 2);
  {
    std::ofstream(dir / "levels" / "a-bad.lvl", std::ios::binary) << half;
  }
  EXPECT_EQ(HeadlessMain({"--map", "42", "--types", "2,2,-1,-1", "--data-dir", d}), 4);
  EXPECT_GE(Logged("a-bad.lvl is not a level"), 1);
  EXPECT_EQ(ReadFile(dir / "levels" / "a-bad.lvl"), half);
}

// Fighters, camera and name label of a level, a few steps in.
struct MatchPlaces {
  std::array<float, 2> fighter{};
  float camera = 0, label = 0;
};
MatchPlaces PlacesOf(HeadlessMatch& m) {
  for (int i = 0; i < 3; ++i) m.Step();
  GameBegin* b = MatchSceneRefs::Find()->begin;
  MatchPlaces out;
  for (size_t i = 0; i < 2; ++i) out.fighter[i] = b->Player[i]->transform()->position().y;
  out.camera = b->cam->transform()->position().y;
  out.label = b->ManpNum->transform()->position().y;
  return out;
}

TEST_F(EditedLevel, ASpawnMarkerLiftsTheFightersCameraAndLabelOnceWhateverTheirNumber) {
  Store("a", kFixture);
  MatchPlaces plain;
  {
    HeadlessMatch m(Match());
    plain = PlacesOf(m);
  }
  std::vector<TileData> rows = kFixture;
  // Two markers: the last applies, not their sum.
  rows.push_back({TileKind::kSpawnPoint, {1, 1}, {0, 30}, 0});
  rows.push_back({TileKind::kSpawnPoint, {1, 1}, {0, 12.8289f}, 0});
  Store("a", rows);
  HeadlessMatch m(Match());
  const MatchPlaces lifted = PlacesOf(m);
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(lifted.fighter[i] - plain.fighter[i], 10, 0.5f) << i;
  EXPECT_NEAR(lifted.camera - plain.camera, 10, 1e-3f);
  EXPECT_NEAR(lifted.label - plain.label, 10, 1e-3f);
}

TEST_F(EditedLevel, ATopSkyMarkerColoursTheMatchCamerasBackground) {
  std::vector<TileData> rows = kFixture;
  rows.push_back({TileKind::kSkyTop, {0.6f, 1}, {0.2f, 0.4f}, 0});
  Store("sky", rows);
  HeadlessMatch m(Match());
  for (int i = 0; i < 10; ++i) m.Step();
  const Color c = MatchSceneRefs::Find()->begin->cam->backgroundColor;
  EXPECT_NEAR(c.r, 0.2f, 1e-5f);
  EXPECT_NEAR(c.g, 0.4f, 1e-5f);
  EXPECT_NEAR(c.b, 0.6f, 1e-5f);
}

TEST_F(EditedLevel, APlayedLevelShowsItsSkyGradientAndWaterOrTheDefaults) {
  struct Case {
    const char* what;
    bool markers;
    Color top, bottom;
    int water;
  };
  const Color defaultTop{0.0667f, 0.5886f, 1}, defaultBottom{0.689f, 0.981f, 0.959f};
  const Case cases[] = {{"markers", true, {0.2f, 0.4f, 0.6f}, {0.9f, 0.5f, 0.1f}, 2},
                        {"no marker", false, defaultTop, defaultBottom, 0}};
  for (const Case& c : cases) {
    std::vector<TileData> rows = kFixture;
    if (c.markers) {
      rows.push_back({TileKind::kSkyTop, {c.top.b, 1}, {c.top.r, c.top.g}, 0});
      rows.push_back({TileKind::kSkyBottom, {c.bottom.b, 1}, {c.bottom.r, c.bottom.g}, 0});
      rows.push_back({TileKind::kWaterChoice, {1, 1}, {static_cast<float>(c.water), 0}, 0});
    }
    Store("level", rows);
    HeadlessMatch m(Match());
    for (int i = 0; i < 10; ++i) m.Step();
    GameObject* skyObject = eng::Engine::Get().scene().Find(kSkyGradientObject);
    GameObject* water = eng::Engine::Get().scene().Find(kWaterObject);
    ASSERT_NE(skyObject, nullptr) << c.what;
    ASSERT_NE(water, nullptr) << c.what;
    auto* sky = skyObject->GetComponent<eng::LineRenderer>();
    auto near = [](Color a, Color b) {
      return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    };
    EXPECT_TRUE(near(sky->startColor, c.top)) << c.what;
    EXPECT_TRUE(near(sky->endColor, c.bottom)) << c.what;
    EXPECT_TRUE(near(MatchSceneRefs::Find()->begin->cam->backgroundColor, c.top)) << c.what;
    // The start colour is drawn at the top, and the band spans the level's spawn height.
    const std::vector<Vec2> ends = sky->WorldPoints();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_GT(ends[0].y, 2.8289f) << c.what;
    EXPECT_LT(ends[1].y, 2.8289f) << c.what;
    const int pictures[3] = {0, 2, 3};
    for (int v = 0; v < 3; ++v)
      EXPECT_EQ(water->transform()->GetChild(pictures[v])->gameObject()->activeSelf(), v == c.water) << c.what << " " << v;
    EXPECT_TRUE(near(water->transform()->GetChild(1)->gameObject()->GetComponent<SpriteRenderer>()->color,
                     kWaterColours[static_cast<size_t>(c.water)]))
        << c.what;
  }
}
