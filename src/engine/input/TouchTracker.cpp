/*
 * Queues finger records and reports them one phase at a time. Down appends a record, while Move
 * and Up edit the finger's open one. Build advances only the oldest record of each finger, so a
 * quick tap spreads over several views and a view holds a finger at most once.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace eng {

// Open means not yet ended. The pointer is into the vector, so it is valid only until records are
// added or removed.
TouchTracker::Rec* TouchTracker::Open(int id) {
  for (auto it = recs_.rbegin(); it != recs_.rend(); ++it)
    if (it->id == id && it->end == 0) return &*it;
  return nullptr;
}

void TouchTracker::Down(int id, Vec2 pos) {
  if (Rec* open = Open(id)) open->end = 2;  // a down without its up: the old finger was lost
  // An unseen tap of this finger already waits: the older one goes, the count stays bounded.
  auto unseen = [&](const Rec& r) { return r.id == id && !r.began && r.end != 0; };
  // A record whose Began was already reported does not match, so its end is still delivered.
  if (std::count_if(recs_.begin(), recs_.end(), unseen) >= 1) {
    auto it = std::find_if(recs_.begin(), recs_.end(), unseen);
    recs_.erase(it);
  }
  Rec r;
  r.id = id;
  r.pos = r.reported = r.down = pos;
  recs_.push_back(r);
}

void TouchTracker::Move(int id, Vec2 pos) {
  if (Rec* r = Open(id)) r->pos = pos;
}

void TouchTracker::Up(int id, Vec2 pos, bool canceled) {
  if (Rec* r = Open(id)) {
    r->pos = pos;
    r->end = canceled ? 2 : 1;
  }
}

void TouchTracker::Build() {
  // Ended records are removed one build late; until then they hold back a newer record of the same
  // finger, keeping Ended and the next Began in separate views.
  recs_.erase(std::remove_if(recs_.begin(), recs_.end(), [](const Rec& r) { return r.retired; }), recs_.end());
  view_.clear();
  for (size_t i = 0; i < recs_.size(); ++i) {
    Rec& r = recs_[i];
    bool waits = false;  // an older record of the same finger goes first
    for (size_t j = 0; j < i; ++j)
      if (recs_[j].id == r.id) waits = true;
    if (waits) continue;
    Touch t;
    t.fingerId = r.id;
    if (!r.began) {
      r.began = true;
      // Began shows where the finger came down, even if it has moved since. Down at x 0 and moved
      // to 5 before the build gives Began at 0, then Moved with delta 5.
      r.reported = r.down;
      t.position = r.down;
      t.phase = TouchPhase::Began;
    } else if (r.end != 0) {
      t.position = r.pos;
      t.deltaPosition = r.pos - r.reported;
      t.phase = r.end == 2 ? TouchPhase::Canceled : TouchPhase::Ended;
      r.reported = r.pos;
      r.retired = true;
    } else if (!(r.pos == r.reported)) {
      t.position = r.pos;
      t.deltaPosition = r.pos - r.reported;
      t.phase = TouchPhase::Moved;
      r.reported = r.pos;
    } else {
      t.position = r.pos;
      t.phase = TouchPhase::Stationary;
    }
    view_.push_back(t);
  }
}

}  // namespace eng
