#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace eng;

namespace {

std::string Phases(const std::vector<Touch>& ts) {
  std::string s;
  for (const Touch& t : ts) {
    if (!s.empty()) s += ' ';
    s += std::to_string(t.fingerId) + ":" + "BMSEC"[static_cast<int>(t.phase)];
  }
  return s;
}

// Records what FixedUpdate and Update code sees.
struct Watcher : Component {
  std::vector<std::string> steps, frames;
  void FixedUpdate() override { steps.push_back(Phases(Input::stepTouches())); }
  void Update() override { frames.push_back(Phases(Input::touches())); }
};

struct Box : PointerTarget {
  Box(float x0, float y0, float x1, float y1, double key) : x0(x0), y0(y0), x1(x1), y1(y1), key(key) {}
  float x0, y0, x1, y1;
  double key;
  bool on = true;
  std::vector<std::string> log;
  PointerEventData last;
  bool PointerHitTest(Vec2 p) const override { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  double PointerSortKey() const override { return key; }
  bool PointerReceives() const override { return on; }
  void OnPointerDown(const PointerEventData& e) override { log.push_back("down"); last = e; }
  void OnBeginDrag(const PointerEventData& e) override { log.push_back("begin"); last = e; }
  void OnDrag(const PointerEventData& e) override { log.push_back("drag"); last = e; }
  void OnEndDrag(const PointerEventData& e) override { log.push_back("end"); last = e; }
  void OnPointerUp(const PointerEventData& e) override { log.push_back("up"); last = e; }
  void OnPointerClick(const PointerEventData& e) override { log.push_back("click"); last = e; }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Input, TouchesBetweenStepsAreLatchedForTheNextStep) {
  Engine e;
  auto* w = e.scene().CreateGameObject("w")->AddComponent<Watcher>();
  ScriptedInput in;
  // A tap during frames that run no step (5 ms each, step 20 ms).
  in.Tap(3, {10, 10});
  e.Frame(0.005f);
  e.Frame(0.005f);
  EXPECT_TRUE(w->steps.empty());
  EXPECT_EQ(w->frames, (Log{"3:B", "3:E"}));
  // The next step still sees the began, the one after the end.
  e.Frame(0.010f);
  e.Frame(0.020f);
  e.Frame(0.020f);
  EXPECT_EQ(w->steps, (Log{"3:B", "3:E", ""}));
  // Two steps in one frame: the first sees the began, the second a stationary finger.
  w->steps.clear();
  in.Down(1, {5, 5});
  e.Frame(0.040f);
  EXPECT_EQ(w->steps, (Log{"1:B", "1:S"}));
  // Moves between steps are summed into one Moved with the whole delta.
  w->steps.clear();
  in.Move(1, {8, 5});
  in.Move(1, {9, 7});
  e.Frame(0.020f);
  EXPECT_EQ(w->steps, (Log{"1:M"}));
  EXPECT_EQ(Input::stepTouches()[0].deltaPosition, (Vec2{4, 2}));
  // The mouse is one more finger, with its buttons.
  in.MouseDown({50, 60});
  e.Frame(0.020f);
  EXPECT_EQ(Phases(Input::touches()), "1:S 100:B");
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{50, 60}));
  in.MouseUp({52, 60});
  e.Frame(0.020f);
  EXPECT_EQ(Phases(Input::touches()), "1:S 100:E");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // A finger that goes down again before its up came: the old one is cancelled first.
  in.Down(1, {20, 20});
  e.Frame(0.020f);
  EXPECT_EQ(Phases(Input::touches()), "1:C");
  e.Frame(0.020f);
  EXPECT_EQ(Phases(Input::touches()), "1:B");
  // Out-of-range GetTouch gives a default touch, not a crash.
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
  // Paused (no steps), many taps of one finger keep only the last unseen one for the steps.
  in.Up(1);
  e.Frame(0.020f);
  e.Frame(0.020f);
  e.time().timeScale = 0;
  w->steps.clear();
  for (int i = 0; i < 50; ++i) {
    in.Tap(7, {float(i), 0});
    e.Frame(0.020f);
  }
  EXPECT_TRUE(w->steps.empty());
  e.time().timeScale = 1;
  e.Frame(0.020f);
  e.Frame(0.020f);
  e.Frame(0.020f);
  EXPECT_EQ(w->steps, (Log{"7:B", "7:E", ""}));
  EXPECT_EQ(Input::stepTouches().size(), 0u);
}

