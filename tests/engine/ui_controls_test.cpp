#include <string>
#include <vector>

#include "ui_fixture.h"

using namespace eng;
using uitest::UiFixture;

using UiButton = UiFixture;
using UiSlider = UiFixture;
using UiDropdown = UiFixture;
using UiToggle = UiFixture;
using UiScroll = UiFixture;
using UiInputField = UiFixture;

TEST_F(UiButton, ClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
  Button* b = Ui::CreateButton(scene(), "B", root, {200, 100}, {0, 0}, "Go");
  std::vector<std::string> log;
  b->onClick.AddListener([&] { log.push_back("click"); });
  b->onPointerDown.AddListener([&] { log.push_back("down"); });
  b->onPointerUp.AddListener([&] { log.push_back("up"); });
  ScriptedInput in;

  // A tap on it: down, up, click.
  Tap(At(10, 10));
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
  log.clear();
  // Pressed on it, released away from it: no click (the release is still heard).
  in.Down(1, At(0, 0));
  Frame();
  in.Move(1, At(400, 0));
  Frame();
  in.Up(1, At(400, 0));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  log.clear();
  // Pressed elsewhere and released on it: nothing.
  in.Down(1, At(400, 200));
  Frame();
  in.Move(1, At(0, 0));
  Frame();
  in.Up(1, At(0, 0));
  Frame();
  EXPECT_TRUE(log.empty());
  // Not interactable: nothing at all.
  b->SetInteractable(false);
  Tap(At(0, 0));
  EXPECT_TRUE(log.empty());
  b->SetInteractable(true);
  // A cancelled touch lifts without a click.
  in.Down(2, At(0, 0));
  Frame();
  in.Cancel(2);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  log.clear();
  // Hidden: the tap passes through.
  b->gameObject()->SetActive(false);
  Tap(At(0, 0));
  EXPECT_TRUE(log.empty());
  // The mouse is a finger too.
  b->gameObject()->SetActive(true);
  in.MouseDown(At(0, 0));
  Frame();
  in.MouseUp(At(0, 0));
  Frame();
  EXPECT_EQ(log.back(), "click");
}

TEST_F(UiButton, TopmostControlTakesTheTapAndListenersDieWithTheirOwner) {
  Button* under = Ui::CreateButton(scene(), "Under", root, {300, 300}, {0, 0}, "");
  Button* over = Ui::CreateButton(scene(), "Over", root, {100, 100}, {0, 0}, "");
  int u = 0, o = 0, owned = 0;
  under->onClick.AddListener([&] { ++u; });
  over->onClick.AddListener([&] { ++o; });
  // Later siblings draw on top and are hit first.
  Tap(At(0, 0));
  EXPECT_EQ(o, 1);
  EXPECT_EQ(u, 0);
  Tap(At(120, 0));
  EXPECT_EQ(u, 1);
  // A listener tied to a destroyed component is skipped, not called on freed state.
  auto* holder = scene().CreateGameObject("holder")->AddComponent<Button>();
  over->onClick.AddListener(holder, [&] { ++owned; });
  Tap(At(0, 0));
  EXPECT_EQ(owned, 1);
  Destroy(holder->gameObject());
  Frame();
  Tap(At(0, 0));
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(o, 3);
  // A popup scaled to nothing is not hit: the tap reaches what is under it.
  over->transform()->SetLocalScale({0, 0, 1});
  Tap(At(0, 0));
  EXPECT_EQ(u, 2);
}

