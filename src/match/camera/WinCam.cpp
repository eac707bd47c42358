/*
 * The slow motion set in Start lasts 41 physics steps, during which the view closes in. The next
 * step restores normal time, and from then on the camera is pulled towards player with a gain that
 * grows from 0.
 */
#include "match/camera/WinCam.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace game {

void WinCam::Start() {
  if (!cam) cam = GetComponent<Camera>();
  tailleCamera = cam ? cam->orthographicSize : kWinCam.minSize;
  speed = 0;
  Time::SetTimeScale(kWinCam.slowTimeScale);
  // The step shrinks with the time scale: 0.01 s of game time at half speed still means one
  // physics step per 0.02 s of real time.
  Time::SetFixedDeltaTime(kWinCam.slowTimeScale * kWinCam.normalStep);
}

void WinCam::FixedUpdate() {
  if (!cam) return;
  Transform* t = cam->transform();
  time += 1;
  if (time <= 1) {
    tailleCamera = tailleCamera > kWinCam.minSize ? tailleCamera - (tailleCamera / 200.f + 2.f) : kWinCam.minSize;
    t->Translate(Vec3{xpos, ypos, 0});
  } else {
    if (time == 2) {
      Time::SetTimeScale(1.f);
      Time::SetFixedDeltaTime(kWinCam.normalStep);
      t->Translate(Vec3{xpos, ypos, 0});
      tailleCamera = cam->orthographicSize;
    }
    if (player) {
      Vec3 w = player->position(), c = t->position();
      xpos = speed * (w.x - c.x);
      ypos = speed * (w.y - c.y);
    }
    float dt = Time::fixedDeltaTime();
    t->Translate(Vec3{xpos * dt, ypos * dt, 0});
    if (tailleCamera > kWinCam.minSize) tailleCamera -= tailleCamera / 50.f + 0.005f;
    speed = std::clamp(speed + kWinCam.speedStep, 0.f, kWinCam.speedMax);
  }
  cam->orthographicSize = tailleCamera;
}

}  // namespace game
