// The on-screen sticks and the person control that copies them into the fighter.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "match/health/CharHP.h"
#include "match/controls/DualJoystickTouchContoller.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/controls/TouchStick.h"
#include "engine/platform/Platform.h"
#include "match/common/RefereeLink.h"
#include "match/controls/humCont.h"
#include "match/controls/StickLayerPrefab.h"
#include "support/FighterFixture.h"

using namespace game;

namespace {

// Stands in for the referee's living fighters, which the person control counts its persons in.
struct ScopedTargets {
  decltype(RefereeLink::targets) saved = RefereeLink::targets;
  static std::vector<PlayerDirection*>& List() {
    static std::vector<PlayerDirection*> r;
    return r;
  }
  ScopedTargets() {
    List().clear();
    RefereeLink::targets = []() -> const std::vector<PlayerDirection*>* { return &List(); };
  }
  ~ScopedTargets() { RefereeLink::targets = saved; }
};

struct StickWorld {
  ScopedTargets referee;
  Engine engine;
  GameManager* manager = nullptr;
  LeftJoystick* left = nullptr;
  RightJoystick* right = nullptr;
  std::vector<PlayerDirection*> fighters;
  std::vector<humCont*> persons;
  // `types`: the place types of the fighters (0 person, 1 bot); `registered`: how many of them
  // the referee knows when the sticks are chosen (all by default).
  StickWorld(std::vector<int> types, int mode, bool leftUser, size_t registered = 99) {
    EventSystem::Get();
    Scene& s = engine.scene();
    s.BeginBuild();
    manager = s.CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    s.EndBuild();
    manager->Mode = mode;
    manager->LeftUser = leftUser;
    GameObject* layer = Instantiate(kStickLayerPrefab);
    left = layer->GetComponentInChildren<LeftJoystick>(true);
    right = layer->GetComponentInChildren<RightJoystick>(true);
    left->joystickStaysInFixedPosition = right->joystickStaysInFixedPosition = true;
    s.BeginBuild();
    for (size_t i = 0; i < types.size(); ++i) {
      GameObject* f = s.CreateGameObject("Fighter" + std::to_string(i));
      auto* pd = f->AddComponent<PlayerDirection>();
      pd->Type = types[i];
      auto* h = f->AddComponent<humCont>();
      h->playDir = pd;
      h->PlayerOneOrTwo = i == 1;
      h->SetEnabled(types[i] == 0);
      fighters.push_back(pd);
      persons.push_back(h);
      if (i < registered) ScopedTargets::List().push_back(pd);
    }
    s.EndBuild();
    Step(3);  // past the choice of sticks
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.StepOnce();
  }
  static Vec2 Centre(const TouchStick* st) { return st->corner() + Vec2{-st->size().x / 2, st->size().y / 2}; }
};

}  // namespace

TEST(FighterSticks, FingerPositionToFighterStick) {
  StickWorld w({0, 1}, 1, false);
  PlayerDirection* pd = w.fighters[0];
  ASSERT_EQ(w.persons[0]->JoystickInput, w.right->gameObject());  // one person: the right stick
  EXPECT_TRUE(w.right->gameObject()->activeSelf());
  ScriptedInput in;
  const Vec2 c = StickWorld::Centre(w.right);
  const float eighth = w.right->size().x / 8;

  // At the centre: held, but no input and no direction.
  in.Down(1, c);
  w.Step();
  EXPECT_TRUE(w.right->IsTouching);
  EXPECT_TRUE(pd->JoystickTouch);
  EXPECT_EQ(pd->direction, Vec2{});

  // An eighth of the background to the right: full input.
  in.Move(1, c + Vec2{eighth + 12, 0});  // past the drag threshold
  w.Step();
  in.Move(1, c + Vec2{eighth, 0});
  w.Step();
  EXPECT_NEAR(w.right->GetInputDirection().x, 0.25f, 1e-4f);
  EXPECT_NEAR(pd->directionJoy.x, 1.f, 1e-3f);
  EXPECT_NEAR(pd->direction.x, 1.f, 1e-5f);

  // Closer in: the same direction, a shorter raw stick.
  in.Move(1, c + Vec2{eighth / 4, 0});
  w.Step();
  EXPECT_NEAR(pd->direction.x, 1.f, 1e-5f);
  EXPECT_NEAR(pd->directionJoy.x, 0.25f, 1e-3f);
  EXPECT_EQ(pd->dirPower, pd->direction);

  // Lifted: input gone, the raw input kept, the aim kept.
  in.Up(1);
  w.Step();
  EXPECT_FALSE(w.right->IsTouching);
  EXPECT_EQ(w.right->GetInputDirection(), Vec3{});
  EXPECT_GT(w.right->rawInput.x, 0.f);
  EXPECT_EQ(pd->direction, Vec2{});
  EXPECT_EQ(pd->dirPower, (Vec2{1, 0}));

  // A deviation steers with the stick released.
  pd->Devx = -0.3f;
  w.Step();
  EXPECT_EQ(pd->direction, (Vec2{-1, 0}));
}

