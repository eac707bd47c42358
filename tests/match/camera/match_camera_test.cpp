/*
 * Checks which view the match camera picks, where it settles and how far it zooms, and how it
 * hands over to the winner camera. The fixture builds an engine with a game state, a referee
 * holding the target list, and one camera object carrying both camera behaviours. Tests place
 * still bodies, step the engine and read back view, position and size. Both behaviours drive the
 * same Camera, and endGamer swaps which one is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/camera/WinCam.h"
#include "match/camera/cameraDualJoystick.h"

using namespace game;

namespace {

// The camera, the referee and fighter records whose bodies sit where a test puts them.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::DataFolder::SetMemoryOnly();
    eng::Prefs::ResetForTests();
    engine = std::make_unique<eng::Engine>();
    auto& s = engine->scene();
    gm = s.CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    gm->Mode = 1;
    ref = s.CreateGameObject("StickmanManag")->AddComponent<StickmanManag>();
    GameObject* camGo = s.CreateGameObject("Main Camera");
    cam = camGo->AddComponent<eng::Camera>();
    dual = camGo->AddComponent<cameraDualJoystick>();
    dual->cam = cam;
    // The address of the referee's own list, not a copy, so the camera sees later additions and
    // removals.
    dual->sMan = &ref->targets;
    ref->cam = dual;
    win = camGo->AddComponent<WinCam>();
    win->cam = cam;
    win->SetEnabled(false);
    dual->endGameBehavior = win;
  }
  void TearDown() override { engine.reset(); }

  // A fighter record of `type` whose three bodies are at `pos` (kinematic, no gravity).
  PlayerDirection* AddFighter(int type, Vec2 pos, int team) {
    auto& s = engine->scene();
    GameObject* root = s.CreateGameObject("Fighter");
    auto* pd = root->AddComponent<PlayerDirection>();
    pd->SetEnabled(false);  // a record only: no body to steer
    pd->Type = type;
    pd->Team = team;
    GameObject* body = s.CreateGameObject("Body", root->transform());
    body->transform()->SetPosition(Vec3{pos.x, pos.y, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    // All four fields share one body, so whichever of them is read, the fighter stands exactly at
    // pos.
    pd->AvanceCorps = pd->corpsR = pd->rb = pd->rb2 = rb;
    ref->AddTarget(pd);
    return pd;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }
  Vec2 CamPos() const { return Vec2(cam->transform()->position()); }

  // Owns the scene, so the raw pointers below go stale in TearDown until the next SetUp fills them
  // again.
  std::unique_ptr<eng::Engine> engine;
  GameManager* gm = nullptr;
  StickmanManag* ref = nullptr;
  eng::Camera* cam = nullptr;
  cameraDualJoystick* dual = nullptr;
  WinCam* win = nullptr;
};

}  // namespace

TEST_F(CameraTest, PersonAgainstOneOtherStaysNearThePerson) {
  AddFighter(1, {24, 0}, 1);
  AddFighter(0, {0, 0}, 0);
  Frames(600);
  EXPECT_EQ(dual->OptionViewCam, cameraDualJoystick::kPersonVsOne);
  // Index 1 is the second fighter added, so the person is found by type and not by being first in
  // the list.
  EXPECT_EQ(dual->Joueur.get(), ref->targets[1]);
  // Five sixths of the way to the person; zoom out 0.2 per unit beyond 16.9.
  EXPECT_NEAR(CamPos().x, 4.f, 0.05f);
  // A distance of 24 is 7.1 past 16.9, which adds 1.42 and gives 13.11.
  EXPECT_NEAR(cam->orthographicSize, 11.69f + (24.f - 16.9f) * 0.2f, 1e-3f);
}

TEST_F(CameraTest, ViewsByCountOfFightersAndPersons) {
  struct Case {
    std::vector<int> types;
    int view;
  };
  const Case cases[] = {
      {{1, 2}, cameraDualJoystick::kPair},             // two bots
      {{0, 0}, cameraDualJoystick::kPair},             // two persons
      {{0, 1, 1}, cameraDualJoystick::kGroup},         // one person among three
      {{1, 2, 3, 1}, cameraDualJoystick::kGroup},      // four bots
      {{0, 0, 0}, cameraDualJoystick::kGroup},         // three persons
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types.size() * 10 + static_cast<size_t>(c.types[0]));
    // Each row needs a match of its own. Without this reset, the assignment in SetUp would
    // construct the new engine while the old one still exists.
    TearDown();
    SetUp();
    float x = -10;
    int team = 0;
    // x grows before it is used, so fighters stand at -2, 6, 14 and 22, each on its own team.
    for (int t : c.types) AddFighter(t, {x += 8, 0}, team++);
    Frames(5);
    EXPECT_EQ(dual->OptionViewCam, c.view);
  }
}

TEST_F(CameraTest, TwoFightersLeftOfManyPersonsAreFramed) {
  // Four persons; after two deaths the camera frames the two that are left.
  PlayerDirection* a = AddFighter(0, {-6, 0}, 0);
  PlayerDirection* b = AddFighter(0, {-2, 0}, 1);
  AddFighter(0, {2, 0}, 2);
  AddFighter(0, {6, 0}, 3);
  Frames(5);
  EXPECT_EQ(dual->OptionViewCam, cameraDualJoystick::kGroup);
  ref->RemoveTarget(a);
  ref->RemoveTarget(b);
  // No frame runs between the removals and this check, so RemoveTarget itself has to bring the
  // view up to date.
  EXPECT_EQ(dual->OptionViewCam, cameraDualJoystick::kPair);
  Frames(600);
  EXPECT_NEAR(CamPos().x, 4.f, 0.05f);
  // The two left stand at 2 and 6: middle 4, distance 4. The size may drop below 11.69, here by
  // 3.225 to 8.465.
  EXPECT_NEAR(cam->orthographicSize, 11.69f + 0.25f * (4.f - 16.9f), 1e-3f);
}

TEST_F(CameraTest, GroupViewSwitchesToPersonViewAfterADeath) {
  AddFighter(0, {0, 0}, 0);
  PlayerDirection* b = AddFighter(1, {8, 0}, 1);
  AddFighter(2, {-8, 0}, 2);
  Frames(5);
  EXPECT_EQ(dual->OptionViewCam, cameraDualJoystick::kGroup);
  ref->RemoveTarget(b);
  EXPECT_EQ(dual->OptionViewCam, cameraDualJoystick::kPersonVsOne);
}

TEST_F(CameraTest, SurvivalFollowsTheFirstFighterAtFixedSize) {
  gm->Mode = 5;
  AddFighter(0, {10, 3}, 0);
  // This second fighter, 20 units away, must change neither position nor size; framing both would
  // put the camera at x = 0.
  AddFighter(0, {-10, 3}, 0);
  Frames(600);
  EXPECT_EQ(dual->OptionViewCam, cameraDualJoystick::kSingle);
  EXPECT_NEAR(CamPos().x, 10.f, 0.05f);
  EXPECT_NEAR(CamPos().y, 3.f, 0.05f);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 11.69f);
}

TEST_F(CameraTest, WinnerCameraSlowsThenFollowsAndZoomsInToAboutEleven) {
  PlayerDirection* w = AddFighter(0, {30, 0}, 0);
  AddFighter(1, {-30, 0}, 1);
  Frames(5);
  cam->orthographicSize = 25;
  dual->endGamer(w->AvanceCorps->transform());
  dual->endGamer(w->AvanceCorps->transform());  // only once
  EXPECT_FALSE(dual->enabled());
  EXPECT_TRUE(win->enabled());
  engine->StepOnce();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.01f);
  // Keeps the lowest size of the whole run, so an overshoot that later recovers would still be
  // caught.
  float smallest = 100;
  for (int i = 0; i < 400; ++i) {
    engine->StepOnce();
    smallest = std::min(smallest, cam->orthographicSize);
  }
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.f);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  // The zoom stops once at or below 11, but the first slow-motion step takes (size / 200 + 2)
  // off any size above 11, so it may end that far under, and never further.
  EXPECT_LT(smallest, 11.f);
  EXPECT_GE(smallest, 11.f - (11.f / 200.f + 2.f));
  EXPECT_FLOAT_EQ(win->speed, 7.f);
  EXPECT_NEAR(CamPos().x, 30.f, 0.5f);
}