TEST(Input, FocusLossCancelsFingersButtonsAndKeys) {
  Engine e;
  ScriptedInput in;
  Box box(0, 0, 100, 100, 0);
  in.Down(0, {10, 10});
  in.MouseDown({20, 20});
  in.Key("Space", true);
  e.StepOnce();
  EXPECT_TRUE(Input::GetKey("space"));
  EXPECT_EQ(box.log, (Log{"down", "down"}));
  in.LoseFocus();
  e.StepOnce();
  EXPECT_EQ(Phases(Input::touches()), "0:C 100:C");
  EXPECT_EQ(Phases(Input::stepTouches()), "0:C 100:C");
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKey("space"));
  EXPECT_TRUE(Input::GetKeyUp("space"));
  // Each lost finger ends with a pointer-up and no click.
  EXPECT_EQ(box.log, (Log{"down", "down", "up", "up"}));
  e.StepOnce();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, EventSystemDeliversToTheTopmostTarget) {
  Engine e;
  ScriptedInput in;
  Box under(0, 0, 200, 200, 1);
  Box over(50, 50, 150, 150, 2);
  // Down in the overlap: only the top one hears; a small move is no drag yet.
  in.Down(0, {100, 100});
  e.StepOnce();
  in.Move(0, {104, 100});
  e.StepOnce();
  EXPECT_EQ(over.log, (Log{"down"}));
  EXPECT_TRUE(under.log.empty());
  // Past the threshold: begin drag and drag, delta since the last delivered event.
  in.Move(0, {115, 100});
  e.StepOnce();
  EXPECT_EQ(over.log, (Log{"down", "begin", "drag"}));
  EXPECT_EQ(over.last.delta, (Vec2{15, 0}));
  EXPECT_EQ(over.last.pressPosition, (Vec2{100, 100}));
  // Dragging off the target still goes to it; lifting there gives no click.
  in.Move(0, {180, 100});
  e.StepOnce();
  in.Up(0, {180, 100});
  e.StepOnce();
  EXPECT_EQ(over.log, (Log{"down", "begin", "drag", "drag", "up", "end"}));
  EXPECT_TRUE(under.log.empty());
  EXPECT_FALSE(EventSystem::Get().IsPointerOverTarget(0));
  // A tap on the top one clicks it (up, then click).
  over.log.clear();
  in.Tap(1, {60, 60});
  e.StepOnce();
  EXPECT_TRUE(EventSystem::Get().IsPointerOverTarget(1));
  e.StepOnce();
  EXPECT_EQ(over.log, (Log{"down", "up", "click"}));
  // A hidden target neither receives nor blocks.
  over.on = false;
  in.Tap(2, {60, 60});
  e.StepOnce();
  e.StepOnce();
  EXPECT_EQ(under.log, (Log{"down", "up", "click"}));
  // Two fingers at once go to their own targets.
  over.on = true;
  over.log.clear();
  under.log.clear();
  in.Down(4, {60, 60});
  in.Down(5, {10, 10});
  e.StepOnce();
  EXPECT_EQ(over.log, (Log{"down"}));
  EXPECT_EQ(under.log, (Log{"down"}));
  // A target that goes away while pressed gets nothing more, and nothing breaks.
  {
    Box gone(0, 0, 1000, 1000, 9);
    in.Down(6, {500, 500});
    e.StepOnce();
    EXPECT_EQ(gone.log, (Log{"down"}));
  }
  in.Up(6, {500, 500});
  in.Up(4);
  in.Up(5);
  e.StepOnce();
  EXPECT_EQ(over.log, (Log{"down", "up", "click"}));
}

namespace {
struct Counter : EngineSystem {
  int order() const override { return 10; }
  int postSteps = 0, lateFrames = 0;
  std::unique_ptr<Box> made;
  void PostStep(float) override {
    ++postSteps;
    // A pointer target made inside a hook brings the EventSystem (which runs early) to life.
    if (!made) made = std::make_unique<Box>(0, 0, 1, 1, 0);
  }
  void LateFrame() override { ++lateFrames; }
};
}  // namespace

TEST(Input, SystemsCreatedInsideAHookRunNoHookTwice) {
  Engine e;
  Counter& c = e.GetSystem<Counter>();
  ASSERT_EQ(e.FindSystem<EventSystem>(), nullptr);
  e.StepOnce();
  EXPECT_NE(e.FindSystem<EventSystem>(), nullptr);
  EXPECT_EQ(c.postSteps, 1);
  EXPECT_EQ(c.lateFrames, 1);
  c.made.reset();
}
