#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Graphic.h"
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
  for (int i = 0; i < 4000; ++i) off.insert(GameBegin::DrawRandomMap(0, 0, false, all, rng));
  EXPECT_FALSE(off.count(21) || off.count(22) || off.count(39));
  EXPECT_FALSE(off.count(41));  // 41 is not in the flags' 0..40
  EXPECT_EQ(off.size(), 38u);
  // Health bars on: 22 (also from a drawn 21) and 39 come out; 21 never.
  std::set<int> on;
  for (int i = 0; i < 4000; ++i) on.insert(GameBegin::DrawRandomMap(0, 0, true, all, rng));
  EXPECT_TRUE(on.count(22) && on.count(39));
  EXPECT_FALSE(on.count(21));
  // Edited levels are always allowed: with no arena allowed, only they come out.
  std::set<int> edited;
  for (int i = 0; i < 500; ++i) edited.insert(GameBegin::DrawRandomMap(0, 3, true, {}, rng));
  EXPECT_EQ(edited, (std::set<int>{42, 43, 44}));
  // Nothing allowed and no edited level: the 1001st draw stands, even though it is not allowed.
  eng::Random a(99), b(99);
  int r = GameBegin::DrawRandomMap(-1, 0, true, {}, a);
  int last = 0;
  for (int i = 0; i < 1001; ++i) last = b.Range(-1, 42);
  EXPECT_EQ(r, last == 21 ? 22 : last);
}

namespace {

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::DataFolder::SetMemoryOnly();
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    engine = std::make_unique<eng::Engine>();
    gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    gm->map = 0;
  }
  void TearDown() override { engine.reset(); }
  GameBegin* Make(int count, std::array<int, 4> types) {
    gm->TypePl = types;
    auto& s = engine->scene();
    s.BeginBuild();
    begin = s.CreateGameObject("GameBegin")->AddComponent<GameBegin>();
    begin->count = count;
    for (size_t i = 0; i < 4; ++i) {
      auto* rb = s.CreateGameObject("Root")->AddComponent<eng::Rigidbody2D>();
      rb->SetGravityScale(0);
      rb->SetConstraints(eng::RigidbodyConstraints2D::FreezeRotation);
      roots[i] = rb;
      begin->rbjoueur[i] = rb;
    }
    for (size_t i = 0; i < 6; ++i) {
      begin->Ceps[i] = s.CreateGameObject("Marker");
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
  for (int i = 0; i < 7; ++i) engine->StepOnce();
  EXPECT_EQ(roots[0]->bodyType(), eng::BodyType::Static);
  engine->StepOnce();  // the step where the count was 2
  EXPECT_EQ(roots[0]->bodyType(), eng::BodyType::Dynamic);
  EXPECT_EQ(roots[0]->constraints(), eng::RigidbodyConstraints2D::None);
  EXPECT_EQ(roots[3]->bodyType(), eng::BodyType::Dynamic);
  EXPECT_EQ(roots[2]->bodyType(), eng::BodyType::Static);  // an empty place stays put
  EXPECT_FALSE(begin->enabled());
}

TEST_F(SetupTest, StartCountBelowTwoNeverReleases) {
  Make(1, {0, 1, -1, -1});
  for (int i = 0; i < 50; ++i) engine->StepOnce();
  EXPECT_EQ(roots[0]->bodyType(), eng::BodyType::Static);
}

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
    EXPECT_EQ(begin->r->text == kFinalStageCaption, c.final);
  }
}

TEST_F(SetupTest, ArenaNumberBuildsItsTemplateOrAStandIn) {
  gm->map = 3;  // no template of its own yet: one of the three plain arenas stands in
  Make(10, {0, 1, -1, -1});
  engine->StepOnce();
  ASSERT_NE(begin->arena, nullptr);
  EXPECT_EQ(begin->RandomMap, 3);
  EXPECT_FALSE(begin->arena->prefabName().empty());
}
