#pragma once
// One leg of the two-leg walking cycle: swings its body to and fro, sets its knee's limits.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
}

namespace game {

class PlayerDirection;

struct JambeTuning {
  float stickDeadX = 0.1f;      // stick x beyond this bends the knees forward
  float stickWalkX = 0.4f;      // stick x beyond this reverses the swing
  float spreadReverse = 45.f;   // deg of hip angle each way that reverses the swing
  int minPhaseSteps = 3;        // steps before two legs in one phase are parted
  float kneeWalk = 90.f;        // deg, knee range while walking
  float kneeRest = 40.f;        // deg, knee range at rest
};
inline constexpr JambeTuning kJambe{};

class Jambe : public Component {
 public:
  /// The other leg's object; its Jambe is found at scene start.
  GameObject* jambe2 = nullptr;
  Rigidbody2D* rb = nullptr;
  Jambe* jambeScript = nullptr;  // the partner
  float anglejambe = 0;  // own hinge angle at the start of the step, deg
  float MaxSpeed = 0;
  float direction = 1;   // +1 or -1: the swing direction
  float POWER = 0;
  /// Phase of the walking cycle: 1 or 2; 0 idle.
  int state = 0;
  int time = 0;          // steps since the last phase flip
  PlayerDirection* BrasMove = nullptr;
  float revSpeed = 0;    // deg/s
  bool droitier = false;
  /// The foot (shin) whose knee hinge limits this leg sets.
  GameObject* pied = nullptr;
  Vec2 WeaponMoove{};

  void Start() override;
  void FixedUpdate() override;

  /// Hip angle as the cycle reads it: it falls while the leg swings with direction +1.
  float HipAngle() const;

 private:
  HingeJoint2D* hip_ = nullptr;
  HingeJoint2D* knee_ = nullptr;
};

}  // namespace game
