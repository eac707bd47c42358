#pragma once
// Time spent inside Box2D's own step, through the physics world's probe: set
// `eng::PhysicsWorld::Get().box2dStepProbe = &benchbox2d::Probe` around what is measured.
#include <chrono>

namespace benchbox2d {

inline std::chrono::steady_clock::time_point g_start;
inline double g_us = 0;  // summed since it was last zeroed

inline void Probe(bool before) {
  if (before) g_start = std::chrono::steady_clock::now();
  else g_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - g_start).count();
}

}  // namespace benchbox2d
