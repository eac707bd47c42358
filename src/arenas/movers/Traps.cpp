#include "arenas/movers/Traps.h"

namespace game {

namespace {
struct TrapTuning {
  float shrinkFrom = 5.48f;  // scale right after the first touch
  float shrink = 0.02f;      // per step
  float gone = 0.05f;        // deactivated below this scale
  float plateDelay = 0.2f;   // s
  int dropMin = -10, dropMax = -8;  // units, whole
  float forward = 30;        // depth units toward the camera
  float turn = 45;           // degrees about the world z axis
};
constexpr TrapTuning kTrap{};
}  // namespace

void chutebloc::OnCollisionEnter2D(const Collision2D&) {
  if (time == 0) time = kTrap.shrinkFrom;
}

void chutebloc::FixedUpdate() {
  if (time <= 0) return;
  transform()->SetLocalScale(Vec3{time, time, time});
  time -= kTrap.shrink;
  if (time < kTrap.gone) gameObject()->SetActive(false);
}

void plate::Start() {
  Invoke("Dep", kTrap.plateDelay, [this] { Dep(); });
}

void plate::Dep() {
  const int drop = Random::Global().Range(kTrap.dropMin, kTrap.dropMax + 1);
  transform()->Translate(Vec3{0, static_cast<float>(drop), kTrap.forward});
  transform()->SetEulerZ(transform()->eulerZ() + kTrap.turn);
}

}  // namespace game