TEST_F(UiSlider, NotifiesOnChangeOnlyAndFollowsTheFinger) {
  Slider* s = Ui::CreateSlider(scene(), "S", root, {400, 40}, {0, 0});
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // From code: a change notifies, the same value does not, out of range clamps.
  s->SetValue(0.5f);
  s->SetValue(0.5f);
  s->SetValue(3.f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.f}));
  // Without notify: silent, but the value and the fill move.
  s->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  EXPECT_NEAR(s->fillRect->screenRect().width, 100.f, 0.5f);
  // A press at three quarters of the track sets 0.75; a drag to the left end sets 0.
  heard.clear();
  Tap(At(100, 0));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0], 0.75f, 1e-3f);
  Drag(At(100, 0), At(-300, 0), 4);
  EXPECT_FLOAT_EQ(s->value(), 0.f);
  // Whole numbers round.
  s->maxValue = 10;
  s->wholeNumbers = true;
  s->SetValue(3.4f);
  EXPECT_FLOAT_EQ(s->value(), 3.f);

  // The scroll bar used as a slider follows the same rules and snaps to its steps.
  Scrollbar* bar = Ui::CreateScrollbar(scene(), "Bar", root, {400, 40}, {0, 200});
  int n = 0;
  bar->onValueChanged.AddListener([&](float) { ++n; });
  bar->SetValue(0.3f);
  bar->SetValue(0.3f);
  bar->SetValueWithoutNotify(0.6f);
  EXPECT_EQ(n, 1);
  bar->numberOfSteps = 5;
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(UiSlider, ScrollbarHandleFollowsTheFingerAndDirectionsReverse) {
  Scrollbar* bar = Ui::CreateScrollbar(scene(), "Bar", root, {400, 40}, {0, 200});
  Frame();
  // A press at three quarters of the track puts the handle's centre there: (0.75 - 0.1) / 0.8.
  Tap(At(100, 200));
  EXPECT_NEAR(bar->value(), 0.8125f, 1e-3f);
  // Right to left: the same press reads a quarter, and the fill grows from the right end.
  Slider* s = Ui::CreateSlider(scene(), "S", root, {400, 40}, {0, 0});
  s->direction = Slider::Direction::RightToLeft;
  Frame();
  Tap(At(100, 0));
  EXPECT_NEAR(s->value(), 0.25f, 1e-3f);
  Rect fill = s->fillRect->screenRect(), track = s->rectTransform()->screenRect();
  EXPECT_NEAR(fill.xMax(), track.xMax(), 0.5f);
  EXPECT_NEAR(fill.width, 100.f, 0.5f);
}

