/*
 * Moves the football arena's scenery in two ways: the score panel and barriers advance a little in
 * each physics step, while the backdrop and neon run on tweens. The panel and barriers keep their
 * direction in a flag; the backdrop alternates through completion callbacks. None of the three
 * classes depends on another.
 */
#include "arenas/football/FootballScenery.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr Vec3 kPanelRise{0, 20, 0};  // units above its rest the panel comes from and goes to
constexpr float kPanelArrived = 0.01f;

struct StadiumTuning {
  float cycle = 18.f;       // s of one rise or fall of the backdrop
  float upY = -6.2f, downY = 29.9f;
  float neonScaleX = 2.3f;
  float neonTime = 0.5f;    // s
  float neonDelay = 2.f;    // s before the neon flares on the way up
};
constexpr StadiumTuning kStadium{};
}  // namespace

void screenAppearFoot::OnEnable() {
  transform()->SetLocalPosition(appPoint + kPanelRise);
  arrive = true;
}

void screenAppearFoot::FixedUpdate() {
  Transform* t = transform();
  const float dt = Time::fixedDeltaTime();
  if (arrive) {
    // velocity is SmoothDamp's running state and must survive between steps. Once y is within 0.01
    // of rest, arrive drops and the next step already heads back up.
    t->SetLocalPosition(Mathf::SmoothDamp(t->localPosition(), appPoint, velocity, speed, dt));
    if (std::fabs(t->localPosition().y - appPoint.y) < kPanelArrived) arrive = false;
  } else {
    t->SetLocalPosition(Mathf::SmoothDamp(t->localPosition(), appPoint + kPanelRise, velocity, speed, dt));
  }
}

void BarrierFoot::FixedUpdate() {
  if (!rb) return;
  const float y = transform()->localPosition().y;
  // The direction changes only beyond a limit; between the limits the last one holds.
  if (y > kBarrierFoot.top) up = false;
  else if (y < kBarrierFoot.bottom) up = true;
  const Vec2 step = dir * (speed * Time::fixedDeltaTime());
  rb->MovePosition(rb->position() + (up ? step : step * -1.f));
}

void StadeManager::Start() { MoveStadiumUp(); }

// upY is the smaller number, so this leg takes y from 29.9 to -6.2. Each 18 s leg starts the other
// on completion, a 36 s round; without a background nothing repeats.
void StadeManager::MoveStadiumUp() {
  const auto& k = kStadium;
  if (background)
    Tween::MoveLocalY(background, k.upY, k.cycle).SetEase(Ease::InOutCubic).SetOnComplete([this] {
      MoveStadiumDown();
    });
  if (neonFire) {
    // Only the stretch waits 2 s; the fade starts at once, unseen while the width is 0.
    Tween::ScaleX(neonFire, k.neonScaleX, k.neonTime).SetEase(Ease::OutCubic).SetDelay(k.neonDelay);
    Tween::Alpha(neonFire, 1, k.neonTime);
  }
}

void StadeManager::MoveStadiumDown() {
  const auto& k = kStadium;
  if (background)
    Tween::MoveLocalY(background, k.downY, k.cycle).SetEase(Ease::InOutCubic).SetOnComplete([this] {
      MoveStadiumUp();
    });
  if (neonFire) {
    Tween::ScaleX(neonFire, 0, k.neonTime).SetEase(Ease::InCubic);
    Tween::Alpha(neonFire, 0, k.neonTime);
  }
}

}  // namespace game
