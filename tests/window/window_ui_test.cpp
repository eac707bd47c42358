// Runs the real binary under Xvfb on the interface test scenes: a button clicked with mouse
// events through SDL's queue and the window loop, and a screenshot of the controls.
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string StickduelBinary() {
  if (const char* dir = std::getenv("STICKDUEL_BINARY_DIR")) return std::string(dir) + "/src/stickduel";
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (self.parent_path().parent_path() / "src" / "stickduel").string();
}

// fork/exec with stdout into a pipe; kills the child's group after `timeoutSeconds`.
int RunCapture(const std::vector<std::string>& args, int timeoutSeconds, std::string& out) {
  int fds[2];
  if (pipe(fds) != 0) return -2;
  pid_t pid = fork();
  if (pid < 0) return -2;
  if (pid == 0) {
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setpgid(0, 0);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  char buf[512];
  int status = 0;
  for (;;) {
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      close(fds[0]);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Rgb {
  int r, g, b;
};

// Pixel colours of a BMP screenshot, y down.
class Shot {
 public:
  explicit Shot(const std::string& path) {
    if (SDL_Surface* s = SDL_LoadBMP(path.c_str())) {
      surf_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Shot() {
    if (surf_) SDL_FreeSurface(surf_);
  }
  bool ok() const { return surf_ != nullptr; }
  Rgb At(int x, int y) const {
    auto* row = static_cast<const uint8_t*>(surf_->pixels) + y * surf_->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
  }

 private:
  SDL_Surface* surf_ = nullptr;
};

bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 10 && std::abs(a.g - b.g) <= 10 && std::abs(a.b - b.b) <= 10; }

}  // namespace

TEST(WindowButton, MouseClickThroughSdlRunsTheClickHandler) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_TRUE(fs::exists(bin)) << bin << " not built";
  // Two window sizes: the canvas scales, the button stays in the middle.
  for (const char* size : {"320x180", "640x480"}) {
    std::string out;
    int rc = RunCapture({"xvfb-run", "-a", bin, "--test-scene", "button", "--window-size", size, "--frames", "120"},
                        60, out);
    ASSERT_EQ(rc, 0) << "stickduel exited with " << rc << " at " << size;
    EXPECT_EQ(out, "clicked\n") << "at " << size;
  }
}

TEST(WindowUi, ControlsSceneDrawsFillsAndClipsScrolledEntries) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_TRUE(fs::exists(bin)) << bin << " not built";
  std::string path = (fs::temp_directory_path() / ("stickduel_ui_" + std::to_string(getpid()) + ".bmp")).string();
  std::string out;
  int rc = RunCapture({"xvfb-run", "-a", bin, "--test-scene", "controls", "--window-size", "640x360", "--screenshot",
                       path, "--frames", "3"},
                      60, out);
  ASSERT_EQ(rc, 0);
  Shot shot(path);
  ASSERT_TRUE(shot.ok()) << "no screenshot at " << path;
  // Canvas 1280x720 on 640x360: half scale, canvas centre at the image centre.
  auto at = [&](float x, float y) { return shot.At(int(320 + x * 0.5f), int(180 - y * 0.5f)); };
  const Rgb background{26, 26, 26};
  struct Probe {
    const char* what;
    float x, y;
    Rgb want;
  };
  const Probe probes[] = {
      {"slider fill (a quarter of the track)", -480, 180, {77, 166, 255}},
      {"slider track beyond the value", -150, 180, {51, 51, 56}},
      {"gauge filled half", -400, -60, {255, 128, 0}},
      {"gauge empty half", -200, -60, background},
      {"first scroll entry", 440, -170, {230, 230, 128}},
      {"third entry, scrolled out of the view: clipped", 440, -340, background},
  };
  for (const Probe& p : probes) {
    Rgb got = at(p.x, p.y);
    EXPECT_TRUE(Near(got, p.want)) << p.what << ": got " << got.r << "," << got.g << "," << got.b;
  }
  fs::remove(path);
}
