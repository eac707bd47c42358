#pragma once
// Starting the real binary (under xvfb-run) and reading its screenshots, for the window tests.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace window_test {

inline bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// $STICKDUEL_BINARY_DIR/src/stickduel, else next to this test's build folder.
inline std::string StickduelBinary() {
  namespace fs = std::filesystem;
  if (const char* dir = std::getenv("STICKDUEL_BINARY_DIR")) return std::string(dir) + "/src/stickduel";
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (self.parent_path().parent_path() / "src" / "stickduel").string();
}

// fork/exec rather than a shell line, so paths need no quoting. With `out`, the child's stdout
// is collected there. Returns the exit code, -1 on a timeout (the child's group is killed).
inline int RunChild(const std::vector<std::string>& args, int timeoutSeconds, std::string* out = nullptr) {
  int fds[2] = {-1, -1};
  if (out && pipe(fds) != 0) return -2;
  pid_t pid = fork();
  if (pid < 0) return -2;
  if (pid == 0) {
    // Leaks inside the X and D-Bus client libraries at exit are not ours to fix.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (out) {
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setpgid(0, 0);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  char buf[512];
  auto drain = [&] {
    ssize_t n;
    while (out && (n = read(fds[0], buf, sizeof buf)) > 0) out->append(buf, static_cast<size_t>(n));
  };
  if (out) {
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    drain();
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      if (out) close(fds[0]);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  drain();
  if (out) close(fds[0]);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Rgb {
  int r, g, b;
};

inline bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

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
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return surf_ != nullptr; }
  int w() const { return surf_->w; }
  int h() const { return surf_->h; }
  Rgb At(int x, int y) const {
    auto* row = static_cast<const uint8_t*>(surf_->pixels) + y * surf_->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
  }

 private:
  SDL_Surface* surf_ = nullptr;
};

// Window runs of the binary on one data folder: each run plays a click script and leaves its last
// frame as a screenshot; the stored files are read back as JSON.
struct FolderRun {
  std::filesystem::path dir;
  int width = 640, height = 360;
  std::string Run(const std::string& name, const std::string& clicks, int frames) {
    const std::string shot = (dir / (name + ".bmp")).string();
    const std::string script = (dir / (name + ".clicks")).string();
    std::ofstream(script) << clicks;
    int rc = RunChild({"env", "STICKDUEL_DATA_DIR=" + (dir / "data").string(), "xvfb-run", "-a", StickduelBinary(),
                       "--window-size", std::to_string(width) + "x" + std::to_string(height), "--screenshot", shot,
                       "--frames", std::to_string(frames), "--clicks", script},
                      120);
    EXPECT_EQ(rc, 0) << name;
    return shot;
  }
  nlohmann::json Read(const char* file) const {
    std::ifstream in(dir / "data" / file);
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
  }
};

}  // namespace window_test
