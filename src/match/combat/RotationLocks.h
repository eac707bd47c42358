#pragma once
// The rotation freezes an ability adds for a while: only bodies whose rotation was free are
// frozen, and only those are freed again, so a stun's or the fighter's own locks are kept.
#include <initializer_list>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "match/common/GameCommon.h"

namespace game {

class RotationLocks {
 public:
  /// Freezes the rotation of each body that has it free; already held ones stay the holder's.
  void Freeze(std::initializer_list<Rigidbody2D*> bodies) {
    for (Rigidbody2D* rb : bodies) {
      if (!rb || rb->freezeRotation()) continue;
      rb->SetFreezeRotation(true);
      held_.emplace_back(rb);
    }
  }
  /// Frees what `Freeze` froze (bodies gone since are skipped).
  void Release() {
    for (auto& r : held_)
      if (Rigidbody2D* rb = r.get()) rb->SetFreezeRotation(false);
    held_.clear();
  }
  bool holding() const { return !held_.empty(); }

 private:
  std::vector<Ref<Rigidbody2D>> held_;
};

}  // namespace game
