#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/FighterMarkers.h"
#include "match/flow/ArenaTable.h"
#include "match/flow/GameBegin.h"
#include "match/state/GameManager.h"

using namespace game;

TEST(MatchSetup, RandomArenaRules) {
  std::vector<int> all;
  for (int i = 0; i < 41; ++i) all.push_back(i);
  struct Case {
    bool healthBar;
    int edited;
    std::vector<int> available;
  };
  eng::Random rng(12);
  // Health bars off: never 21, 22 or 39.
  std::set<int> off;
  // The generator has a fixed seed, so the 4000 draws, and with them the set of arenas seen, are
  // the same on each run.
  for (int i = 0; i < 4000; ++i) off.insert(GameBegin::DrawRandomMap(0, 0, false, all, rng));
  EXPECT_FALSE(off.count(21) || off.count(22) || off.count(39));
  EXPECT_FALSE(off.count(41));  // 41 is not in the flags' 0..40
  // The flags allow 0..40, which is 41 arenas; without 21, 22 and 39 there are 38. The size thus
  // also shows that the other arenas do come up.
  EXPECT_EQ(off.size(), 38u);
  // Health bars on: 22 (also from a drawn 21) and 39 come out; 21 never.
  std::set<int> on;
  for (int i = 0; i < 4000; ++i) on.insert(GameBegin::DrawRandomMap(0, 0, true, all, rng));
  EXPECT_TRUE(on.count(22) && on.count(39));
  EXPECT_FALSE(on.count(21));
  // Edited levels are always allowed: with no arena allowed, only they come out.
  std::set<int> edited;
  // Edited levels are numbered from 42 upwards, so a count of 3 gives 42, 43 and 44.
  for (int i = 0; i < 500; ++i) edited.insert(GameBegin::DrawRandomMap(0, 3, true, {}, rng));
  EXPECT_EQ(edited, (std::set<int>{42, 43, 44}));
  // Nothing allowed and no edited level: the draw gives up and still names a numbered arena,
  // never the random one (21), and takes the same draws each time.
  for (uint64_t seed : {1u, 99u, 12345u}) {
    // Two generators with the same seed: equal results alone could hide a different number of
    // draws, so their final states are compared as well.
    eng::Random a(seed), b(seed);
    int r = GameBegin::DrawRandomMap(-1, 0, true, {}, a);
    EXPECT_GE(r, -1);
    EXPECT_LE(r, 41);
    EXPECT_NE(r, 21);
    EXPECT_EQ(r, GameBegin::DrawRandomMap(-1, 0, true, {}, b));
    EXPECT_EQ(a.state(), b.state());
  }
}

namespace {

class SetupTest : public ::testing::Test {
 protected:
  // Prefs and SaveFile outlive the engine, so they are cleared before a new GameManager is made;
  // otherwise one test's values could reach the next. The tower banner test also calls this by
  // hand.
  void SetUp() override {
    eng::DataFolder::SetMemoryOnly();
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    engine = std::make_unique<eng::Engine>();
    gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    gm->map = 0;
  }
  void TearDown() override { engine.reset(); }
  // Builds one GameBegin with the start count and the fighter type of each place, where -1 means
  // an empty place. All four places get a body, even the empty ones, so a test can check that
  // those are left alone. Call it after SetUp and before the first step.
  GameBegin* Make(int count, std::array<int, 4> types) {
    gm->TypePl = types;
    auto& s = engine->scene();
    s.BeginBuild();
    begin = s.CreateGameObject("GameBegin")->AddComponent<GameBegin>();
    begin->count = count;
    for (size_t i = 0; i < 4; ++i) {
      auto* rb = s.CreateGameObject("Root")->AddComponent<eng::Rigidbody2D>();
      // Without gravity a released body does not fall. The frozen rotation gives the release
      // something visible to undo, as the constraints must end up as None.
      rb->SetGravityScale(0);
      rb->SetConstraints(eng::RigidbodyConstraints2D::FreezeRotation);
      roots[i] = rb;
      begin->rbjoueur[i] = rb;
    }
    for (size_t i = 0; i < 6; ++i) {
      begin->Ceps[i] = s.CreateGameObject("Marker");
      // Markers and banner start hidden, so one found active later was switched on by GameBegin.
      begin->Ceps[i]->SetActive(false);
    }
    begin->ssob = s.CreateGameObject("Banner");
    begin->ssob->SetActive(false);
    begin->rNum = s.CreateGameObject("rNum")->AddComponent<eng::Text>();
    begin->r = s.CreateGameObject("r")->AddComponent<eng::Text>();
    begin->t = s.CreateGameObject("t")->AddComponent<eng::Text>();
    s.EndBuild();
    return begin;
  }
  // Owns the scene and the objects the raw pointers below refer to. After a reset those pointers
  // are stale until SetUp and Make set them again.
  std::unique_ptr<eng::Engine> engine;
  GameManager* gm = nullptr;
  GameBegin* begin = nullptr;
  std::array<eng::Rigidbody2D*, 4> roots{};
};

}  // namespace

