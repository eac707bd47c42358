#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

using RoutineId = uint64_t;

/// What a suspended routine waits for.
struct RoutineWait {
  enum Kind { NextFrame, FixedStep, GameSeconds, RealSeconds, Until } kind = NextFrame;
  double until = 0;             // absolute time for the two "seconds" kinds
  float seconds = 0;            // requested duration, resolved against the clock on suspend
  std::function<bool()> pred;   // for Until
};

/// A C++20 coroutine run by the engine: `Routine Fade() { co_await WaitSeconds(0.4f); ... }`.
/// Start it with Component::StartCoroutine; it runs up to its first wait at once.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  Handle h_ = nullptr;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait w;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Game seconds (scaled time).
inline detail::WaitAwaiter WaitSeconds(float s) { return {{RoutineWait::GameSeconds, 0, s, {}}}; }
/// Unscaled seconds: runs while the game is paused.
inline detail::WaitAwaiter WaitSecondsRealtime(float s) { return {{RoutineWait::RealSeconds, 0, s, {}}}; }
/// Resumes after the next physics step.
inline detail::WaitAwaiter WaitFixedUpdate() { return {{RoutineWait::FixedStep, 0, 0, {}}}; }
/// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::NextFrame, 0, 0, {}}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> p) { return {{RoutineWait::Until, 0, 0, std::move(p)}}; }

}  // namespace eng
