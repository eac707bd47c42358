#pragma once
// A sweeping radar around the fighter's torso: sensors on its arm report ground, lava and
// opponents; after each sweep the stick points to the best-scored sector.
#include <vector>

#include "engine/math/Curve.h"
#include "match/common/GameCommon.h"

namespace game {

class PlayerDirection;

struct RadarTuning {
  float rotSpeed = 9;  // deg per physics step: one sweep every 40 steps
  int sectors = 20;    // keys of the score curve, one per 18°
  int sensors = 7;     // ranks 0..6 on the arm
};
inline constexpr RadarTuning kRadar{};

class radarDetect : public Component {
 public:
  Vec2 newDir{};
  float RotPos = 0;
  float SetAngleTest = 0;
  float rotSpeed = kRadar.rotSpeed;
  PlayerDirection* dirPlay = nullptr;
  AnimationCurve radarVisual;
  int Step = 0;
  int radarXPos = 0, radarXPosPast = 0;
  std::vector<int> percLine = std::vector<int>(static_cast<size_t>(kRadar.sensors), -1);
  Transform* Follow = nullptr;
  bool FollowAI = false;

  void Start() override;
  void FixedUpdate() override;

  /// A sensor of rank `weight` met something of kind `typeObj`: 0 ground, 1 lava, 2 opponent.
  void ReceiveRadar(int weight, int typeObj);
  void ChooseDirection();
  void ResetRadar();
  void ResetLineView();
  static Vec2 degreToAngle(float angle);

  int sectorCount() const { return static_cast<int>(radarVisual.keys().size()); }
  float score(int sector) const { return radarVisual.keys()[static_cast<size_t>(sector)].value; }

 private:
  void SetScore(int sector, float v);
  void Steer(Vec2 v);
};

}  // namespace game
