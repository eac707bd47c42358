#pragma once
// The hoverboard: a board held in both hands that is also ridden. Each use switches between
// holding and riding through the stance switch; held, the stick swings it and its energy
// recharges; ridden, the rider is posed along the aim and thrust while the energy lasts, and
// touched bodies are dragged along.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class AudioSource;
class Collider2D;
class ParticleSystem;
struct AudioClip;
struct Collision2D;
}  // namespace eng

namespace game {

class overBoardStance;

struct HoverboardTuning {
  float rechargeStep = 0.0035f;  // energy per held step
  float drainStep = 0.003f;      // energy per riding step
  float hitDrain = 0.035f;       // energy per weapon contact while riding
  float thrustFloor = 0.05f;     // thrust only above this energy
  float lowEnergy = 0.01f;       // below: exhausted (sound, drag ends, no tick)
  float fullEnergy = 0.99f;      // up to this the bar shows the ready colour
  float thrustLift = 1.4f;       // y factor of the thrust
  int tickSteps = 20;            // riding steps between two ticks
  float megaDrain = 0.05f;       // energy per mega shot
  int megaDuration = 10;         // steps of the mega shot
  float ridingGravity = 10.f;    // the rider's extra fall force
  float headPose = 300.f;        // posture force on the head, N per unit of aim
  float footPose = -150.f;       // posture force on each foot
  float handPose = 30.f;         // posture force on the hands, opposite ways
  float boardTurn = 90.f;        // board rotation over the pelvis', degrees
  float dragShare = 0.25f;       // of the board's velocity given to a dragged body per step
  float dragReachSqr = 5.f;      // squared units: a dragged body further away is not pulled
  float colliderPause = 0.05f;   // s the board's collider stays off after some contacts
  // Energy bar, along the board: full length and the travel of its centre when empty.
  float barWidth = 0.19f;
  float barLength = 1.f;
  float barTravel = 0.5f;
  // Clip volumes.
  float exhaustedVolume = 0.05f;
  float tickVolume = 0.4f;
  float jetLifeOn = 1.3f, jetLifeOff = 0.2f;  // s
  Color jetOn{0, 1, 1, 1}, jetOff{0.5f, 0.5f, 0.5f, 1};
};
inline constexpr HoverboardTuning kHoverboard{};

class overBoardCont : public StandardWeaponCont {
 public:
  /// The clips of `application`.
  enum Clip { kExhausted, kArrived, kMounting, kTick, kClipCount };
  /// The hit detector's values saved at set-up, in this order.
  enum Saved { kDamage, kChocWeapon, kChocHead, kChocMember, kChocSmallMember, kSavedCount };

  /// Entry 0 to the first hand, entry 1 to the second; the switch moves them to the feet and back.
  std::array<Ref<HingeJoint2D>, 2> boardHinges;
  bool stance = false;  // false held, true riding (or being mounted)
  int speedHoverboard = 20;
  overBoardStance* StanceSwitch = nullptr;
  std::vector<const AudioClip*> application = std::vector<const AudioClip*>(kClipCount, nullptr);
  SpriteRenderer* bar = nullptr;          // the energy bar
  SpriteRenderer* spOverboard = nullptr;  // the board's own sprite
  float speedMain = 0;                    // stick force on the held board, N per unit of stick
  Rigidbody2D* rbBoard = nullptr;
  float energy = 0;
  bool droite = true;
  Transform* jet = nullptr;
  ParticleSystem* ps = nullptr;
  std::vector<float> data = std::vector<float>(kSavedCount, 0.f);
  Ref<Rigidbody2D> rbGrab;
  bool tG = false;
  bool mega = false;
  int time = 0;
  bool tr = false;
  AudioSource* source = nullptr;
  Collider2D* boardCollider = nullptr;

  overBoardCont();
  void Awake() override;
  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  void OnCollisionEnter2D(const Collision2D& col) override;

  /// Saves the hit detector's five values into `data`.
  void crask();
  /// Writes them back.
  void unCrask();
  /// Switches the board's collider back on (delayed call).
  void reactiveCC();
  /// The switch is carrying the board between hands and feet.
  bool Switching() const;

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override {}  // the indicator shows the energy, not the cooldown
  SpriteRenderer* Indicator() const override { return bar; }
  void StickPush() override {}

 private:
  void ShowEnergy();
  void Hold();
  void Ride();
  void Pose();
  void PauseCollider();
  void Play(Clip c, float volume);
};

}  // namespace game