TEST_F(SetupTest, FightersStayFrozenUntilTheStartCountRunsOut) {
  Make(10, {0, 1, -1, 2});
  engine->StepOnce();
  for (auto* rb : roots) EXPECT_EQ(rb->bodyType(), eng::BodyType::Static);
  // The count is 10 in the first step and falls by one per step, so step 8 sees 3 and step 9 sees
  // 2. These seven steps end at step 8, the last one before the release.
  for (int i = 0; i < 7; ++i) engine->StepOnce();
  EXPECT_EQ(roots[0]->bodyType(), eng::BodyType::Static);
  engine->StepOnce();  // the step where the count was 2
  EXPECT_EQ(roots[0]->bodyType(), eng::BodyType::Dynamic);
  EXPECT_EQ(roots[0]->constraints(), eng::RigidbodyConstraints2D::None);
  EXPECT_EQ(roots[3]->bodyType(), eng::BodyType::Dynamic);
  EXPECT_EQ(roots[2]->bodyType(), eng::BodyType::Static);  // an empty place stays put
  EXPECT_FALSE(begin->enabled());
}

// The release hangs on the count being 2, not on its being 2 or less: a count that starts at 1 has
// already passed it, and the fighters stay frozen.
TEST_F(SetupTest, StartCountBelowTwoNeverReleases) {
  Make(1, {0, 1, -1, -1});
  for (int i = 0; i < 50; ++i) engine->StepOnce();
  EXPECT_EQ(roots[0]->bodyType(), eng::BodyType::Static);
}

