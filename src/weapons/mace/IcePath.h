#pragma once
// The ice path a slam sends along the ground: it runs along the surface, turns up the walls it
// meets, and leaves ice spikes behind it, the more often the faster it runs.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Effect;

struct IcePathTuning {
  float spikeDelay = 0.02f;   // s after it shows before its direction is read
  int minScan = 25, maxScan = 58;  // spike accumulator added per step, from squared speed / 9
  int scanDivisor = 9;
  int turnAfter = 10;         // steps since it showed or turned before a wall turns it
  float minTurn = 1.f;        // degrees
  float liftOff = 2.f;        // units off the new surface after a turn
};
inline constexpr IcePathTuning kIcePath{};

class IcePath : public Component {
 public:
  Effect* eff = nullptr;
  Rigidbody2D* rb = nullptr;
  /// The spike pool: its length is set by the template, its spikes made at the first showing.
  std::vector<Ref<GameObject>> spykes;
  std::string prefSpyke;
  Ref<GameObject> explose;
  int TimeScan = 100;
  int time = 0;
  int timeApp = 0;
  Vec2 dir{};
  Transform* wind = nullptr;

  void OnEnable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

  void iceSpeed();
  /// Shows the first hidden spike of the pool where the path is; none when all show.
  void scanGround();
  /// The unit direction along a surface of normal `n` towards the side of `toward`: `n` turned a
  /// quarter counter-clockwise, after flipping it when `toward` lies clockwise of it (exactly
  /// along or against it counts as not clockwise).
  static Vec2 AlongSurface(Vec2 n, Vec2 toward);
  /// Spike accumulator added per step at `sqrSpeed`.
  static int ScanStep(float sqrSpeed);

 private:
  /// Makes the spikes, bound to the path's owner: only once the path's own effect is bound.
  void FillPool();
  bool filled_ = false;
};

}  // namespace game
