/*
 * Runs the engine either inside an SDL window or as a bare step loop. ParseWindowOptions fills the
 * options that RunWindowed takes; that function sets up SDL, installs the render and audio back
 * ends, then repeats: drain SDL events into Input, measure the time, run one engine frame. Loop
 * holds the window state and translates events, mapping window and touch coordinates to pixels
 * with y up. Teardown order matters, since the back end owns the renderer and the renderer belongs
 * to the window.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"

namespace eng {

namespace {

// Accepts a whole decimal number within lo..hi; trailing characters such as "12a" fail. On failure
// `out` keeps its value, which is how defaults survive a bad argument.
bool ParseInt(const char* s, int& out, int lo, int hi) {
  if (!s || !*s) return false;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// Both halves are parsed into temporaries before w and h are written, so "800x" or "800x5" changes
// neither.
bool ParseSize(const char* s, int& w, int& h) {
  if (!s) return false;
  const char* x = std::strchr(s, 'x');
  if (!x) return false;
  std::string a(s, x), b(x + 1);
  int tw = 0, th = 0;
  if (!ParseInt(a.c_str(), tw, 16, 16384) || !ParseInt(b.c_str(), th, 16, 16384)) return false;
  w = tw;
  h = th;
  return true;
}

/// SDL finger ids are 64-bit and arbitrary; the game sees small ids, reused once lifted.
class FingerIds {
 public:
  // Gives a known finger its existing id, and a new one the lowest id not in use: with 0 and 2
  // held, the next finger gets 1.
  int Acquire(SDL_FingerID f) {
    auto it = ids_.find(f);
    if (it != ids_.end()) return it->second;
    int id = 0;
    auto taken = [&](int c) {
      for (auto& [k, v] : ids_)
        if (v == c) return true;
      return false;
    };
    while (taken(id)) ++id;
    ids_[f] = id;
    return id;
  }
  // Returns -1 for a finger not held. That happens to one still down when focus loss cleared the
  // table; its later motion and lift are then ignored.
  int Find(SDL_FingerID f) const {
    auto it = ids_.find(f);
    return it == ids_.end() ? -1 : it->second;
  }
  void Release(SDL_FingerID f) { ids_.erase(f); }
  void Clear() { ids_.clear(); }

 private:
  std::map<SDL_FingerID, int> ids_;
};

// Key names reach Input in lower case. The cast to unsigned char is needed because tolower is
// undefined for negative char values, which UTF-8 names can contain.
std::string KeyName(SDL_Keycode k) {
  std::string n = SDL_GetKeyName(k);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n;
}

int MouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

struct Loop {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  FingerIds fingers;
  int winW = 0, winH = 0, pixW = 0, pixH = 0;

  // Refreshes both sizes, as a high-DPI window has more pixels than window units. If the renderer
  // gives no usable size, the two are taken as equal. The coordinate conversions below rely on
  // these fields, so this runs before the first event is handled.
  void UpdateSizes() {
    SDL_GetWindowSize(window, &winW, &winH);
    if (SDL_GetRendererOutputSize(renderer, &pixW, &pixH) != 0 || pixW <= 0 || pixH <= 0) {
      pixW = winW;
      pixH = winH;
    }
    Screen::SetSize(pixW, pixH);
  }
  // Window coordinates (y down) to screen pixels (y up), at pixel centres.
  Vec2 FromWindow(int x, int y) const {
    // In a 640x360 window with 1280x720 pixels both scales are 2, so a click at (0, 0) lands on
    // (1, 719), near the top left.
    float sx = winW > 0 ? float(pixW) / float(winW) : 1.f, sy = winH > 0 ? float(pixH) / float(winH) : 1.f;
    return {(float(x) + 0.5f) * sx, float(pixH) - (float(y) + 0.5f) * sy};
  }
  // SDL gives fingers normalised to the window.
  Vec2 FromNormalised(float x, float y) const { return {x * float(pixW), (1.f - y) * float(pixH)}; }

  void Handle(const SDL_Event& ev, Input& in) {
    switch (ev.type) {
      case SDL_QUIT: Engine::Get().quitRequested = true; break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: UpdateSizes(); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            // Touches are cancelled in Input and their ids forgotten together; doing one alone
            // would leave the table and Input disagreeing about which fingers are down.
            in.CancelAll();
            fingers.Clear();
            break;
          case SDL_WINDOWEVENT_CLOSE: Engine::Get().quitRequested = true; break;
          default: break;
        }
        break;
      case SDL_FINGERDOWN: in.PushFingerDown(fingers.Acquire(ev.tfinger.fingerId), FromNormalised(ev.tfinger.x, ev.tfinger.y)); break;
      case SDL_FINGERMOTION:
        if (int id = fingers.Find(ev.tfinger.fingerId); id >= 0) in.PushFingerMove(id, FromNormalised(ev.tfinger.x, ev.tfinger.y));
        break;
      case SDL_FINGERUP:
        // The id is released after the lift has been pushed, so it cannot go to another finger
        // before Input has seen this one end.
        if (int id = fingers.Find(ev.tfinger.fingerId); id >= 0) {
          in.PushFingerUp(id, FromNormalised(ev.tfinger.x, ev.tfinger.y));
          fingers.Release(ev.tfinger.fingerId);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
        if (int b = MouseButton(ev.button.button); b >= 0)
          in.PushMouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN, FromWindow(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        in.PushMouseMove(FromWindow(ev.motion.x, ev.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one press. Typed characters come separately
        // through SDL_TEXTINPUT, repeats included.
        if (ev.key.repeat) break;
        in.PushKey(KeyName(ev.key.keysym.sym), ev.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: in.PushText(ev.text.text); break;
      default: break;
    }
  }
};

}  // namespace

// Carries on after a bad value so that each bad option gets its own log line. Arguments it does
// not know are passed over without an error.
bool ParseWindowOptions(int argc, char** argv, WindowOptions& o) {
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--window-size") {
      if (!ParseSize(v, o.width, o.height)) {
        Log::Error("--window-size wants WxH (e.g. 1280x720)");
        ok = false;
      }
      // The value is skipped even when malformed, so it is not read again as an option.
      if (v) ++i;
    } else if (a == "--screenshot") {
      if (!v) {
        Log::Error("--screenshot wants a file path");
        ok = false;
      } else {
        o.screenshotPath = v;
        ++i;
      }
    } else if (a == "--frames") {
      if (!ParseInt(v, o.frames, 1, 1000000)) {
        Log::Error("--frames wants a count from 1");
        ok = false;
      }
      if (v) ++i;
    }
  }
  // A screenshot needs a frame count to be taken at all, so a path alone gets three frames.
  if (!o.screenshotPath.empty() && o.frames <= 0) o.frames = 3;
  return ok;
}

int RunWindowed(const WindowOptions& opt) {
  Engine& engine = Engine::Get();
  // With both hints off, SDL does not make mouse events from touches or touches from the mouse,
  // which would deliver one press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("window: SDL video init failed: ", SDL_GetError());
    return 1;
  }
  // Without a display SDL falls back to a driver nobody sees; with no frame count such a
  // window would run until killed.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (unseen && opt.frames <= 0) {
    Log::Error("window: no display (SDL video driver '", driver,
               "'); use --headless for a match without a window, or --frames N");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 2;
  }
  Loop loop;
  loop.window = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                                 opt.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!loop.window) {
    Log::Error("window: cannot open a window: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  SDL_SetWindowMinimumSize(loop.window, 320, 180);
  // Vsync paces the loop where the driver has it; the software renderer is the fallback.
  loop.renderer = SDL_CreateRenderer(loop.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!loop.renderer) loop.renderer = SDL_CreateRenderer(loop.window, -1, SDL_RENDERER_SOFTWARE);
  if (!loop.renderer) {
    Log::Error("window: cannot create a renderer: ", SDL_GetError());
    SDL_DestroyWindow(loop.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  // Vsync was a request; the flags tell whether this renderer has it. Without it the loop sleeps
  // to keep its pace.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(loop.renderer, &info);
  bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  loop.UpdateSizes();
  Platform::SetHasDisplay(true);

  auto backend = std::make_unique<SdlRenderBackend>(loop.renderer);
  // Ownership moves to RenderSystem on the next line. This plain pointer stays for the screenshot
  // calls and must not be used once the back end is replaced.
  SdlRenderBackend* sdl = backend.get();
  RenderSystem::Get().SetBackend(std::move(backend));
  // Sound only with a window; without a device the null back end stays.
  AudioSystem::Get().OpenMixer();
  Input& in = Input::Get();
  // SDL can start with text input already on, so it is turned off until Input asks for it through
  // the callback.
  SDL_StopTextInput();
  in.onTextInputActive = [](bool on) {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  };

  const bool scripted = opt.frames > 0;
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frame = 0;
  while (!engine.quitRequested) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) loop.Handle(ev, in);
    // A quit event ends the loop before another frame is run.
    if (engine.quitRequested) break;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - last) / freq;
    last = now;
    // A fixed 1/60 s in scripted runs makes screenshots repeatable.
    if (scripted) dt = 1.0 / 60.0;
    if (dt > 0.25) dt = 0.25;  // after a stall; the engine caps catch-up itself too
    ++frame;
    // Asked for before the frame that should be captured: with three frames, the request comes
    // just ahead of the third Frame call and the loop ends right after it.
    if (scripted && frame == opt.frames && !opt.screenshotPath.empty()) sdl->RequestScreenshot(opt.screenshotPath);
    engine.Frame(static_cast<float>(dt));
    if (scripted && frame >= opt.frames) break;
    if (!vsync) {
      // Without vsync keep to about 60 frames a second rather than spin.
      double spent = double(SDL_GetPerformanceCounter() - now) / freq;
      // If the frame took 5 ms, about 11.7 ms remain and the cast cuts that to an 11 ms sleep.
      // Scripted runs do not wait here.
      if (!scripted && spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
  }
  // Read now, because dropping the back end below destroys the object `sdl` points to.
  bool shotOk = sdl->screenshotOk();
  // Cleared before video shuts down, so a later text request does not reach SDL.
  in.onTextInputActive = nullptr;
  AudioSystem::Get().UseBackend(nullptr);   // closes the mixer
  RenderSystem::Get().SetBackend(nullptr);  // destroys the SDL renderer
  SDL_DestroyWindow(loop.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Last one out shuts SDL down (it also releases what it holds in D-Bus).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  Platform::SetHasDisplay(false);
  // A failed screenshot shares exit code 2 with the missing display, while setup errors return 1.
  return shotOk ? 0 : 2;
}

long RunHeadless(long steps) {
  Engine& engine = Engine::Get();
  RenderSystem::Get().SetBackend(nullptr);
  long n = 0;
  // The quit flag is tested before each step, so a flag already set gives 0 steps.
  while (!engine.quitRequested && (steps <= 0 || n < steps)) {
    engine.StepOnce();
    ++n;
  }
  return n;
}

}  // namespace eng
