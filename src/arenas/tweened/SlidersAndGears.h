#pragma once
// Platforms that slide apart and back in 8 s steps, and gears that turn a full turn one way,
// then the other.
#include <functional>

#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

/// The sliding platforms' world x: out over the lava, and in (the left one alternates two).
struct SlideStops {
  float leftOut = -26.8f, rightOut = 32.f;
  float leftIn = -15.f, leftInSecond = -15.162f, rightIn = 20.21f;
};
inline constexpr SlideStops kSlideStops{};

/// Both platforms' world x in four 8 s steps; the next step follows the left platform's move.
class LeanMovePlatform : public Component {
 public:
  Ref<GameObject> platformLeft, platformRight;

  void Start() override;
  void OnDestroy() override;
  void MovePlat();
  void MovePlatNext();
  void MovePlatNext2();
  void MovePlatNext3();

 private:
  // One step to these x; `then` runs when the left platform gets there.
  void Slide(float leftX, float rightX, std::function<void()> then);
};

/// Turns its own object +360, -360, +360 ... in 8 s steps.
class LeanRotateArround : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void StartFirstTurn();
  void TurnMechOtherWay();
  void TurnMechOtherWay1();
  void TurnMechOtherWay2();
  void TurnMechOtherWay3();
};

/// The mirror image: -360, +360, -360 ...
class LeanRotateRight : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void StartFirstTurnR();
  void TurnMechOtherWayR();
  void TurnMechOtherWay1R();
  void TurnMechOtherWay2R();
  void TurnMechOtherWay3R();
};

}  // namespace game
