// Trying a level in the editor, driven as a player would: PLAY, the stick, STOP.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorFixture.h"
#include "editor/editing/TestPlay.h"
#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/SaveSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/barre.h"
#include "match/state/GameManager.h"
#include "scenes/EditorTestPlay.h"

namespace C = game::EditorControls;
namespace T = game::EditorTestControls;

class EditorTestPlayTest : public EditorSceneTest {
 protected:
  game::EditorManag* M() const { return engine->scene().FindObjectOfType<game::EditorManag>(); }
  game::CharHP* Health() const { return M()->playDir->CharData; }
  eng::Vec3 Chest() const { return M()->playDir->rb2->transform()->position(); }
  void ChooseKind(int kind) {
    Click(C::kPalette);
    Click(std::string(C::kKindPrefix) + std::to_string(kind));
  }
  void PlayTest() { Click(T::kPlay); }
  void StopTest() {
    Click(T::kStop);
    Frames(60);  // the return under the cover, 0.6 s and 0.7 s later
  }
  // The save button, naming the level when it asks.
  void Save(const std::string& name) {
    Click(C::kSave);
    if (!Shown(C::kNameField)) return;
    M()->mapTextInput->SetText(name);
    M()->mapTextInput->Submit();
    Frames(1);
  }
  std::string Bytes(const std::string& name) const {
    return eng::DataFiles::Read(game::SaveSystem::kFolder, name + game::SaveSystem::kExtension).value_or("");
  }
  bool InterstitialShown() const {
    for (const std::string& c : ads->calls)
      if (c.rfind("ShowInterstitial", 0) == 0) return true;
    return false;
  }
  // Seconds of editing, in long frames (each catches up on its physics steps).
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.25f) engine->Frame(0.25f);
  }
};

TEST_F(EditorTestPlayTest, ElementsMovedInPlayReturnToTheirEditStateAndTheViewToWhereItWas) {
  Place({0, -5});  // ground
  ChooseKind(game::TileKind::kLooseBlock);
  game::Tile* loose = Place({0, 5});
  ASSERT_NE(loose, nullptr);
  ASSERT_EQ(Tiles().size(), 2u);
  ClearSelection();
  Click(C::kZoomOut);
  Click(C::kZoomOut);
  cam->transform()->SetPosition(eng::Vec3{3, 4, -10});
  const eng::Vec3 at = loose->transform()->position();

  PlayTest();
  EXPECT_TRUE(M()->test);
  EXPECT_TRUE(Shown(T::kCharacter));
  EXPECT_TRUE(Shown(T::kStop));
  EXPECT_FALSE(Shown(T::kPlay));
  EXPECT_FALSE(Shown(C::kWorkArea));
  Frames(120);
  EXPECT_LT(loose->transform()->position().y, at.y - 3) << "the loose block falls in play";
  EXPECT_EQ(loose->rb->bodyType(), eng::BodyType::Dynamic);
  // The camera follows the character and eases the view down toward 20.
  EXPECT_LT(cam->orthographicSize, 40.f);
  EXPECT_GT(cam->orthographicSize, 19.f);
  EXPECT_LT(std::abs(cam->transform()->position().x - Chest().x), 2.f);

  StopTest();
  EXPECT_FALSE(M()->test);
  EXPECT_NEAR(loose->transform()->position().x, at.x, 1e-4f);
  EXPECT_NEAR(loose->transform()->position().y, at.y, 1e-4f);
  EXPECT_EQ(loose->rb->bodyType(), eng::BodyType::Static);
  EXPECT_EQ(Tiles().size(), 2u);
  EXPECT_FALSE(Shown(T::kCharacter));
  EXPECT_FALSE(Shown(T::kStop));
  EXPECT_TRUE(Shown(T::kPlay));
  EXPECT_TRUE(Shown(C::kWorkArea));
  EXPECT_TRUE(Shown(C::kSave));
  EXPECT_FLOAT_EQ(cam->orthographicSize, 40.f);
  EXPECT_FLOAT_EQ(cam->transform()->position().x, 3.f);
  EXPECT_FLOAT_EQ(cam->transform()->position().y, 4.f);
  // It stays put: the block is in its edit state again.
  Frames(30);
  EXPECT_NEAR(loose->transform()->position().y, at.y, 1e-4f);
}

TEST_F(EditorTestPlayTest, TheCharacterStartsAtTheSpawnHeightAndRunsOnTheStick) {
  Click(C::kSpawnUp);  // 12.8289: ten above the neutral height
  Place({-12.5f, 7.5f});
  Place({-10, 7.5f});
  Place({-7.5f, 7.5f});
  Place({-5, 7.5f});
  ClearSelection();
  PlayTest();
  const float startY = Chest().y;
  const float startX = Chest().x;
  Frames(8);
  EXPECT_NEAR(Chest().y, startY, 1e-3f) << "held at the spawn point while the elements start";
  Frames(60);
  // On the floor at 10 (its top), not fallen past it.
  EXPECT_GT(Chest().y, 10.f);
  // The stick on the right half of the screen, pushed to the right.
  const eng::Vec2 from{eng::Screen::width() * 0.8f, eng::Screen::height() * 0.3f};
  In().Down(0, from);
  Frames(1);
  In().Move(0, from + eng::Vec2{80, 0});
  Frames(100);
  In().Up(0);
  Frames(1);
  EXPECT_GT(Chest().x, startX + 2) << "the stick moves the character";
  EXPECT_EQ(Tiles().size(), 5u) << "the finger placed nothing: four elements and the spawn marker";
}

