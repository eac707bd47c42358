#pragma once
// The football bot: predicts the ball, judges whether it is heading for a goal, runs to the
// ball or back into defence, and kicks by releasing the stick (the boots fire as on a release).
#include <array>

#include "match/common/GameCommon.h"

namespace game {

class footballManager;
class PlayerDirection;

struct AiFootballTuning {
  float initDelay = 0.02f;     // s
  float predictTime = 0.2f;    // s ahead: P = ball + velocity / 5
  float linedUpAngle = 35.f;   // deg from straight behind the ball that counts as lined up
  float dangerAngle = 30.f;    // deg between the ball's flight and a goal
  float dangerScore = 100.f;
  float fastBall = 5.f;        // units/s of x speed toward a goal that is a danger up close
  float closeGoalSq = 300.f;
  float kickMinSq = 10.f, kickMaxSq = 300.f;  // squared distance to the ball for an attacking kick
  float rearm = 4.f;           // s before an attacking kick may come again
  float floorY = -0.216f;      // the ball centre's lowest and highest heights on the pitch
  float ceilingY = 20.354f;
  float sameHeight = 5.f;      // units: closer than this in y, the bot jumps to get behind the ball
  float jumpAngle = 60.f;      // deg of the stick when it jumps behind the ball
};
inline constexpr AiFootballTuning kAiFootball{};

class aiFootball : public Component {
 public:
  footballManager* fbManag = nullptr;
  std::array<Transform*, 7> indic{};
  std::array<Transform*, 2> but{};  // goal 0 (x < 0) and goal 1 (x > 0)
  float distGoal1 = 0, distGoal2 = 0;
  float distPl1 = 0, distPl2 = 0;
  float angleGoal1 = 0, angleGoal2 = 0;
  float angleBall1 = 0, angleBall2 = 0;
  float ballSpeed = 0;
  bool goalIncom1 = false, goalIncom2 = false;
  float ballY = 0;
  float indic1 = 0, indic2 = 0;
  std::array<float, 4> ratio{}, ratio2{};
  std::array<bool, 2> playerAI{};
  std::array<Ref<PlayerDirection>, 2> playDir{};
  float angle1 = 0, angle2 = 0;
  bool abReady1 = false, abReady2 = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void init();
  void reAct1() { abReady1 = true; }
  void reAct2() { abReady2 = true; }
  void setDir1();
  void setDir2();
  static Vec2 angleToVector2(float angle);

  /// Unsigned angle between two vectors, degrees; 0 when either is (nearly) zero.
  static float Angle(Vec2 a, Vec2 b);
  /// Signed angle from `from` to `to`, degrees in (-180, 180].
  static float SignedAngle(Vec2 from, Vec2 to);
  /// The danger score of a goal: the product of its four factors (written into `factors`).
  static float DangerScore(float ballY, float angleBall, float ballSpeed, float distGoal,
                           std::array<float, 4>& factors);
  /// The prediction's height mirrored at the pitch's floor and ceiling.
  static float MirrorHeight(float y);
  /// Whether a fighter lined up behind the ball at squared distance `distSq` makes an attacking kick.
  static bool AttackKick(float angleGoal, bool ready, float distSq);

 private:
  void Drive(int i, Vec2 B, Vec2 P);
  void SteerToward(int i, Vec2 T);
  void Kick(int i);
  void SetDir(int i);
};

}  // namespace game
