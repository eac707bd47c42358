/*
 * Turns a text script into SDL mouse and keyboard events. StartClickScript reads the file,
 * ParseClickScript fills a list, and a ClickScriptPlayer that outlives scene loads counts its own
 * Updates and walks the list on each one. Push looks a named target up only when its event is due,
 * so the object need not exist when the script starts.
 */
#include "app/ClickScript.h"

#include <SDL.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// The whole string has to be consumed, so "12px" is no number and a word like it can still be an
// object name.
bool ParseNumber(const std::string& s, float& out) {
  const char* b = s.data();
  auto [p, ec] = std::from_chars(b, b + s.size(), out);
  return ec == std::errc() && p == b + s.size();
}
}  // namespace

bool ParseClickScript(const std::string& text, std::vector<ScriptedClick>& out, std::string& why) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream words(line);
    std::string frameWord;
    words >> frameWord;
    float frame = 0;
    // The frame is read as a float, so the cast back and forth is what refuses fractions: 2.5
    // becomes 2 and differs, 3 stays 3.
    if (!ParseNumber(frameWord, frame) || frame < 0 || frame != static_cast<float>(static_cast<int>(frame))) {
      why = "line " + std::to_string(n) + ": a frame number first";
      return false;
    }
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (rest.empty()) {
      why = "line " + std::to_string(n) + ": a name or x y after the frame";
      return false;
    }
    ScriptedClick c;
    c.frame = static_cast<int>(frame);
    if (rest.rfind("type ", 0) == 0) {
      c.typing = true;
      c.text = rest.substr(5);
      out.push_back(std::move(c));
      continue;
    }
    std::istringstream xy(rest);
    std::string xs, ys, extra;
    float x = 0, y = 0;
    // Exactly two numbers make a window position; anything else is a name, spaces included. "640
    // 360" is a pixel, while "640 360 1" is looked up as an object.
    if ((xy >> xs >> ys) && !(xy >> extra) && ParseNumber(xs, x) && ParseNumber(ys, y)) c.pixel = {x, y};
    else c.name = rest;
    out.push_back(std::move(c));
  }
  return true;
}

// Counting starts at 1 on the first Update, so a click at frame 5 is pressed in the fifth Update
// and released in the sixth.
void ClickScriptPlayer::Update() {
  ++frame_;
  for (const ScriptedClick& c : clicks) {
    if (c.frame == frame_) Push(c, true);
    if (c.frame + 1 == frame_) Push(c, false);
  }
}

void ClickScriptPlayer::Push(const ScriptedClick& c, bool down) {
  SDL_Window* w = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
  if (c.typing) {
    SDL_Event ev{};
    if (down) {
      ev.type = SDL_TEXTINPUT;
      SDL_strlcpy(ev.text.text, c.text.c_str(), sizeof ev.text.text);
      if (w) ev.text.windowID = SDL_GetWindowID(w);
      SDL_PushEvent(&ev);
      // SDL_Event is a union: without this reset the typed text would linger in the fields of the
      // key event.
      ev = SDL_Event{};
    }
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = SDLK_RETURN;
    ev.key.keysym.scancode = SDL_SCANCODE_RETURN;
    if (w) ev.key.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&ev);
    return;
  }
  int winW = Screen::width(), winH = Screen::height();
  if (w) SDL_GetWindowSize(w, &winW, &winH);
  Vec2 at = c.pixel;  // window pixels, y down
  if (!c.name.empty()) {
    GameObject* g = Find(c.name);
    if (!g) {
      // The release searches again, so only the press warns and a missing name gives one line, not
      // two.
      if (down) Log::Warn("--clicks: no shown object named '", c.name, "' at frame ", c.frame);
      return;
    }
    Vec2 screen;  // screen pixels, y up
    if (auto* rt = g->GetComponent<RectTransform>()) {
      screen = rt->screenRect().center();
    } else if (Camera* cam = Camera::main()) {
      Vec3 p = cam->WorldToScreenPoint(g->transform()->position());
      screen = {p.x, p.y};
    }
    // Scales from screen to window size and flips y. With a 1280x720 screen in a 2560x1440 window,
    // (100, 700) becomes (200, 40).
    const float sx = Screen::width() > 0 ? static_cast<float>(winW) / static_cast<float>(Screen::width()) : 1.f;
    const float sy = Screen::height() > 0 ? static_cast<float>(winH) / static_cast<float>(Screen::height()) : 1.f;
    at = {screen.x * sx, (static_cast<float>(Screen::height()) - screen.y) * sy};
  }
  SDL_Event ev{};
  ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.button.clicks = 1;
  if (w) ev.button.windowID = SDL_GetWindowID(w);
  ev.button.x = static_cast<int>(at.x);
  ev.button.y = static_cast<int>(at.y);
  SDL_PushEvent(&ev);
}

bool StartClickScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("--clicks: cannot read '", path, "'");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<ScriptedClick> clicks;
  std::string why;
  if (!ParseClickScript(ss.str(), clicks, why)) {
    Log::Error("--clicks: ", why);
    return false;
  }
  GameObject* g = Engine::Get().scene().CreateGameObject("ClickScript");
  g->AddComponent<ClickScriptPlayer>()->clicks = std::move(clicks);
  DontDestroyOnLoad(g);
  return true;
}

}  // namespace game
