#pragma once
// The circular saw: a handle hinged to the hand and a blade spun by a motor on its own hinge,
// the spin turned by the side of the aim. One power: the blade grows and rides along surfaces.
#include <vector>

#include "match/combat/StandardWeaponCont.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

struct CircularSawCycleTuning {
  float spinSpeed = 1000.f;      // deg/s of the blade motor
  float spinDeadZone = 0.1f;     // stick x inside +-this keeps the spin as it is
  float sizeDelay = 0.1f;        // s after set-up before the handle takes the weapon's scale
  Color bladeReady{1, 1, 1, 1};
  Color handleReady{0, 1, 1, 1};
  Color bladeFired{0, 1, 1, 1};
  Color handleCooling{0.031f, 0.211f, 0.443f, 1};
};
inline constexpr CircularSawCycleTuning kCircularSawCycle{};

class CircularSawCont : public StandardWeaponCont {
 public:
  HingeJoint2D* hjRot = nullptr;  // the blade's motor hinge
  SpriteRenderer* spManche = nullptr;
  Rigidbody2D* rbManche = nullptr;
  std::vector<BoxCollider2D*> scie;  // the blade's teeth
  float maniment = 0;                // stick push on hand, handle and blade
  /// Steps of surface riding left (0 = not riding).
  int secondControl = 0;

  CircularSawCont();
  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  /// The handle takes the weapon's local scale (it no longer sits under the weapon).
  void size();

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override;

 private:
  void ShowReady();
  void Spin(float stickX);
};

}  // namespace game