TEST(FighterSticks, StickChoiceByPersonsAndHand) {
  struct Case {
    std::vector<int> types;
    int mode;
    bool leftUser;
    bool place0Left, place1Left;  // place 1 only with two persons
  } cases[] = {
      {{0, 1}, 1, false, false, false},  // one person: the right stick
      {{0, 1}, 1, true, true, false},    // one left-handed person: the left stick
      {{0, 0}, 1, false, true, false},   // two persons: place 0 left, place 1 right
      {{0, 0}, 1, true, true, false},
      {{0, 1}, -1, true, false, false},  // editor: the right stick is chosen...
  };
  for (const Case& c : cases) {
    StickWorld w(c.types, c.mode, c.leftUser);
    TouchStick* want0 = c.place0Left ? static_cast<TouchStick*>(w.left) : static_cast<TouchStick*>(w.right);
    EXPECT_EQ(w.persons[0]->JoystickInput, want0->gameObject()) << c.mode << c.leftUser << c.types[1];
    if (c.types[1] == 0) {
      TouchStick* want1 = c.place1Left ? static_cast<TouchStick*>(w.left) : static_cast<TouchStick*>(w.right);
      EXPECT_EQ(w.persons[1]->JoystickInput, want1->gameObject());
    }
  }
  // Persons are counted among the referee's fighters, not the scene's: a second person fighter
  // the referee does not hold leaves the first a single person, on the right stick.
  {
    StickWorld w({0, 0}, 1, false, /*registered=*/1);
    EXPECT_EQ(w.persons[0]->numHumanJoueur, 1);
    EXPECT_EQ(w.persons[0]->JoystickInput, w.right->gameObject());
  }
  // The chosen stick takes the colours of the place's team.
  {
    StickWorld w({0, 1}, 1, false);
    w.manager->TeamPl[0] = 2;
    w.persons[0]->Init();
    EXPECT_EQ(w.right->bgImage->color, DefaultStickColors()[4]);
    EXPECT_EQ(w.right->joystickKnobImage->color, DefaultStickColors()[5]);
  }
  // ...while the stick read follows the left-hand setting, and it is not shown.
  StickWorld w({0, 1}, -1, true);
  EXPECT_FALSE(w.right->gameObject()->activeSelf());
  w.left->gameObject()->SetActive(true);
  ScriptedInput in;
  in.Down(1, StickWorld::Centre(w.left) + Vec2{-w.left->size().x / 8, 0});
  w.Step();
  EXPECT_NEAR(w.fighters[0]->direction.x, -1.f, 1e-5f);
}

TEST(FighterSticks, APersonWalksTheFighterWithTheMouse) {
  testsupport::FighterWorld w;
  EventSystem::Get();
  PlayerDirection* pd = w.fighter();
  pd->Type = 0;
  ScopedTargets referee;
  ScopedTargets::List().push_back(pd);
  auto* person = pd->GetComponent<humCont>();
  Instantiate(kStickLayerPrefab);
  person->SetEnabled(true);
  w.Step(5);
  RightJoystick* stick = person->rightJoystick;
  ASSERT_NE(stick, nullptr);
  ASSERT_EQ(person->JoystickInput, stick->gameObject());
  const float x0 = testsupport::FighterWorld::X(pd);
  // The mouse comes down on the right half: the stick comes under it; then it drags right.
  ScriptedInput in;
  const Vec2 at{1000, 200};
  in.MouseDown(at);
  w.Step();
  for (int i = 1; i <= 5; ++i) {
    in.MouseMove(at + Vec2{12.f * static_cast<float>(i), 0});
    w.Step();
  }
  w.Step(100);
  EXPECT_GT(testsupport::FighterWorld::X(pd) - x0, 3.f);
  EXPECT_NEAR(pd->direction.x, 1.f, 1e-4f);
  in.MouseUp(at + Vec2{60, 0});
  w.Step();
  EXPECT_EQ(pd->direction, Vec2{});
  EXPECT_FALSE(pd->JoystickTouch);

  // Dead while steering: the stick is hidden and the fighter no longer steered, the aim kept.
  in.MouseDown(at + Vec2{0, 1});
  w.Step();
  for (int i = 1; i <= 3; ++i) {
    in.MouseMove(at + Vec2{0, 1 + 20.f * static_cast<float>(i)});
    w.Step();
  }
  EXPECT_NEAR(pd->direction.y, 1.f, 1e-4f);
  pd->CharData->ApplyDamage(20);
  w.Step();
  EXPECT_FALSE(stick->gameObject()->activeSelf());
  EXPECT_EQ(pd->direction, Vec2{});
  EXPECT_NEAR(pd->dirPower.y, 1.f, 1e-4f);
}

