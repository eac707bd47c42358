#pragma once
// A named function slot through which a lower layer calls one above it. The upper layer fills it
// once (static registration in its own file); a call through an empty slot is a wiring fault:
// it asserts in debug builds and logs once in release, then returns a default value.
#include <cassert>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

template <typename Sig>
class Hook;

template <typename R, typename... A>
class Hook<R(A...)> {
 public:
  using Fn = R (*)(A...);
  explicit constexpr Hook(const char* name) : name_(name) {}

  void Set(Fn fn) { fn_ = fn; }
  Hook& operator=(Fn fn) {
    fn_ = fn;
    return *this;
  }
  bool IsSet() const { return fn_ != nullptr; }

  R operator()(A... args) const {
    if (fn_) return fn_(std::forward<A>(args)...);
    Missing();
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  void Missing() const {
    assert(false && "a hook was called before it was set");
    if (!logged_) {
      logged_ = true;
      Log::Error("hook '", name_, "' is not set; the call is skipped");
    }
  }
  const char* name_;
  Fn fn_ = nullptr;
  mutable bool logged_ = false;
};

}  // namespace eng
