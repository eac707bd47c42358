#pragma once
// The staff: held in both hands, each on a hinge of its own; the stick pushes the two hands
// apart, which turns the staff like a lever. One power, the growth.
#include "engine/core/Ref.h"
#include "match/combat/StandardWeaponCont.h"

namespace game {

class StaffCont : public StandardWeaponCont {
 public:
  Ref<HingeJoint2D> hj1;  // to the first hand; the growth slides the staff through it
  Ref<HingeJoint2D> hj2;  // to the second hand
  Ref<Rigidbody2D> main1, main2;
  Rigidbody2D* rb = nullptr;  // the staff's own body
  /// Stick force on `rb`, N per unit of stick. The inherited `maniement` is the force on
  /// each hand (opposite ways), and `Rb` stays unset: the usual push does not apply.
  float speed = 0;

  StaffCont();
  void FixedUpdate() override;

 protected:
  void OnInitWeapon() override;
};

}  // namespace game
