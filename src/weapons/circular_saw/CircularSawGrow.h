#pragma once
// The saw's power: the blade grows by 1.2 for the power's running time, and each time the grown
// blade meets a surface the fighter rides along it behind the blade, towards the aim's side.
#include <vector>

#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
struct AudioClip;
struct Collision2D;
}  // namespace eng

namespace game {

class CircularSawCont;
class Equilibre;

struct CircularSawGrowTuning {
  float growth = 1.2f;            // blade and teeth scale while grown
  float grownRadius = 1.f;        // blade collider radius while grown, before the scale
  float restRadius = 0.63f;       // and at rest
  int pushUntil = 130;            // steps left above which the handle is pushed along the ride
  float handlePush = 4.f;         // impulse on the handle along the ride, per step
  float downAimMin = 45.f;        // aim angle below the x axis, degrees, that keeps the balance off
  float downAimMax = 135.f;
  float turnOffset = 90.f;        // handle and hand turned to the aim plus this, degrees
  int rideSteps = 40;             // a fresh ride; a contact mid-ride adds to what is left / 5
  int rideCarryDivisor = 5;
  int rideForcesFrom = 15;        // steps left at and below which forces replace set velocities
  float rideAlongFactor = 0.8f;   // riding direction length, of the surface normal turned +90
  float torsoSpeed = 30.f;        // units/s (or N once forces take over) of the chest along the ride
  float pelvisSpeed = -5.f;       // of the pelvis
  float sawSpeed = 40.f;          // of the blade and the handle
  float limbPress = 70.f;         // N on hands, feet, legs and arms into the surface
  Color bladeSpent{0.2f, 0.2f, 0.2f, 1};
};
inline constexpr CircularSawGrowTuning kCircularSawGrow{};

class CircularSawGrow : public ABILITY_CLASS {
 public:
  CircularSawCont* saw = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  AudioSource* source = nullptr;
  const AudioClip* grow = nullptr;
  /// Signed angle from the aim to the x axis, degrees: 90 for an aim straight down.
  float ler = 0;
  CircleCollider2D* cc = nullptr;
  Vec2 solNorm{};
  Vec2 dirParal{};  // riding direction along the surface
  Vec2 dirPerp{};   // into the surface

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// True between the growth and its end.
  bool grown() const { return grown_; }

 private:
  void GrowBlade();
  void End();
  bool AimsDown() const;
  /// Turns the holder's torso balance off and clears the feet's jump flag.
  void BalanceOff();
  /// Turns back on only the balance the saw turned off, unless something else holds it off.
  void BalanceBack();
  void Ride();

  struct Rest {
    Ref<GameObject> go;
    Vec3 scale;
  };
  std::vector<Rest> rest_;  // blade and teeth scales before the growth
  std::vector<Ref<Equilibre>> balanceOff_;
  bool grown_ = false;
};

}  // namespace game