TEST_F(UiDropdown, ValueRulesAndThePopupList) {
  Dropdown* d = Ui::CreateDropdown(scene(), "D", root, {300, 50}, {0, 200});
  std::vector<int> heard;
  d->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  d->AddOptions(std::vector<std::string>{"a", "b", "c"});
  EXPECT_EQ(d->captionText->text, "a");
  // From code: notifies only on change; clamps to the options; silent form.
  d->SetValue(0);
  d->SetValue(2);
  d->SetValue(2);
  d->SetValue(9);
  d->SetValueWithoutNotify(1);
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(d->value(), 1);
  EXPECT_EQ(d->captionText->text, "b");
  // Replacing the options: cleared to value 0 silently, caption follows.
  d->ClearOptions();
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(d->captionText->text, "");
  d->SetValue(1);  // no options: nothing to choose
  EXPECT_EQ(d->value(), 0);
  d->AddOptions(std::vector<std::string>{"x", "y", "z"});
  EXPECT_EQ(heard.size(), 1u);

  // A tap opens the list as a fourth child; a tap on an entry chooses it and closes it.
  EXPECT_EQ(d->transform()->childCount(), 3);
  Tap(At(0, 200));
  ASSERT_TRUE(d->IsExpanded());
  EXPECT_EQ(d->transform()->childCount(), 4);
  EXPECT_EQ(d->transform()->GetChild(3)->gameObject()->name, Dropdown::kListName);
  Tap(At(0, 200 - 25 - 50 - 25));  // the second entry, just under the caption
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(d->transform()->childCount(), 3);
  EXPECT_EQ(d->value(), 1);
  EXPECT_EQ(heard.back(), 1);
  // A tap elsewhere closes it without a choice; Show/Hide from code work too.
  Tap(At(0, 200));
  ASSERT_TRUE(d->IsExpanded());
  Tap(At(500, -300));
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(heard.size(), 2u);
  d->Show();
  EXPECT_NE(Find(Dropdown::kListName), nullptr);
  d->Hide();
  EXPECT_EQ(Find(Dropdown::kListName), nullptr);
  // Choosing the entry already chosen is no change.
  Tap(At(0, 200));
  Tap(At(0, 200 - 25 - 50 - 25));
  EXPECT_EQ(heard.size(), 2u);
  // The game may destroy the open list by name: the tap catcher goes with it, taps get through.
  Button* other = Ui::CreateButton(scene(), "Other", root, {100, 100}, {-400, -200}, "");
  int clicks = 0;
  other->onClick.AddListener([&] { ++clicks; });
  d->Show();
  Destroy(Find(Dropdown::kListName));
  EXPECT_FALSE(d->IsExpanded());
  Frame();
  Tap(At(-400, -200));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiToggle, ClickFlipsAndNotifies) {
  Toggle* t = Ui::CreateToggle(scene(), "T", root, {200, 40}, {0, 0}, "On");
  std::vector<bool> heard;
  t->onValueChanged.AddListener([&](bool v) { heard.push_back(v); });
  Frame();
  EXPECT_TRUE(t->graphic->enabled());
  Tap(At(-80, 0));  // on the box (the label is not a target)
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(t->graphic->enabled());
  t->SetIsOn(false);  // no change
  t->SetIsOnWithoutNotify(true);
  t->SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(UiScroll, NormalisedPositionAndListenerOnCodeChanges) {
  ScrollRect* sr = Ui::CreateScrollView(scene(), "List", root, {300, 300}, {0, 0}, 1000);
  std::vector<float> heard;
  sr->onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p.y); });
  Frame();
  // Content anchored at the top: 1 is the top, 0 the bottom.
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.f, 1e-4f);
  sr->SetVerticalNormalizedPosition(0);
  Rect view = sr->viewport->screenRect(), content = sr->content->screenRect();
  EXPECT_NEAR(content.y, view.y, 0.01f);
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.f, 1e-4f);
  // The listener hears code changes once, at the end of the frame; no change, no call.
  EXPECT_TRUE(heard.empty());
  Frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0], 0.f, 1e-4f);
  Frame(3);
  EXPECT_EQ(heard.size(), 1u);
  sr->SetVerticalNormalizedPosition(0.5f);
  Frame();
  EXPECT_NEAR(heard.back(), 0.5f, 1e-3f);
  // Setting the position again from its own listener settles (no endless echo).
  heard.clear();
  sr->onValueChanged.AddListener(sr, [sr](Vec2) { sr->SetVerticalNormalizedPosition(0.25f); });
  sr->SetVerticalNormalizedPosition(0.75f);
  Frame(4);
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.25f, 1e-3f);
  EXPECT_LE(heard.size(), 2u);
}

