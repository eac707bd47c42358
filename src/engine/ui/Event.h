#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

/// A list of listeners called in the order they were added (the controls' change and click
/// events). A listener may add or remove listeners while the event runs; the change applies
/// from the next Invoke. A listener tied to an owner is dropped once the owner is destroyed.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for RemoveListener.
  int AddListener(Listener fn) { return Add(std::move(fn), nullptr); }
  /// The listener is skipped and dropped once `owner` is destroyed (it usually captures it).
  int AddListener(const Component* owner, Listener fn) {
    return Add(std::move(fn), owner ? LifeOf(owner) : nullptr);
  }
  void RemoveListener(int id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    // A copy: listeners may change the list, or destroy the control that owns this event.
    std::vector<Entry> now = entries_;
    bool dropped = false;
    for (const Entry& e : now) {
      if (e.owned && !(e.owner && *e.owner)) {
        dropped = true;
        continue;
      }
      e.fn(args...);
    }
    if (dropped) Prune();
  }

 private:
  struct Entry {
    int id;
    Listener fn;
    bool owned;
    LifeToken owner;
  };
  int Add(Listener fn, LifeToken owner) {
    if (!fn) return 0;
    bool owned = owner != nullptr;
    entries_.push_back({++nextId_, std::move(fn), owned, std::move(owner)});
    return nextId_;
  }
  void Prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.owned && !(e.owner && *e.owner); }),
                   entries_.end());
  }
  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace eng
