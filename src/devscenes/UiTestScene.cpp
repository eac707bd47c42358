// `stickduel --test-scene button`: a button in the middle of a canvas; the scene clicks beside it,
// then on it, with mouse events pushed into SDL's queue, so they take the window loop's real
// path (SDL -> Input -> EventSystem -> interface). Each click of the button prints "clicked".
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/common/GameCommon.h"

namespace game {

namespace {

struct ButtonTestPlan {
  Vec2 buttonSize{400, 200};  // canvas units, at the centre of a 1280x720 canvas
  Vec2 missOffset{500, 250};  // canvas units from the centre: a press that must not click
  int missAt = 3;             // frames
  int hitAt = 7;
  int quitAt = 14;
};

// Pushes a left press and release at a screen pixel (y up), as the mouse would.
void PushMouse(bool down, Vec2 screen) {
  SDL_Event ev{};
  ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.button.clicks = 1;
  SDL_Window* w = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
  int winW = Screen::width(), winH = Screen::height();
  if (w) {
    ev.button.windowID = SDL_GetWindowID(w);
    SDL_GetWindowSize(w, &winW, &winH);
  }
  float sx = Screen::width() > 0 ? float(winW) / Screen::width() : 1, sy = Screen::height() > 0 ? float(winH) / Screen::height() : 1;
  ev.button.x = static_cast<int>(screen.x * sx);
  ev.button.y = static_cast<int>((Screen::height() - screen.y) * sy);
  SDL_PushEvent(&ev);
}

class ButtonTestDriver : public Component {
 public:
  Ref<Button> button;
  void Update() override {
    const ButtonTestPlan k;
    ++frame_;
    if (!button) return;
    Vec2 centre = button->rectTransform()->screenRect().center();
    float scale = button->rectTransform()->rootCanvas()->scaleFactor();
    Vec2 miss = centre + k.missOffset * scale;
    if (frame_ == k.missAt) PushMouse(true, miss);
    if (frame_ == k.missAt + 1) PushMouse(false, miss);
    if (frame_ == k.hitAt) PushMouse(true, centre);
    if (frame_ == k.hitAt + 1) PushMouse(false, centre);
    if (frame_ >= k.quitAt) Engine::Get().quitRequested = true;
  }

 private:
  int frame_ = 0;
};

// The camera and the canvas the controls go on; returns the canvas's rectangle.
RectTransform* BuildUiStage(Scene& s) {
  GameObject* cam = s.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vec3{0, 0, -10});
  cam->AddComponent<Camera>()->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
  return CreateCanvas(s, "Canvas")->GetComponent<RectTransform>();
}

void BuildButtonTest(Scene& s) {
  const ButtonTestPlan k;
  RectTransform* root = BuildUiStage(s);
  Button* b = Ui::CreateButton(s, "Button", root, k.buttonSize, {0, 0}, "Click", Color{0.3f, 0.7f, 1, 1});
  b->onClick.AddListener([] {
    std::puts("clicked");
    std::fflush(stdout);
  });
  s.CreateGameObject("Driver")->AddComponent<ButtonTestDriver>()->button = b;
}

// `--test-scene controls`: one of each control, for screenshots.
void BuildControlsTest(Scene& s) {
  RectTransform* root = BuildUiStage(s);
  Ui::CreateText(s, "Title", root, {600, 60}, {0, 300}, "Controls", 48, Color::white());
  Slider* sl = Ui::CreateSlider(s, "Slider", root, {400, 40}, {-300, 180});
  sl->SetValueWithoutNotify(0.25f);
  Scrollbar* sb = Ui::CreateScrollbar(s, "Scrollbar", root, {400, 40}, {-300, 100});
  sb->SetValueWithoutNotify(0.75f);
  Ui::CreateToggle(s, "Toggle", root, {300, 50}, {-350, 20}, "Sound");
  Image* gauge = Ui::CreateImage(s, "Gauge", root, {400, 30}, {-300, -60}, Color{1, 0.5f, 0, 1});
  gauge->fillAmount = 0.5f;
  InputField* f = Ui::CreateInputField(s, "Name", root, {400, 60}, {-300, -140}, "level name");
  f->SetText("arena 1");
  Dropdown* d = Ui::CreateDropdown(s, "Levels", root, {360, 60}, {320, 200});
  d->AddOptions(std::vector<std::string>{"first", "second", "third", "fourth", "fifth", "sixth", "seventh"});
  d->SetValueWithoutNotify(2);
  d->Show();
  ScrollRect* sr = Ui::CreateScrollView(s, "List", root, {300, 200}, {320, -220}, 600);
  for (int i = 0; i < 6; ++i) {
    Button* b = Ui::CreateButton(s, "Entry", sr->content.get(), {280, 90}, {}, "entry " + std::to_string(i),
                                 Color{0.9f, 0.9f, 0.5f + 0.08f * i, 1});
    RectTransform* rt = b->rectTransform();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->pivot = {0.5f, 1};
    rt->SetAnchoredPosition({0, -5 - 100.f * i});
  }
}

const bool kReg = (Engine::RegisterScene(901, "test-button", &BuildButtonTest), true);
const bool kRegControls = (Engine::RegisterScene(902, "test-controls", &BuildControlsTest), true);

}  // namespace

}  // namespace game