TEST(FighterSticks, FloatingSticksComeUnderTheFingerOnTheirHalf) {
  StickWorld w({0, 0}, 1, false);
  auto* shower = FindObjectOfType<DualJoystickTouchContoller>();
  ASSERT_NE(shower, nullptr);
  shower->leftJoystickAlwaysVisible = shower->rightJoystickAlwaysVisible = false;
  w.left->joystickStaysInFixedPosition = w.right->joystickStaysInFixedPosition = false;
  const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
  const Vec2 size = w.right->size();
  ScriptedInput in;
  struct Case {
    Vec2 touch;
    bool right;
    Vec2 corner;  // where the background's bottom-right corner ends up
  } cases[] = {
      {{1000, 300}, true, {1000 + size.x / 2, 300 - size.y / 2}},  // free: centred on the finger
      {{660, 10}, true, {W / 2 + size.x, 0}},                      // kept on its half and on screen
      {{1270, H - 5}, true, {W, H - size.y}},
      {{300, 300}, false, {300 + size.x / 2, 300 - size.y / 2}},
      {{630, 300}, false, {W / 2, 300 - size.y / 2}},
  };
  int finger = 1;
  for (const Case& c : cases) {
    TouchStick* st = c.right ? static_cast<TouchStick*>(w.right) : static_cast<TouchStick*>(w.left);
    in.Down(finger, c.touch);
    w.Step();
    EXPECT_NEAR(st->corner().x, c.corner.x, 0.01f) << c.touch.x;
    EXPECT_NEAR(st->corner().y, c.corner.y, 0.01f) << c.touch.y;
    EXPECT_TRUE(st->bgImage->shown);
    in.Up(finger);
    w.Step();
    EXPECT_FALSE(st->bgImage->shown);  // hidden again without a finger
    ++finger;
  }
}

// A press on a stick is read exactly as a drag from where the stick stands, also for a stick
// that follows the finger: pressing off its centre gives input at once and leaves it in place.
TEST(FighterSticks, PressIsReadAsADragFromWhereTheStickStands) {
  StickWorld w({0, 1}, 1, false);
  TouchStick* stick = w.right;
  stick->joystickStaysInFixedPosition = false;
  const Vec2 corner = stick->corner();
  const Vec2 c = StickWorld::Centre(stick);
  PointerEventData e;
  e.position = c + Vec2{stick->size().x / 8, 0};
  stick->OnPointerDown(e);
  EXPECT_TRUE(stick->IsTouching);
  EXPECT_NEAR(stick->GetInputDirection().x, 0.25f, 1e-4f);
  EXPECT_EQ(stick->corner(), corner);
}

// A window resized during a match: both sticks are placed and sized again for the new screen,
// and back again, as when the scene started at that size.
TEST(FighterSticks, SticksFollowTheScreenSize) {
  eng::Platform::SetScreenSize(1280, 720);
  StickWorld w({0, 1}, 1, false);
  const Vec2 right720 = w.right->corner(), size720 = w.right->size(), left720 = w.left->corner();
  eng::Platform::SetScreenSize(800, 450);
  w.Step();
  EXPECT_NEAR(w.right->size().y, size720.y * 450.f / 720.f, 1e-3f);
  EXPECT_NEAR(w.right->corner().x, 800.f - (1280.f - right720.x) * 450.f / 720.f, 1e-3f);
  EXPECT_LE(w.right->corner().x, 800.f);
  EXPECT_NEAR(w.left->corner().x, left720.x * 450.f / 720.f, 1e-3f);
  eng::Platform::SetScreenSize(1280, 720);
  w.Step();
  EXPECT_EQ(w.right->corner(), right720);
  EXPECT_EQ(w.left->corner(), left720);
}