TEST_F(EditorTestPlayTest, AfterTheStopTheCharacterIsWholeAndNoToolIsChosen) {
  game::GameManager::instance->HealthBar = true;  // as --editor opens it: the character takes damage
  Place({-12.5f, -5});
  const size_t placed = Tiles().size();
  PlayTest();
  Frames(20);
  game::CharHP* hp = Health();
  ASSERT_TRUE(hp->mapEditor);
  struct Hit {
    float damage, hpAfter;
  };
  // Health that would fall below 0.01 is full again: the character never dies in the editor.
  const Hit hits[] = {{0.6f, 0.4f}, {5, 1}, {30, 1}, {0.7f, 0.3f}};
  for (const Hit& h : hits) {
    hp->ApplyDamage(h.damage);
    EXPECT_NEAR(hp->Hp, h.hpAfter, 1e-5f) << h.damage;
    EXPECT_FALSE(hp->death) << h.damage;
  }
  Frames(20);
  StopTest();
  EXPECT_FLOAT_EQ(hp->Hp, 1.f);
  EXPECT_NEAR(hp->barreHp->transform()->localScale().x, 1.f, 1e-5f) << "the bar shows full health";
  EXPECT_EQ(M()->OPTION, game::EditorTool::kTestPlay);
  for (eng::Image* icon : M()->Icon) EXPECT_EQ(icon->color, eng::Color::white());
  EXPECT_EQ(M()->IconTile->color, eng::Color::white());
  // Touches do nothing until a tool is chosen: no element placed, none picked.
  Drag({5, 5}, {10, 10});
  TapWorld({-11.25f, -3.75f});
  EXPECT_EQ(Tiles().size(), placed);
  EXPECT_EQ(SelectedCount(), 0);
  // The next test starts whole again, at the spawn point.
  PlayTest();
  Frames(2);
  EXPECT_FLOAT_EQ(hp->Hp, 1.f);
  EXPECT_TRUE(Shown(T::kCharacter));
}

TEST_F(EditorTestPlayTest, SixtyTicksOfEditingOfferAnInterstitialAtTheNextStop) {
  ASSERT_TRUE(ads->FinishLoad(eng::AdKind::Interstitial, true));
  Frames(2);
  Place({0, 0});
  Seconds(585);  // 58 ticks, every 10 s from 10 s on
  PlayTest();
  StopTest();
  EXPECT_FALSE(M()->adRed);
  EXPECT_FALSE(InterstitialShown()) << "not yet due";
  Seconds(20);  // past the 60th tick
  EXPECT_TRUE(M()->adRed);
  PlayTest();
  StopTest();
  EXPECT_TRUE(InterstitialShown());
  EXPECT_EQ(M()->ad, 0) << "the count starts again";
  EXPECT_FALSE(M()->adRed);
  Frames(10);
  // The interstitial is over: the game runs again and the level is back in its edit state.
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
  EXPECT_TRUE(Shown(T::kPlay));
}

TEST_F(EditorTestPlayTest, StorageCommandsAreOutOfReachDuringPlay) {
  Place({0, -5});
  ChooseKind(game::TileKind::kLooseBlock);
  game::Tile* loose = Place({0, 5});
  ASSERT_NE(loose, nullptr);
  Save("kept");
  const std::string bytes = Bytes("kept");
  ASSERT_FALSE(bytes.empty());
  const eng::Rect saveAt = eng::RectTransform::Of(Control(C::kSave))->screenRect();

  PlayTest();
  Frames(80);
  ASSERT_LT(loose->transform()->position().y, 4.f) << "the block has moved in play";
  const char* bar[] = {C::kSave, C::kSaveAs, C::kNew, C::kLoad, C::kDelete, C::kLeave, C::kSpawnUp, C::kMore};
  for (const char* name : bar) EXPECT_FALSE(Shown(name)) << name;
  // A tap where SAVE stands reaches the stick, not the button.
  In().Tap(1, eng::Vec2{saveAt.x + saveAt.width / 2, saveAt.y + saveAt.height / 2});
  Frames(2);
  // Nor does a stray call of any storage command act (each would store or drop play positions).
  game::EditorManag* m = M();
  m->SaveMap();
  m->copyMap();
  m->CreateNewMap();
  m->quit();
  m->confirmF();
  m->LoadMap();
  m->ShowDeleteMapScreen();
  m->DeleteMap();
  m->upSpawn();
  Frames(30);
  EXPECT_EQ(Bytes("kept"), bytes);
  EXPECT_EQ(m->MapNameFile, "kept");
  EXPECT_EQ(Tiles().size(), 2u);
  EXPECT_FALSE(Shown(C::kConfirm));
  EXPECT_FALSE(Shown(C::kDeletePanel));
  EXPECT_FLOAT_EQ(m->offsetCharacter.y, 2.8289f);

  StopTest();
  // Saved after the stop: the edit positions, the same bytes.
  Save("kept");
  EXPECT_EQ(Bytes("kept"), bytes);
}

