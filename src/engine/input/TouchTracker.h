#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

/// Turns finger events into views (a frame's or a step's touches). Every began and every end
/// is reported once, in order, even when a finger goes down and up between two views: it shows
/// as Began in one view and Ended in the next. At most one such unseen tap per finger is kept.
class TouchTracker {
 public:
  void Down(int id, Vec2 pos);
  void Move(int id, Vec2 pos);
  /// `canceled`: the finger was lost (focus, system), not lifted.
  void Up(int id, Vec2 pos, bool canceled);
  /// Builds the next view.
  void Build();
  const std::vector<Touch>& view() const { return view_; }
  /// Fingers down and not yet reported ended.
  int pending() const { return static_cast<int>(recs_.size()); }

 private:
  struct Rec {
    int id;
    Vec2 pos, reported, down;
    bool began = false, retired = false;
    int end = 0;  // 0 none, 1 lifted, 2 canceled
  };
  Rec* Open(int id);
  std::vector<Rec> recs_;
  std::vector<Touch> view_;
};

}  // namespace eng
