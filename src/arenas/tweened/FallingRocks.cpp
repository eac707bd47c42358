/*
 * Each rock's cycle is a chain of tweens: Drop ends in Landed, which starts Rise, and Rise ends in
 * Risen, which starts the next Drop. Start only sets off the first one. The eyelid tweens have no
 * completion call, so a rock without eyelids keeps the same cycle.
 */
#include "arenas/tweened/FallingRocks.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {
struct RockTuning {
  float dropTime = 1.f;     // s
  float riseTime = 3.f;
  float laterDrop = 3.f;    // s waited up before each later drop
  float lidsShutY = 0.218f; // eyelids' local y, shut and open
  float lidsOpenY = 0.421f;
  float lidsShut = 0.88f;   // s
  float lidsOpen = 1.62f;
  float lidsOpenDelay = 0.62f;
  float laterLids = 2.f;    // s before the eyelids shut for a later drop
  // First delays (drop, eyelids) of the three rocks.
  float rock1[2] = {1, 0}, rock2[2] = {2, 1}, rock3[2] = {3, 2};
};
constexpr RockTuning kRock{};
}  // namespace

// The completion callbacks hold this rock's pointer, so they must not fire once it is gone.
void FallingRock::OnDestroy() { Tween::Cancel(gameObject()); }

void FallingRock::Drop(GameObject* lids, float rockDelay, float lidsDelay) {
  Tween::MoveLocalY(gameObject(), kRockDownY, kRock.dropTime).SetEase(Ease::InCubic).SetDelay(rockDelay).SetOnComplete([this] {
    Landed();
  });
  // A later drop shuts the lids from 2 s to 2.88 s, just before the rock leaves at 3 s.
  if (lids) Tween::MoveLocalY(lids, kRock.lidsShutY, kRock.lidsShut).SetEase(Ease::InCubic).SetDelay(lidsDelay);
}

void FallingRock::Rise(GameObject* lids) {
  Tween::MoveLocalY(gameObject(), kRockUpY, kRock.riseTime).SetEase(Ease::InCubic).SetOnComplete([this] { Risen(); });
  if (lids)
    Tween::MoveLocalY(lids, kRock.lidsOpenY, kRock.lidsOpen).SetEase(Ease::OutCubic).SetDelay(kRock.lidsOpenDelay);
}

Rock1Moving::Rock1Moving() : FallingRock(kRock.rock1[0], kRock.rock1[1]) {}
void Rock1Moving::Start() { MoveRockDownR1(); }
void Rock1Moving::MoveRockDownR1() { Drop(paupieresRock1, firstDrop_, firstLids_); }
void Rock1Moving::MoveRockUpR1() { Rise(paupieresRock1); }
void Rock1Moving::MoveRockDown2R1() { Drop(paupieresRock1, kRock.laterDrop, kRock.laterLids); }

void RockMoving::Start() { MoveRockDown(); }
void RockMoving::MoveRockDown() { Drop(paupieresRock, firstDrop_, firstLids_); }
void RockMoving::MoveRockUp() { Rise(paupieresRock); }
void RockMoving::MoveRockDown2() { Drop(paupieresRock, kRock.laterDrop, kRock.laterLids); }

// First landings come at 2, 3 and 4 s for the three rocks.
Rock2Moving::Rock2Moving() : RockMoving(kRock.rock2[0], kRock.rock2[1]) {}
Rock3Moving::Rock3Moving() : RockMoving(kRock.rock3[0], kRock.rock3[1]) {}

}  // namespace game
