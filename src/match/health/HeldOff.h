#pragma once
// Whether the fighter's own state keeps one of its control components off: death, a stun, a
// freeze, a spin or the dropped stance. Each of those gives its components back itself (or, for
// death, never), so an ability that switched the component off too must not turn it back on.
namespace eng {
class Component;
}

namespace game {

class PlayerDirection;

bool HeldOffByFighterState(const PlayerDirection& pd, const eng::Component* c);

}  // namespace game
