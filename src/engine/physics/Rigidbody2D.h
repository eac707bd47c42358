#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;

namespace eng {

class PhysicsWorld;
class Collider2D;

/// A simulated body. Colliders on this object and on children without a body of their own
/// attach to it. Units: world units, seconds, degrees; mass defaults to 1 (explicit), as
/// authored in prefabs. Setters before the object is awake are kept and applied on creation.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  BodyType bodyType() const { return type_; }
  /// Switches at run time; contacts are refiltered during the next step.
  void SetBodyType(BodyType t);
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  void SetIsKinematic(bool k) { SetBodyType(k ? BodyType::Kinematic : BodyType::Dynamic); }

  /// A non-simulated body keeps its colliders out of the world (no contacts, no queries).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool s);

  /// Kilograms (game units). An explicit mass survives collider rebuilds and type changes.
  float mass() const;
  void SetMass(float m);
  /// When on, mass comes from the colliders' area times their density.
  bool useAutoMass() const { return autoMass_; }
  void SetUseAutoMass(bool a);
  /// Rotational inertia about the centre of mass.
  float inertia() const;

  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float g);
  /// Continuous collision against moving bodies too (Box2D's bullet flag), so a fast shot
  /// cannot step through a thin limb. Costs a time-of-impact pass per step; shots only.
  bool isBullet() const { return bullet_; }
  void SetBullet(bool b);

  /// Units per second. Box2D caps travel at 2 units per step (100 u/s at 0.02 s); a faster
  /// velocity is logged once and capped.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  /// Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degPerSec);

  /// Body position (the object's world position). Setting it teleports now.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  /// Degrees, counter-clockwise; not wrapped. Setting it teleports now.
  float rotation() const;
  void SetRotation(float deg);

  /// Reached during the next step (velocity set to cover the distance in one step, restored
  /// afterwards). The last request before a step wins. Moves longer than Box2D's per-step
  /// caps (2 units, 90 degrees) teleport instead.
  void MovePosition(Vec2 target);
  void MoveRotation(float deg);
  /// When on, a kinematic body whose transform is set (by a tween, say) travels there during
  /// the next step, as a MovePosition and MoveRotation would, so what stands on it rides along
  /// and what it strikes is pushed, instead of teleporting. Off by default; SetPosition and
  /// SetRotation still teleport.
  bool followsTransform() const { return followsTransform_; }
  void SetFollowsTransform(bool f) { followsTransform_ = f; }

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Force in the body's local axes.
  void AddRelativeForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// Torque in N·m (Force) or an angular impulse (Impulse); counter-clockwise positive.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  RigidbodyConstraints2D constraints() const { return constraints_; }
  /// Frozen axes are held exactly; the body still collides.
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool f);

  Vec2 worldCenterOfMass() const;
  /// Local centre of mass, relative to the body origin, in world orientation-free body axes.
  Vec2 centerOfMass() const;
  /// Velocity of a world point moving with the body.
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();

  /// Any of this body's colliders touches a collider whose layer is in `mask` (as of the last step).
  bool IsTouchingLayers(uint32_t mask = 0xFFFFFFFFu) const;
  /// Colliders currently attached to this body. Do not keep the reference.
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  // Component hooks.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The Box2D body, or null before creation. For the engine and benchmarks.
  b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class Joint2D;
  bool WantsEnabled() const;
  void EnsureBody();
  void ApplyMass();
  bool Check(Vec2 v, const char* what) const;
  bool Check(float v, const char* what) const;
  /// Puts the body once in the world's list of moves for the next step.
  void QueueMove();

  b2Body* body_ = nullptr;
  b2Joint* freezeJoint_ = nullptr;  // emulates frozen axes
  std::vector<Collider2D*> colliders_;
  BodyType type_ = BodyType::Dynamic;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  Vec2 initVelocity_;
  float initAngularVelocity_ = 0;  // deg/s
  Vec2 frozenPos_;                 // held coordinates of frozen axes
  Vec2 savedVelocity_;             // restored after a move step
  float savedAngularVelocity_ = 0;
  Vec2 moveTarget_;
  float moveRotTarget_ = 0;
  Vec2 lastMoveStep_;              // the last move's travel and turn (radians), and its kind
  float lastTurnStep_ = 0;
  uint8_t lastMoveKind_ = 0;       // 1 position, 2 rotation
  Vec2 moveFrom_;                  // pose at the start of the last move step
  float turnFrom_ = 0;
  int stuckSteps_ = 0;             // steps the same move got the body nowhere
  bool quietMove_ = false;         // this step's move leaves Box2D's sleep timer running
  bool sleptUnderMove_ = false;    // Box2D put it to sleep during the last move
  uint32_t seenVersion_ = 0;
  uint32_t effectorStamp_ = 0;
  int depth_ = 0;
  bool simulated_ = true;
  bool autoMass_ = false;
  bool bullet_ = false;
  bool hasMove_ = false;
  bool hasMoveRot_ = false;
  bool movedThisStep_ = false;
  bool followsTransform_ = false;
  bool queuedMove_ = false;  // in the world's list of moves
  bool massDirty_ = true;
  bool freezeDirty_ = true;
  bool registered_ = false;
  bool live_ = false;       // between OnEnable and OnDisable
  bool wasAwake_ = true;    // written back last step
  bool warnedSpeed_ = false;
};

}  // namespace eng
