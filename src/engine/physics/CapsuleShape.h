#pragma once
// Internal to the physics module: a capsule as one rounded polygon.
#include <box2d/box2d.h>

namespace eng {

/// A capsule as one fixture: a thin box along the axis, rounded by the capsule's radius, so
/// Box2D collides it as one proxy. Its mass, inertia, point test and ray cast are those of the
/// two end circles and the box between them (what three fixtures gave); Box2D's own polygon
/// ray cast and point test ignore the rounding.
/// Box2D frees the clone as a plain b2PolygonShape, so this adds no member: the axis is kept in
/// the vertex slots past m_count, which no Box2D routine reads.
class CapsuleShape : public b2PolygonShape {
 public:
  /// `c` centre, `d` unit axis, `half` distance from the centre to each end circle, `r` radius.
  CapsuleShape(b2Vec2 c, b2Vec2 d, float half, float r);

  b2Shape* Clone(b2BlockAllocator* allocator) const override;
  bool TestPoint(const b2Transform& xf, const b2Vec2& p) const override;
  bool RayCast(b2RayCastOutput* out, const b2RayCastInput& in, const b2Transform& xf, int32 child) const override;
  void ComputeMass(b2MassData* md, float density) const override;

  b2Vec2 center() const { return m_centroid; }
  b2Vec2 axis() const { return m_vertices[6]; }
  float halfLength() const { return m_vertices[7].x; }
  float radius() const { return m_radius; }
  /// The three parts the capsule stands for: the circles at both ends and the box between.
  void Parts(b2CircleShape& endA, b2CircleShape& endB, b2PolygonShape& box) const;

 private:
  void Ends(b2CircleShape& endA, b2CircleShape& endB, b2Vec2 (&corners)[4]) const;
};

}  // namespace eng