TEST_F(EditorTestPlayTest, PlayWaitsForALevelBeingLoadedOrDeleted) {
  Place({0, 0});
  Save("first");
  Click(C::kSaveAs);
  Place({5, 0});
  Save("second");
  // A level chosen from the list loads 0.1 s later: PLAY meanwhile does not start.
  Click(C::kLoad);
  M()->mapList->SetValue(0);
  Click(T::kPlay);
  EXPECT_FALSE(M()->test);
  Frames(10);
  EXPECT_EQ(M()->MapNameFile, "first");
  EXPECT_EQ(Tiles().size(), 1u);
  // A confirmed deletion runs 0.4 s later: the same.
  Click(C::kDelete);
  Click(C::kDeleteYes);
  Click(T::kPlay);
  EXPECT_FALSE(M()->test);
  Frames(30);
  EXPECT_EQ(game::SaveSystem::ListLevels(), std::vector<std::string>{"second"});
  EXPECT_EQ(M()->MapNameFile, "second");
  PlayTest();
  EXPECT_TRUE(M()->test);
}

eng::Vec2 XY(eng::Vec3 v) { return {v.x, v.y}; }

// Every kind of element, over a floor, through two tries: each comes back to its pose and its
// edit state (body, tag, layer) after each stop.
TEST_F(EditorTestPlayTest, EveryKindReturnsAfterEachOfTwoTries) {
  std::vector<game::TileData> rows;
  for (int k = 0; k < game::TileKind::kCount; ++k) {
    if (game::IsMarkerKind(k)) continue;
    const float x = 4.f * static_cast<float>(k);
    rows.push_back({k, {1.5f, 1.5f}, {x, 3}, 10});
    rows.push_back({game::TileKind::kLooseBlock, {1, 1}, {x, 1.2f}, 0});  // a partner for blocks that act on others
    rows.push_back({game::TileKind::kPlain, {4, 1}, {x, -1}, 0});
  }
  ASSERT_TRUE(eng::DataFiles::Write(game::SaveSystem::kFolder, std::string("all") + game::SaveSystem::kExtension,
                                    game::EncodeLevel(rows)));
  engine->LoadScene(game::kEditorSceneNumber);
  engine->ApplyPendingLoad();
  Frames(55);
  cam = eng::Camera::main();
  ASSERT_EQ(M()->MapNameFile, "all");
  struct Edit {
    game::Tile* tile;
    eng::Vec3 pos, scale;
    float angle;
    eng::BodyType body;
    std::string tag;
    int layer;
  };
  std::vector<Edit> before;
  for (game::Tile* t : Tiles())
    before.push_back({t, t->transform()->position(), t->transform()->localScale(), t->transform()->eulerZ(),
                      t->rb ? t->rb->bodyType() : eng::BodyType::Static, t->gameObject()->tag, t->gameObject()->layer()});
  ASSERT_EQ(before.size(), rows.size());
  for (int round = 0; round < 2; ++round) {
    PlayTest();
    Frames(150);
    int moved = 0;
    for (const Edit& e : before) moved += (XY(e.tile->transform()->position()) - XY(e.pos)).magnitude() > 0.05f ? 1 : 0;
    EXPECT_GT(moved, 5) << round;
    StopTest();
    for (const Edit& e : before) {
      SCOPED_TRACE(testing::Message() << "round " << round << " kind " << e.tile->kind());
      EXPECT_LT((XY(e.tile->transform()->position()) - XY(e.pos)).magnitude(), 1e-3f);  // z is only drawing order
      EXPECT_LT((e.tile->transform()->localScale() - e.scale).magnitude(), 1e-3f);
      EXPECT_NEAR(e.tile->transform()->eulerZ(), e.angle, 1e-3f);
      if (e.tile->rb) EXPECT_EQ(e.tile->rb->bodyType(), e.body);
      EXPECT_EQ(e.tile->gameObject()->tag, e.tag);
      EXPECT_EQ(e.tile->gameObject()->layer(), e.layer);
    }
  }
}

// Tried with nothing under it, the character falls out of every level: it is not 'killed' and
// healed again at each step (each with its log line), and the stop brings it back.
TEST_F(EditorTestPlayTest, ACharacterFallingOutOfTheLevelIsLeftToFall) {
  int fellOut = 0;
  auto previous = eng::Log::SetSink([&fellOut](eng::LogLevel, const std::string& line) {
    if (line.find("fell out") != std::string::npos) ++fellOut;
  });
  PlayTest();
  const float startY = Chest().y;
  Frames(900);
  EXPECT_LT(Chest().y, -300.f);
  EXPECT_EQ(fellOut, 0);
  EXPECT_FLOAT_EQ(Health()->Hp, 1.f);
  StopTest();
  PlayTest();
  EXPECT_NEAR(Chest().y, startY, 1e-3f);
  eng::Log::SetSink(previous);
}
