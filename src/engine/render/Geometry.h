#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace eng::geom {

/// Segments for a circle of `pixelRadius`: enough to look round, bounded for cost.
int CircleSegments(float pixelRadius);
/// Ellipse outline, counter-clockwise, appended to `out`.
void EllipseOutline(Vec2 center, Vec2 radii, int segments, std::vector<Vec2>& out);
/// Stadium of `size` along its longer axis, counter-clockwise, appended to `out`.
void CapsuleOutline(Vec2 center, Vec2 size, int segmentsPerEnd, std::vector<Vec2>& out);
/// Twice the signed area: positive when counter-clockwise.
float SignedArea2(const std::vector<Vec2>& poly);
bool IsConvex(const std::vector<Vec2>& poly);
/// Ear clipping of a simple polygon (either winding) into triangles appended to `tris`
/// (three points each). Degenerate or self-crossing input falls back to a fan.
void Triangulate(const std::vector<Vec2>& poly, std::vector<Vec2>& tris);

}  // namespace eng::geom
