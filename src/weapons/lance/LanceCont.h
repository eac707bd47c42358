#pragma once
// The lance: held in both hands, each tied to it by a distance joint; the stick pushes the two
// hands opposite ways, which turns it. After every cooldown it draws one of two powers and
// lights that power's indicator; the second power is the spinning electric orb.
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class DistanceJoint2D;
}

namespace game {

struct LanceCycleTuning {
  Color dark{0, 0, 0, 1};  // both indicators, and while cooling down
  Color lit{0, 1, 1, 1};   // the drawn power's indicator
};
inline constexpr LanceCycleTuning kLanceCycle{};

class LanceCont : public StandardWeaponCont {
 public:
  /// Tie the lance to the first and to the second hand.
  DistanceJoint2D* hj1 = nullptr;
  DistanceJoint2D* hj2 = nullptr;
  /// The indicator of power 1 (`sp` is power 0's).
  SpriteRenderer* sp1 = nullptr;
  /// Shown while the orb power is drawn.
  GameObject* ElectricIndic = nullptr;

  LanceCont();
  void activePower(int numAbility, int NumTeam) override;

  /// Whether the orb power (entry 1 of `Abilities`) is running.
  bool OrbRunning() const;

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override;
  int DrawPower() override;
  /// The hands, not the lance, take the stick, unless the orb runs.
  void StickPush() override;

 private:
  void ShowDrawn();
  void Darken();
};

}  // namespace game
