#include "arenas/tweened/PlatTrap.h"

#include <functional>

#include "engine/tween/Tween.h"

namespace game {

namespace {
struct PlatTrapTuning {
  float warnDelay = 2.62f;   // s into a side cycle before the first red
  float firstRed = 1.f;      // s of each colour change of the cycle, in turn
  float backWhite = 1.f;
  float secondRed = 0.5f;
  float secondWhite = 0.5f;
  float spinDelay = 5.f;     // s into a side cycle
  float spinTime = 2.f;
  float spinDegrees = 720.f; // the left turns this way, the right the other
  float fadeDelay = 6.f;     // s into the middle cycle
  float fadeTime = 1.f;
  float shrinkDelay = 8.f;
  float shrinkTime = 1.f;
};
constexpr PlatTrapTuning kTrap{};
constexpr Color kWarn = Color(1, 0, 0, 1);
constexpr Color kRest = Color(1, 1, 1, 1);
}  // namespace

void PlatTrap::Start() {
  PlatformQuickTurnLeft();
  PlatformQuickTurnRight();
  MidPlatformDissapear();
}

void PlatTrap::OnDestroy() {
  // Their completions call back into this component: none may outlive it.
  for (GameObject* g : {leftPlatf.get(), rightPlatf.get(), midPlatf.get()})
    if (g) Tween::Cancel(g);
}

namespace {
// One colour step of a side cycle, then the next. The completion captures the component only.
void Tint(GameObject* p, Color to, float seconds, std::function<void()> then, float delay = 0) {
  if (p) Tween::Color(p, to, seconds).SetDelay(delay).SetOnComplete(std::move(then));
}
void Spin(GameObject* p, float degrees) {
  if (p) Tween::RotateZ(p, degrees, kTrap.spinTime).SetEase(Ease::InCubic).SetDelay(kTrap.spinDelay);
}
}  // namespace

void PlatTrap::PlatformQuickTurnLeft() {
  Tint(leftPlatf, kWarn, kTrap.firstRed, [this] { PlatformRedToWhite(); }, kTrap.warnDelay);
  Spin(leftPlatf, kTrap.spinDegrees);
}
void PlatTrap::PlatformRedToWhite() { Tint(leftPlatf, kRest, kTrap.backWhite, [this] { PlatformWhiteToRed(); }); }
void PlatTrap::PlatformWhiteToRed() { Tint(leftPlatf, kWarn, kTrap.secondRed, [this] { PlatformRedToWhiteTwo(); }); }
void PlatTrap::PlatformRedToWhiteTwo() { Tint(leftPlatf, kRest, kTrap.secondWhite, [this] { PlatformQuickTurnLeft(); }); }

void PlatTrap::PlatformQuickTurnRight() {
  Tint(rightPlatf, kWarn, kTrap.firstRed, [this] { PlatformRedToWhite2(); }, kTrap.warnDelay);
  Spin(rightPlatf, -kTrap.spinDegrees);
}
void PlatTrap::PlatformRedToWhite2() { Tint(rightPlatf, kRest, kTrap.backWhite, [this] { PlatformWhiteToRed2(); }); }
void PlatTrap::PlatformWhiteToRed2() { Tint(rightPlatf, kWarn, kTrap.secondRed, [this] { PlatformRedToWhiteTwo2(); }); }
void PlatTrap::PlatformRedToWhiteTwo2() {
  Tint(rightPlatf, kRest, kTrap.secondWhite, [this] { PlatformQuickTurnRight(); });
}

void PlatTrap::MidPlatformDissapear() {
  if (!midPlatf) return;
  Tween::Alpha(midPlatf, 0, kTrap.fadeTime).SetDelay(kTrap.fadeDelay).SetOnComplete([this] { MidPlatformFadeIn(); });
  Tween::Scale(midPlatf, Vec3{0, 0, 0}, kTrap.shrinkTime).SetEase(Ease::InBack).SetDelay(kTrap.shrinkDelay);
}
void PlatTrap::MidPlatformFadeIn() {
  if (!midPlatf) return;
  Tween::Alpha(midPlatf, 1, kTrap.fadeTime);
  const float s = kTrapMiddleScale;
  Tween::Scale(midPlatf, Vec3{s, s, 0}, kTrap.shrinkTime).SetEase(Ease::OutBack).SetDelay(kTrap.shrinkDelay).SetOnComplete([this] {
    MidPlatformDissapear();
  });
}

}  // namespace game
