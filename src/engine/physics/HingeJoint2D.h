#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Revolute joint. jointAngle = connected body angle - own angle - referenceAngle (degrees),
/// so it grows when this body turns clockwise relative to the connected one; the motor and
/// limits work on that same angle.
class HingeJoint2D : public AnchoredJoint2D {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool u);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D l);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool u);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D m);
  /// Degrees; 0 until the joint exists.
  float jointAngle() const;
  /// Degrees per second.
  float jointSpeed() const;
  /// Angle between the bodies taken at the last creation, degrees.
  float referenceAngle() const { return referenceAngle_; }
  /// Current motor torque, N·m.
  float motorTorque() const;

 protected:
  b2Joint* Create(b2World& w, b2Body* own, b2Body* other) override;
  void AfterCreate() override;

 private:
  JointAngleLimits2D limits_;
  JointMotor2D motor_;
  float referenceAngle_ = 0;
  bool useLimits_ = false;
  bool useMotor_ = false;
};

}  // namespace eng
