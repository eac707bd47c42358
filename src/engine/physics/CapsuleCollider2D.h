#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

enum class CapsuleDirection2D { Vertical, Horizontal };

/// Capsule filling `size`: round ends along `direction`; a circle when the long side is
/// not the direction's side.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  CapsuleDirection2D direction() const { return dir_; }
  void SetDirection(CapsuleDirection2D d);

 protected:
  void Build(ColliderBuilder& b) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D dir_ = CapsuleDirection2D::Vertical;
};

}  // namespace eng
