#pragma once
// Rocks that drop onto the ground, rise again and wait, every 7 s; their eyelids close before
// each drop and open as they rise. The three differ only in their first delays.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

/// A rock's local y on the ground and at rest above it.
inline constexpr float kRockDownY = 0.8f, kRockUpY = 12.15f;

/// The rock's cycle, moving its own object; the eyelids move with it.
class FallingRock : public Component {
 public:
  void OnDestroy() override;

 protected:
  FallingRock(float dropDelay, float lidsDelay) : firstDrop_(dropDelay), firstLids_(lidsDelay) {}
  void Drop(GameObject* lids, float rockDelay, float lidsDelay);
  void Rise(GameObject* lids);
  // The next step of the named cycle, called as a drop or rise completes.
  virtual void Risen() = 0;
  virtual void Landed() = 0;
  float firstDrop_, firstLids_;
};

class Rock1Moving : public FallingRock {
 public:
  Ref<GameObject> paupieresRock1;  // the rock's eyelids
  Rock1Moving();
  void Start() override;
  void MoveRockDownR1();
  void MoveRockUpR1();
  void MoveRockDown2R1();

 private:
  void Landed() override { MoveRockUpR1(); }
  void Risen() override { MoveRockDown2R1(); }
};

/// Rock2Moving and Rock3Moving: the same cycle under the same names, later first delays.
class RockMoving : public FallingRock {
 public:
  Ref<GameObject> paupieresRock;  // the rock's eyelids
  void Start() override;
  void MoveRockDown();
  void MoveRockUp();
  void MoveRockDown2();

 protected:
  using FallingRock::FallingRock;

 private:
  void Landed() override { MoveRockUp(); }
  void Risen() override { MoveRockDown2(); }
};

class Rock2Moving : public RockMoving {
 public:
  Rock2Moving();
};

class Rock3Moving : public RockMoving {
 public:
  Rock3Moving();
};

}  // namespace game
