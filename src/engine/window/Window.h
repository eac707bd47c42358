#pragma once
#include <string>

namespace eng {

/// How the windowed loop runs. Parsed from the command line by ParseWindowOptions.
struct WindowOptions {
  int width = 1280, height = 720;  // --window-size WxH
  std::string title = "stickduel";
  /// --screenshot PATH --frames N: render N frames, save the last one as a BMP, quit.
  std::string screenshotPath;
  /// --frames N alone: quit after N frames. 0 runs until the window closes.
  int frames = 0;
};

/// Reads --window-size, --screenshot and --frames from the arguments and leaves the others.
/// A malformed value is logged and leaves the default; returns false then.
bool ParseWindowOptions(int argc, char** argv, WindowOptions& out);

/// Runs the current Engine in an SDL window until it is closed or Engine::quitRequested:
/// SDL renderer back end, touches and mouse into Input, focus loss cancels touches, text entry
/// on request, Engine::Frame with the measured frame time. Returns the process exit code:
/// 2 without a display (SDL's offscreen or dummy driver) unless a frame count is given.
/// The scene to show must be loaded (or pending) before the call.
int RunWindowed(const WindowOptions& options);

/// Runs the current Engine without a window: null back ends, Engine::StepOnce until `steps`
/// steps have run (0: until Engine::quitRequested). Returns the number of steps run.
long RunHeadless(long steps);

}  // namespace eng
