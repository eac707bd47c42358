#include "engine/time/Scheduler.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// Game times are sums of float steps: compare them with a margin far below one step.
constexpr double kTimeEpsilon = 1e-5;

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  auto& t = Engine::Get().time();
  RoutineWait& pw = h.promise().wait;
  pw = std::move(w);
  if (pw.kind == RoutineWait::GameSeconds) pw.until = t.time + pw.seconds;
  if (pw.kind == RoutineWait::RealSeconds) pw.until = t.unscaledTime + pw.seconds;
}
}  // namespace detail

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  for (auto& r : routines_)
    if (r.h) r.h.destroy();
  routines_.clear();
  calls_.clear();
}

namespace {
// Call names are the code's own few literals: each is stored once, so issuing a call (many a
// step) copies no string, and names compare by address.
std::set<std::string, std::less<>>& Names() {
  static std::set<std::string, std::less<>> names;
  return names;
}
const std::string* Intern(std::string_view name) {
  auto& names = Names();
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return &*it;
}
// Null when no call was ever issued under that name.
const std::string* Known(std::string_view name) {
  auto& names = Names();
  auto it = names.find(name);
  return it == names.end() ? nullptr : &*it;
}
}  // namespace

void Scheduler::Invoke(Component* owner, std::string_view name, double due, float period,
                       std::function<void()> fn) {
  calls_.push_back({owner, owner->life(), Intern(name), due, period, seq_++, std::move(fn)});
}

void Scheduler::Cancel(const Component* owner, const std::string_view* name) {
  const std::string* n = name ? Known(*name) : nullptr;
  if (name && !n) return;
  for (auto& c : calls_)
    if (c.owner == owner && (!n || c.name == n)) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string_view* name) const {
  const std::string* n = name ? Known(*name) : nullptr;
  if (name && !n) return false;
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == owner && *c.alive && (!n || c.name == n)) return true;
  return false;
}

void Scheduler::RunInvokes(double now) {
  // Collect what is due; calls issued while running wait for the next pass. The scratch
  // lists keep their room from step to step.
  std::vector<size_t>& due = dueScratch_;
  due.clear();
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].due <= now + kTimeEpsilon) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
    return calls_[a].seq < calls_[b].seq;
  });
  std::vector<uint64_t>& seqs = seqScratch_;
  seqs.clear();
  for (size_t i : due) seqs.push_back(calls_[i].seq);
  auto find = [&](uint64_t s) {
    return std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.seq == s; });
  };
  for (uint64_t s : seqs) {
    auto it = find(s);
    if (it == calls_.end() || it->cancelled) continue;
    if (!*it->alive) {
      it->cancelled = true;
      continue;
    }
    // Taken out while it runs: the call may cancel or re-issue itself (calls_ may grow).
    std::function<void()> fn = std::move(it->fn);
    bool repeats = it->period >= 0;
    if (repeats) {
      it->due += std::max(it->period, 1e-4f);
    } else {
      it->cancelled = true;
    }
    fn();
    if (repeats) {
      it = find(s);
      if (it != calls_.end()) it->fn = std::move(fn);
    }
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const Call& c) { return c.cancelled || !*c.alive; }),
               calls_.end());
}

RoutineId Scheduler::Start(Component* owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return 0;
  RoutineId id = nextRoutine_++;
  routines_.push_back({id, owner, owner->life(), h});
  // Runs at once up to its first wait (the vector may grow meanwhile: find it again after).
  Running copy = routines_.back();
  bool was = resuming_;
  resuming_ = true;
  Step(copy);
  resuming_ = was;
  if (!resuming_) Compact();
  return id;
}

void Scheduler::Kill(Running& r) {
  if (!r.h) return;
  if (r.h == running_) {
    killRunning_ = true;  // destroyed once it suspends
  } else {
    r.h.destroy();
  }
  r.h = nullptr;
}

void Scheduler::Stop(RoutineId id) {
  for (auto& r : routines_)
    if (r.id == id) Kill(r);
  if (!resuming_) Compact();
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& r : routines_)
    if (r.owner == owner) Kill(r);
  if (!resuming_) Compact();
}

bool Scheduler::OwnerGone(const Running& r) const {
  return !*r.alive || !r.owner->gameObject()->activeInHierarchy();
}

void Scheduler::StopInactive() {
  for (auto& r : routines_)
    if (r.h && OwnerGone(r)) Kill(r);
  if (!resuming_) Compact();
}

void Scheduler::Compact() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.h; }),
                  routines_.end());
}

void Scheduler::Step(Running& r) {
  Routine::Handle h = r.h;
  Routine::Handle outer = running_;
  bool outerKill = killRunning_;
  running_ = h;
  killRunning_ = false;
  h.resume();
  bool kill = killRunning_;
  running_ = outer;
  killRunning_ = outerKill;
  if (kill) {
    h.destroy();  // already unlisted by Kill
    return;
  }
  if (h.done()) {
    // The vector may have grown meanwhile: look the handle up again.
    for (auto& x : routines_)
      if (x.h == h) x.h = nullptr;
    h.destroy();
  }
}

template <class Due>
void Scheduler::ResumeWhere(Due due) {
  resuming_ = true;
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!routines_[i].h) continue;
    if (OwnerGone(routines_[i])) {
      Kill(routines_[i]);
      continue;
    }
    if (due(routines_[i].h.promise().wait)) {
      Running copy = routines_[i];
      Step(copy);
    }
  }
  resuming_ = false;
  Compact();
}

void Scheduler::ResumeFrame(double gameTime, double realTime) {
  ResumeWhere([&](const RoutineWait& w) {
    switch (w.kind) {
      case RoutineWait::NextFrame: return true;
      case RoutineWait::FixedStep: return false;
      case RoutineWait::GameSeconds: return gameTime + kTimeEpsilon >= w.until;
      case RoutineWait::RealSeconds: return realTime + kTimeEpsilon >= w.until;
      case RoutineWait::Until: return !w.pred || w.pred();
    }
    return false;
  });
}

void Scheduler::ResumeFixed() {
  ResumeWhere([](const RoutineWait& w) { return w.kind == RoutineWait::FixedStep; });
}

}  // namespace eng
