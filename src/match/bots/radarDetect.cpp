/*
 * FixedUpdate keeps the arm on the torso and turns it, while the sensors call ReceiveRadar, which
 * scores the sector under the arm. Once per turn ChooseDirection steers to the best sector and the
 * scores are cleared. Between choices, FollowAI lets the stick track the last opponent met. Start
 * has to fill the score curve first, since its key count is the number of sectors.
 */
#include "match/bots/radarDetect.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

Vec2 radarDetect::degreToAngle(float angle) {
  float r = Mathf::Repeat(angle, 360.f) * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

void radarDetect::Start() {
  std::vector<Keyframe> keys;
  for (int i = 0; i * 0.05f < 1.f - 1e-6f; ++i) keys.push_back({i * 0.05f, 1.f, 0, 0});
  radarVisual = AnimationCurve(std::move(keys));
}

void radarDetect::SetScore(int sector, float v) { radarVisual.SetValue(static_cast<size_t>(sector), v); }

void radarDetect::Steer(Vec2 v) {
  PlayerDirection& p = *dirPlay;
  p.direction = v;
  p.directionJoy = v * 4.f;
  p.direction += Vec2{p.Devx, p.Devy};
  p.direction = p.direction.normalized() * p.ability;
}

void radarDetect::FixedUpdate() {
  if (!dirPlay || !dirPlay->corpsR) return;
  if (FollowAI && Follow && !Follow->gameObject()->destroyed()) {
    Vec2 v = Follow->position().xy() - dirPlay->corpsR->position();
    while (v.sqrMagnitude() > 1) v = v / 1.1f;
    Steer(v);
  }
  Vec2 c = dirPlay->corpsR->position();
  transform()->SetPosition(Vec3{c.x, c.y, 0});
  transform()->SetEulerZ(transform()->eulerZ() + rotSpeed);
  RotPos = transform()->eulerZ();
  // Step allows one choice per turn: at 9° a step the angle stays below 90 for several steps, and
  // only the first may choose. Passing 180 arms it again. The choice must precede the reset, which
  // wipes the scores.
  if (RotPos < 90 && Step == 0) {
    Step = 1;
    FollowAI = false;
    ChooseDirection();
    ResetRadar();
  }
  if (RotPos > 180 && Step == 1) Step = 0;
}

void radarDetect::ResetLineView() {
  for (int& v : percLine) v = -1;
}

void radarDetect::ReceiveRadar(int weight, int typeObj) {
  int n = sectorCount();
  if (n == 0) return;
  int s = static_cast<int>(transform()->eulerZ() / 360.f * static_cast<float>(n));
  s = Mathf::Clamp(s, 0, n - 1);
  radarXPos = s;
  bool isNew = false;
  if (s != radarXPosPast) {
    radarXPosPast = s;
    ResetLineView();
    isNew = true;
  }
  // Rank 6 lands in slot 0 and rank 0 in slot 6, and the weights fade with the slot: an opponent
  // adds 30 in slot 0 but 5 in slot 5, where lava takes off 30 and 5.
  int slot = static_cast<int>(percLine.size()) - 1 - weight;
  if (slot >= 0 && slot < static_cast<int>(percLine.size())) percLine[static_cast<size_t>(slot)] = typeObj;
  if (!isNew) return;
  // Only the report that opens a sector scores.
  float sc = score(s);
  bool sawOpponent = false;
  for (size_t i = 0; i < percLine.size(); ++i) {
    float fi = static_cast<float>(i);
    switch (percLine[i]) {
      case 2: sc += 30 - 5 * fi; FollowAI = true; sawOpponent = true; break;
      case 1: sc += -30 + 5 * fi; break;
      case 0: sc += fi - 6; break;
      default: break;
    }
  }
  SetScore(s, sc);
  if (!sawOpponent && !FollowAI) FollowAI = true;
}

void radarDetect::ChooseDirection() {
  int n = sectorCount();
  if (n == 0 || !dirPlay) return;
  int best = 0;
  for (int i = 1; i < n; ++i) {
    if (score(i) > score(best)) best = i;
    else if (score(i) == score(best) && Random::Global().Range(0, 2) == 0) best = i;
  }
  // Sector 5 of 20 gives 90°, so d points straight up.
  int angle = best * 360 / n;
  Vec2 d = degreToAngle(static_cast<float>(angle));
  Steer(d);
  SetAngleTest = static_cast<float>(angle);
}

void radarDetect::ResetRadar() {
  int n = sectorCount();
  for (int i = 0; i < n; ++i) SetScore(i, 0);
  ResetLineView();
}

}  // namespace game
