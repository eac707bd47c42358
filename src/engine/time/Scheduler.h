#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace eng {

class Component;
class GameObject;

/// Named delayed calls and routines of every component of the run.
class Scheduler {
 public:
  ~Scheduler();
  void Invoke(Component* owner, std::string_view name, double due, float period, std::function<void()> fn);
  void Cancel(const Component* owner, const std::string_view* name);  // null name: all of the owner
  bool IsInvoking(const Component* owner, const std::string_view* name) const;
  /// Runs the calls due at `now` (game seconds), in due order then issue order.
  void RunInvokes(double now);

  RoutineId Start(Component* owner, Routine r);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  /// Drops routines whose object is no longer active in its hierarchy, or destroyed.
  void StopInactive();
  /// Resumes the routines waiting for `kind` (NextFrame covers the time-based waits too).
  void ResumeFrame(double gameTime, double realTime);
  void ResumeFixed();
  size_t routineCount() const { return routines_.size(); }
  void Clear();

 private:
  struct Call {
    Component* owner;
    LifeToken alive;
    const std::string* name;  // interned: one string per distinct name, compared by address
    double due;
    float period;  // < 0: once
    uint64_t seq;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Running {
    RoutineId id;
    Component* owner;
    LifeToken alive;
    Routine::Handle h;
  };
  void Step(Running& r);
  /// One pass over the routines: drops those whose owner went, steps those `due(wait)` picks.
  template <class Due>
  void ResumeWhere(Due due);
  bool OwnerGone(const Running& r) const;
  void Compact();

  std::vector<Call> calls_;
  std::vector<size_t> dueScratch_;
  std::vector<uint64_t> seqScratch_;
  std::vector<Running> routines_;
  uint64_t seq_ = 0;
  RoutineId nextRoutine_ = 1;
  bool resuming_ = false;
  Routine::Handle running_ = nullptr;  // the routine being resumed now
  bool killRunning_ = false;           // it was stopped from inside itself
  void Kill(Running& r);
};

}  // namespace eng
