#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

class GameObject;

/// Position (3D, z orders drawing), rotation about z in degrees and 3D scale, local to the parent.
/// World values compose the parent chain: position through the parent's scale and rotation,
/// rotations add, scales multiply.
class Transform {
 public:
  explicit Transform(GameObject* go) : go_(go) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return go_; }

  Vec3 localPosition() const { return localPos_; }
  void SetLocalPosition(Vec3 p);
  /// Local rotation about z, degrees (as set; not wrapped).
  float localEulerZ() const { return localRot_; }
  void SetLocalEulerZ(float deg);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  void SetPosition(Vec2 p) { SetPosition(Vec3{p.x, p.y, position().z}); }
  /// World rotation about z, degrees, read back in [0, 360).
  float eulerZ() const;
  void SetEulerZ(float deg);
  /// World scale: the product of the chain's local scales.
  Vec3 lossyScale() const;

  void Translate(Vec3 d) { SetPosition(position() + d); }
  void Rotate(float deg) { SetLocalEulerZ(localRot_ + deg); }

  /// Local point to world (scale, rotation, translation of the whole chain).
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  /// Direction to world: rotation only.
  Vec2 TransformDirection(Vec2 local) const;
  Vec2 InverseTransformDirection(Vec2 world) const;
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }

  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose (position, rotation, scale) is kept.
  void SetParent(Transform* p, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  /// Direct child by name, or a path "a/b/c"; nullptr when absent.
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;

  /// Bumped by every user change of this transform or of an ancestor; physics reads it to
  /// know when a body must be teleported or a collider rebuilt.
  uint32_t version() const { return version_; }

  /// Physics writes the simulated pose back through this; it does not bump version().
  void SetWorldPoseFromPhysics(Vec2 pos, float eulerZDeg);

 private:
  friend class GameObject;
  friend class Scene;
  void Bump();
  void DetachFromParent();

  GameObject* go_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPos_{};
  float localRot_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint32_t version_ = 1;
};

}  // namespace eng
