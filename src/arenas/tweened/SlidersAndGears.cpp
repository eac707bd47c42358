/*
 * Runs endless tween loops in which each step's completion starts the next, so no per-frame update
 * or step counter is needed. The slider steps move two platforms at once through a shared helper,
 * and the gear steps turn the component's own object, with two classes that differ only in sign.
 * Start enters each loop, and OnDestroy cancels the tweens because their completions hold a bare
 * pointer to the component.
 */
#include "arenas/tweened/SlidersAndGears.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {
struct SlideTuning {
  float time = 8.f;  // s of each step
};
constexpr SlideTuning kSlide{};

struct GearTuning {
  float time = 8.f;   // s of each turn
  float turn = 360.f; // degrees
};
constexpr GearTuning kGear{};

// A turn of the object by `degrees`, then `then`. Completions capture only the component, so
// each fits std::function's own storage and a turn allocates nothing.
void Turn(Component* c, float degrees, std::function<void()> then) {
  Tween::RotateZ(c->gameObject(), degrees, kGear.time).SetEase(Ease::InCubic).SetOnComplete(std::move(then));
}
}  // namespace

void LeanMovePlatform::Start() { MovePlat(); }

void LeanMovePlatform::OnDestroy() {
  // The tweens belong to the platforms, not to this component's object, so each platform is
  // cancelled by itself.
  for (GameObject* g : {platformLeft.get(), platformRight.get()})
    if (g) Tween::Cancel(g);
}

// Both moves share one duration and ease, so the platforms arrive together. Only the left one
// carries `then`: without it the right platform makes a single move and the loop ends.
void LeanMovePlatform::Slide(float leftX, float rightX, std::function<void()> then) {
  if (platformRight) Tween::MoveX(platformRight, rightX, kSlide.time).SetEase(Ease::InCubic);
  if (platformLeft)
    Tween::MoveX(platformLeft, leftX, kSlide.time).SetEase(Ease::InCubic).SetOnComplete(std::move(then));
}

void LeanMovePlatform::MovePlat() { Slide(kSlideStops.leftOut, kSlideStops.rightOut, [this] { MovePlatNext(); }); }
void LeanMovePlatform::MovePlatNext() { Slide(kSlideStops.leftIn, kSlideStops.rightIn, [this] { MovePlatNext2(); }); }
void LeanMovePlatform::MovePlatNext2() { Slide(kSlideStops.leftOut, kSlideStops.rightOut, [this] { MovePlatNext3(); }); }
// Closes the loop at the second inner stop, -15.162 instead of -15, where the left platform is
// also placed at the start.
void LeanMovePlatform::MovePlatNext3() { Slide(kSlideStops.leftInSecond, kSlideStops.rightIn, [this] { MovePlat(); }); }

void LeanRotateArround::Start() { StartFirstTurn(); }
void LeanRotateArround::OnDestroy() { Tween::Cancel(gameObject()); }
void LeanRotateArround::StartFirstTurn() { Turn(this, kGear.turn, [this] { TurnMechOtherWay(); }); }
void LeanRotateArround::TurnMechOtherWay() { Turn(this, -kGear.turn, [this] { TurnMechOtherWay1(); }); }
void LeanRotateArround::TurnMechOtherWay1() { Turn(this, kGear.turn, [this] { TurnMechOtherWay2(); }); }
void LeanRotateArround::TurnMechOtherWay2() { Turn(this, -kGear.turn, [this] { TurnMechOtherWay3(); }); }
// Goes back to the -360 step, not to StartFirstTurn: this turn was +360, so the signs keep
// alternating.
void LeanRotateArround::TurnMechOtherWay3() { Turn(this, kGear.turn, [this] { TurnMechOtherWay(); }); }

void LeanRotateRight::Start() { StartFirstTurnR(); }
void LeanRotateRight::OnDestroy() { Tween::Cancel(gameObject()); }
void LeanRotateRight::StartFirstTurnR() { Turn(this, -kGear.turn, [this] { TurnMechOtherWayR(); }); }
void LeanRotateRight::TurnMechOtherWayR() { Turn(this, kGear.turn, [this] { TurnMechOtherWay1R(); }); }
void LeanRotateRight::TurnMechOtherWay1R() { Turn(this, -kGear.turn, [this] { TurnMechOtherWay2R(); }); }
void LeanRotateRight::TurnMechOtherWay2R() { Turn(this, kGear.turn, [this] { TurnMechOtherWay3R(); }); }
void LeanRotateRight::TurnMechOtherWay3R() { Turn(this, -kGear.turn, [this] { TurnMechOtherWayR(); }); }

}  // namespace game
