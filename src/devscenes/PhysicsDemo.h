#pragma once
#include <cstdint>

namespace eng {
class Scene;
}

namespace game {

/// The physics demo of the headless runner and the benchmark: a floor, a stack of boxes and
/// a chain of hinged links hanging from a fixed point. Same seed, same scene.
void BuildPhysicsDemo(eng::Scene& scene, uint64_t seed);

}  // namespace game
