#pragma once

#include "engine/core/Data.h"
#include "engine/core/Mesh.h"

namespace torvane {

/// The plain shapes that buildings and ships are put together from. They stand on y = 0 and are white.
namespace Solids {

/// Flat faces between rings of as many points each, which run clockwise seen from above. The last is roofed over.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings);
/// A block whose top is `taper` times as wide and as long as its foot.
Mesh Block(Vec3 size, Vec2 taper = Vec2(1));
/// A profile of (half width, height) turned about the vertical, in flat faces. With four sides it is square.
Mesh Turned(const std::vector<Vec2>& profile, int sides);
/// A convex section of (x, y), clockwise seen from behind, drawn out along z.
Mesh Prism(const std::vector<Vec2>& section, float length);
/// Square bars from point to point.
Mesh Beams(const std::vector<Vec3>& points, float width);
/// A tapering tower of four braced legs.
Mesh Lattice(float footWidth, float topWidth, float height, float barWidth);

/// Whichever of those an entry of a prop describes.
Mesh Read(const Data& part);

} // namespace Solids

} // namespace torvane