TEST_F(UiScroll, HorizontalPositionFromCodeOnAViewTheFingerScrollsVertically) {
  ScrollRect* sr = Ui::CreateScrollView(scene(), "List", root, {300, 300}, {0, 0}, 1000);
  sr->content->sizeDelta = {600, 1000};  // 900 wide in the 300-wide view, centred
  Frame();
  EXPECT_NEAR(sr->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  float vertical = sr->verticalNormalizedPosition();
  // 0 puts the content's left edge on the view's, 1 its right edge.
  sr->SetHorizontalNormalizedPosition(0);
  Rect view = sr->viewport->screenRect(), content = sr->content->screenRect();
  EXPECT_NEAR(content.x, view.x, 0.01f);
  EXPECT_NEAR(sr->horizontalNormalizedPosition(), 0.f, 1e-4f);
  sr->SetHorizontalNormalizedPosition(1);
  content = sr->content->screenRect();
  EXPECT_NEAR(content.xMax(), view.xMax(), 0.01f);
  // The other axis and the finger's setting stay as they were.
  EXPECT_NEAR(sr->verticalNormalizedPosition(), vertical, 1e-4f);
  EXPECT_FALSE(sr->horizontal);
}

TEST_F(UiScroll, DragFollowsTheFingerThenGlidesAndStaysInBounds) {
  ScrollRect* sr = Ui::CreateScrollView(scene(), "List", root, {300, 300}, {0, 0}, 1000);
  Button* entry = Ui::CreateButton(scene(), "Entry", sr->content.get(), {280, 80}, {0, -60}, "x");
  int clicks = 0;
  entry->onClick.AddListener([&] { ++clicks; });
  Frame();
  // A fling upwards starting on an entry: the list scrolls, the entry is not clicked.
  Drag(At(0, -100), At(0, 100), 4, 1, false);
  float atLift = sr->verticalNormalizedPosition();
  EXPECT_LT(atLift, 0.9f);  // 200 px of 700 hidden moved
  ScriptedInput().Up(1, At(0, 100));
  Frame();
  EXPECT_EQ(clicks, 0);
  float v0 = std::fabs(sr->velocity().y);
  EXPECT_GT(v0, 0.f);
  Frame(10);
  EXPECT_LT(sr->verticalNormalizedPosition(), atLift);  // glides on
  EXPECT_LT(std::fabs(sr->velocity().y), v0);           // and slows down
  Frame(600);
  EXPECT_EQ(sr->velocity().y, 0.f);
  float p = sr->verticalNormalizedPosition();
  EXPECT_GE(p, -1e-3f);
  EXPECT_LE(p, 1.f + 1e-3f);
  // Pulled past the top, it springs back to the top.
  sr->SetVerticalNormalizedPosition(1);
  Frame();
  Drag(At(0, 0), At(0, -200), 4);
  Frame(120);
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.f, 1e-3f);
  // The glide runs on unscaled time: it goes on at time scale 0.
  Time::SetTimeScale(0);
  Drag(At(0, -100), At(0, 100), 2, 1, false);
  ScriptedInput().Up(1, At(0, 100));
  Frame();
  float paused = sr->verticalNormalizedPosition();
  Frame(10);
  EXPECT_LT(sr->verticalNormalizedPosition(), paused);
}

TEST_F(UiInputField, TypedTextLimitAndEndOfEditing) {
  InputField* f = Ui::CreateInputField(scene(), "Name", root, {300, 50}, {0, 0}, "name");
  f->characterLimit = 5;
  std::vector<std::string> ended;
  f->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  ScriptedInput in;
  // Not focused: typing goes nowhere.
  in.Text("zz");
  Frame();
  EXPECT_EQ(f->text(), "");
  // A tap focuses; the window's text entry is switched on.
  Tap(At(0, 0));
  ASSERT_TRUE(f->isFocused());
  EXPECT_TRUE(Input::textInputActive());
  in.Text("ab\tc");
  Frame();
  EXPECT_EQ(f->text(), "abc");  // control characters dropped
  in.Text("\xC3\xA9\xC3\xA9\xC3\xA9");
  Frame();
  EXPECT_EQ(f->text(), "abc\xC3\xA9\xC3\xA9");  // five characters, not five bytes
  in.Key("backspace", true);
  Frame();
  in.Key("backspace", false);
  EXPECT_EQ(f->text(), "abc\xC3\xA9");
  // Enter ends the editing once.
  in.Key("return", true);
  Frame();
  in.Key("return", false);
  EXPECT_EQ(ended, (std::vector<std::string>{"abc\xC3\xA9"}));
  EXPECT_FALSE(f->isFocused());
  Frame();
  EXPECT_FALSE(Input::textInputActive());
  // Focused from code, ended by a tap elsewhere.
  f->ActivateInputField();
  Tap(At(500, 300));
  EXPECT_EQ(ended.size(), 2u);
  // Hiding a focused field drops the focus without an end-of-edit.
  f->ActivateInputField();
  f->gameObject()->SetActive(false);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended.size(), 2u);
  // Text from code is cut to the limit.
  f->SetText("abcdefgh");
  EXPECT_EQ(f->text(), "abcde");
  EXPECT_EQ(f->textComponent->text, "abcde");
}