// Stages come in groups of five: b1 = 12 gives 12 % 5 = 2 for "2/5" and 12 / 5 + 1 = 3 for "Group
// 3". In these rows marker stage + 1 is lit, together with marker 0 unless the stage is the
// group's last.
TEST_F(SetupTest, TowerBannerShowsStageGroupAndMarkers) {
  struct Case {
    int b1;
    std::string rNum, group;
    std::vector<int> markers;
    bool final;
  };
  const Case cases[] = {
      {12, "2/5", "Group 3", {0, 3}, false},  // stage 2 of group 3
      {4, "4/5", "Group 1", {5}, true},       // the last stage of a group
      {0, "0/5", "Group 1", {0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b1);
    // Each row needs a fresh engine, because the banner is filled in when a new GameBegin takes
    // its first step.
    TearDown();
    SetUp();
    gm->Mode = 9;
    gm->b1 = c.b1;
    Make(10, {0, 1, -1, -1});
    engine->StepOnce();
    EXPECT_EQ(begin->rNum->text, c.rNum);
    EXPECT_EQ(begin->t->text, c.group);
    EXPECT_TRUE(begin->ssob->activeSelf());
    for (int m = 0; m < 6; ++m)
      EXPECT_EQ(begin->Ceps[static_cast<size_t>(m)]->activeSelf(),
                std::find(c.markers.begin(), c.markers.end(), m) != c.markers.end())
          << m;
    // Comparing the two truth values also fails when the caption shows up on a stage that is not
    // final.
    EXPECT_EQ(begin->r->text == kFinalStageCaption, c.final);
  }
}

TEST_F(SetupTest, ArenaNumberBuildsItsTemplateOrAStandIn) {
  gm->map = 3;  // no template of its own yet: one of the three plain arenas stands in
  Make(10, {0, 1, -1, -1});
  engine->StepOnce();
  ASSERT_NE(begin->arena, nullptr);
  // The requested number is kept even when another arena's template is built, so only the presence
  // of a template name is checked below.
  EXPECT_EQ(begin->RandomMap, 3);
  EXPECT_FALSE(begin->arena->prefabName().empty());
}

// Rows of the arena table as the set-up reads them: sky colours, moons, boundaries, clouds.
TEST(ArenaTable, RowsCarryTheirSkyAndBoundaries) {
  // The tolerance absorbs float rounding but is far below one 8-bit colour step, 1 / 255 or about
  // 0.004. Alpha is not compared.
  auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
  };
  struct Case {
    int number;
    const char* templ;
    Color skyStart, skyEnd;
    bool fullMoon, halfMoon, cloudsOff, hideAll, hide3;
    float boundary2Up;
  };
  // The template name need not match the arena number: 16 uses Map14, 20 uses Map21 and 31 uses
  // Map30. The blue of 22 lies above 1 and must come back unclamped.
  const Case cases[] = {
      {16, "Map14", {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, false, false, true, false, false, 20},
      {20, "Map21", {79 / 255.f, 58 / 255.f, 79 / 255.f}, {120 / 255.f, 66 / 255.f, 66 / 255.f}, false, false, true,
       false, false, 0},
      {22, "Map22", {66 / 255.f, 73 / 255.f, 1.1210762f}, {0, 114 / 255.f, 95 / 255.f}, true, false, false, false,
       false, 0},
      {25, "Map25", {0.7f, 0.2f, 0.9f}, {0, 0.7f, 0.8f}, false, true, false, false, false, 0},
      {29, "Map29", {60 / 255.f, 30 / 255.f, 50 / 255.f}, {150 / 255.f, 100 / 255.f, 100 / 255.f}, false, false, true,
       true, false, 0},
      {31, "Map30", {60 / 255.f, 60 / 255.f, 250 / 255.f}, {200 / 255.f, 200 / 255.f, 210 / 255.f}, true, false, false,
       false, false, 0},
      {34, "Map34", {0, 0.381f, 0.98f}, {0.435f, 0.822f, 0.953f}, false, false, false, false, true, 0},
      {36, "Map36", {0.0849f, 0.0849f, 0.0849f}, {0.161f, 0.482f, 0.726f}, false, true, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const ArenaRow* row = FindArenaRow(c.number);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->templ, c.templ);
    EXPECT_TRUE(near(row->skyStart, c.skyStart));
    EXPECT_TRUE(near(row->skyEnd, c.skyEnd));
    EXPECT_EQ(row->fullMoon, c.fullMoon);
    EXPECT_EQ(row->halfMoon, c.halfMoon);
    EXPECT_EQ(row->cloudsOff, c.cloudsOff);
    EXPECT_EQ(row->hideAllBoundaries, c.hideAll);
    EXPECT_EQ(row->hideBoundary3, c.hide3);
    EXPECT_FLOAT_EQ(row->boundary2Up, c.boundary2Up);
  }
  // Arena 38 places boundary 2 and hides boundary 3; arena 41 moves its boundaries its own way.
  const ArenaRow* r38 = FindArenaRow(38);
  ASSERT_NE(r38, nullptr);
  ASSERT_TRUE(r38->boundary2At.has_value());
  EXPECT_FLOAT_EQ(r38->boundary2At->y, 66.5f);
  EXPECT_TRUE(r38->hideBoundary3 && r38->fullMoon);
  ASSERT_NE(FindArenaRow(41), nullptr);
  EXPECT_TRUE(FindArenaRow(41)->farBoundaries);
  // The random number and the edited levels have no row.
  EXPECT_EQ(FindArenaRow(21), nullptr);
  EXPECT_EQ(FindArenaRow(42), nullptr);
}

// Each place's outline choice: 0 removes the outline pieces, 2 paints them white, 1 leaves them.
TEST_F(SetupTest, OutlineChoicesPerPlace) {
  // Neither white nor a likely default, so an untouched piece and a repainted one can be told
  // apart.
  const Color drawn{0.1f, 0.2f, 0.3f, 1};
  gm->Outline1 = 0;
  gm->Outline2 = 1;
  gm->Outline3 = 2;
  gm->Outline4 = 2;
  Make(10, {0, 1, 1, 1});
  // A Ref reads as null once its object is destroyed, which is how the removal is seen below; a
  // raw pointer would dangle.
  std::array<std::vector<eng::Ref<eng::GameObject>>, 4> pieces;
  for (size_t i = 0; i < 4; ++i) {
    eng::GameObject* fighter = engine->scene().CreateGameObject("Fighter");
    // The fighter and its pieces have to be in place before the first step, since that is when the
    // choices are applied.
    begin->Player[i] = fighter;
    for (int k = 0; k < 2; ++k) {
      eng::GameObject* piece = engine->scene().CreateGameObject("Outline", fighter->transform());
      piece->AddComponent<Articulation>();
      piece->AddComponent<eng::SpriteRenderer>()->color = drawn;
      pieces[i].push_back(piece);
    }
  }
  engine->StepOnce();
  for (auto& p : pieces[0]) EXPECT_EQ(p.get(), nullptr);
  for (auto& p : pieces[1]) EXPECT_EQ(p->GetComponent<eng::SpriteRenderer>()->color, drawn);
  for (size_t i : {2u, 3u})
    for (auto& p : pieces[i]) EXPECT_EQ(p->GetComponent<eng::SpriteRenderer>()->color, Color::white());
}

TEST(MatchSetup, OnlyLevelFilesAreDrawnAsEditedArenas) {
  // Whatever else sits in the levels folder is no arena: only files the level loader takes.
  char tmpl[] = "/tmp/stickduel-levels-XXXXXX";
  // mkdtemp writes the final name over the X characters, so tmpl must be a writable array and is
  // read only afterwards.
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::filesystem::path dir = tmpl;
  eng::DataFolder::SetOverride(dir);
  // A directory with the right ending must not count as a level. This call also creates the levels
  // folder that the files below need.
  std::filesystem::create_directories(dir / "levels" / "folder.lvl");
  for (const char* junk : {"b.lvl", "a.lvl", "notes.txt", "c", ".hidden.lvl", ".a.lvl.123.tmp", "d.lvl.bak", ".lvl"})
    std::ofstream(dir / "levels" / junk) << "x";
  for (int i = 0; i < 500; ++i) std::ofstream(dir / "levels" / ("junk" + std::to_string(i))) << "x";
  // Opening a pipe for reading blocks until something writes to it, so a listing that opened every
  // .lvl entry would hang here.
  ASSERT_EQ(mkfifo((dir / "levels" / "pipe.lvl").c_str(), 0644), 0);
  // The names come back without their ending and in alphabetical order, although b was written
  // first.
  EXPECT_EQ(GameBegin::ListLevelNames(), (std::vector<std::string>{"a", "b"}));
  // The folder override is global, so it is lifted before the folder is deleted and later tests
  // are back in memory.
  eng::DataFolder::SetMemoryOnly();
  std::filesystem::remove_all(dir);
}
