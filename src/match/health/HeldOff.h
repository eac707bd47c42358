#pragma once
// Whether the fighter's own state keeps one of its control components off: death, a stun, a
// freeze, a spin or the dropped stance. Each of those gives its components back itself (or, for
// death, never), so an ability that switched the component off too must not turn it back on.
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class Component;
}

namespace game {

class PlayerDirection;

bool HeldOffByFighterState(const PlayerDirection& pd, const eng::Component* c);

/// The control components an ability switched off, so that it gives back only those.
class TakenOff {
 public:
  /// Switches `c` off when it is on, and remembers it.
  void Take(eng::Component* c);
  /// Switches back on what was taken, except what the fighter's own state keeps off.
  void GiveBack(const PlayerDirection* pd);
  bool empty() const { return taken_.empty(); }

 private:
  std::vector<eng::Ref<eng::Component>> taken_;
};

}  // namespace game
