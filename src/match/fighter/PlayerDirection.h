#pragma once
// One fighter in a match: team, type, stick, body roles, stance, ground timer, weapon slots.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class GameManager;
class CharHP;
class Pied;
class Jambe;
class Equilibre;

/// Numbers of the fighter record that are not template values.
struct PlayerDirectionTuning {
  float stunBrasDecay = 1.4f;          // stunBras divided by this each step
  float gravityStep = 0.3f;            // extra fall force gained per airborne step
  float groundGravity = 9.81f;         // extra fall force while the ground timer runs
  float dropStickY = -0.75f;           // stick y below this drops the fighter
  int dropColTime = 80;                // dropping needs ColTime above this
  float dropPushHead = 30.f;           // impulse on the head along the stick
  float dropPushTorso = 15.f;          // impulse on the torso along the stick
  float dropPushCooldown = 2.f;        // s between drop pushes
  float torsoLimitStanding = 25.f;     // deg, torso hinge
  float torsoLimitDropped = 90.f;
  float hipLimitStanding = 50.f;       // deg, hip hinges
  float hipLimitDropped = 90.f;
};
inline constexpr PlayerDirectionTuning kPlayerDirection{};

class PlayerDirection : public Component {
 public:
  GameManager* SkinChoose = nullptr;
  int Team = 0;
  int Type = 0;
  /// Unit stick (times `ability`) while off-centre, (0, 0) when released.
  Vec2 direction{};
  /// The raw stick, length 0..1.
  Vec2 directionJoy{};
  /// Last `direction` written while the stick was off-centre: the aim abilities read.
  Vec2 dirPower{};
  float speed = 0;  // units/s of the stick-driven body
  Rigidbody2D* rb = nullptr;
  bool PlayerOneOrTwo = false;
  float Devx = 0, Devy = 0;
  int PowerWeapon = 0, Charge = 0;
  float stunBras = 0;
  Rigidbody2D* RelativeCorpsPoint = nullptr;
  int Level = 0;
  float DirectionHaut = 0;
  /// Ground timer, physics steps: 100 at a foot contact change, counts down.
  int ColTime = 0;
  int AbilityControl = 0;
  bool AI = false;
  AudioSource* source = nullptr;
  const AudioClip* PowerJump = nullptr;
  const AudioClip* PowerBlock = nullptr;
  GameObject* Manager = nullptr;
  GameObject* Camera = nullptr;
  bool IsHuman = false;
  float PauseCherche = 1;
  float ability = 1;
  bool GoDown = false;
  bool GoUp = true;
  std::vector<Pied*> pieds;
  std::vector<Jambe*> jambes;
  std::vector<Equilibre*> corps;
  Rigidbody2D* tete = nullptr;
  Rigidbody2D* corpsR = nullptr;
  std::vector<Rigidbody2D*> PiedsR, mainsR, BrasR, JambesR;
  Rigidbody2D* rb2 = nullptr;
  HingeJoint2D* corp = nullptr;
  HingeJoint2D* jambesJ1 = nullptr;
  HingeJoint2D* jambesJ2 = nullptr;
  Rigidbody2D* AvanceCorps = nullptr;
  bool GoDownTime = false;
  float GravityForce = 0;
  int JumpTime = 45;
  int JumpForce = 175;
  bool AiMaster = false;
  bool JoystickTouch = false;
  bool main1eq = false, main2eq = false, pied1eq = false, pied2eq = false;
  CharHP* CharData = nullptr;
  GameObject* ImpactDedic = nullptr;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  /// Switches between the standing and the dropped stance.
  void setStanding(bool standing);
  /// Clears `GoDownTime` (delayed call after a drop push).
  void TimeRetriveGoDown();

  // Match settings, read from the persistent state (defaults when there is none).
  bool GravityOn() const;
  bool EnergyShieldOn() const;
};

}  // namespace game
