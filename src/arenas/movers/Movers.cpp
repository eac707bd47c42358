#include "arenas/movers/Movers.h"

#include <cmath>

namespace game {

namespace {
struct RotationCycleTuning {
  int firstTime = 75;  // the first sweep is half as long
  int sweep = 150;     // steps
};
constexpr RotationCycleTuning kCycle{};
}  // namespace

bool PlatformPathFollow::Usable() {
  bool ok = !waypoints.empty();
  if (ok && (waypointIndex < 0 || waypointIndex >= static_cast<int>(waypoints.size()))) waypointIndex = 0;
  if (ok && !waypoints[static_cast<size_t>(waypointIndex)]) ok = false;
  // Without a waypoint the platform stays where it is.
  if (!ok && !warned_) {
    Log::Warn("PlatformPathFollow '", gameObject()->name, "': no usable waypoint; the platform stays");
    warned_ = true;
  }
  return ok;
}

void PlatformPathFollow::Start() {
  if (!Usable()) return;
  Vec3 p = waypoints[static_cast<size_t>(waypointIndex)]->position();
  transform()->SetPosition(Vec3{p.x, p.y, 0});
}

void PlatformPathFollow::Update() {
  if (!Usable()) return;
  Vec3 target = waypoints[static_cast<size_t>(waypointIndex)]->position();
  Vec3 at = transform()->position();
  float dx = target.x - at.x, dy = target.y - at.y;
  float dist = std::sqrt(dx * dx + dy * dy);
  float reach = moveSpeed * Time::deltaTime();
  if (dist <= reach) {
    transform()->SetPosition(Vec3{target.x, target.y, 0});
    waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
    return;
  }
  transform()->SetPosition(Vec3{at.x + dx / dist * reach, at.y + dy / dist * reach, 0});
}

void rotationCycle::Start() {
  sens = Random::Global().Range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
  time = kCycle.firstTime;
}

void rotationCycle::FixedUpdate() {
  time += 1;
  if (time <= kCycle.sweep) {
    transform()->Rotate(turnSpeed);
    return;
  }
  time = 0;
  turnSpeed = -turnSpeed;
}

}  // namespace game
