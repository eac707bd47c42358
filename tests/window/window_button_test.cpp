// Runs the real binary under Xvfb on the button test scene: mouse events go through SDL's
// queue and the window loop; the button's click handler prints "clicked" once (the press beside
// the button prints nothing).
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
