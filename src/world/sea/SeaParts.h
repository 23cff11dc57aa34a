#pragma once

#include "engine/core/Image.h"
#include "engine/core/Mesh.h"

#include <functional>
#include <optional>
#include <span>

namespace torvane {

/// The sea's disc dealt out by what its triangles need to read, so that each part is drawn by a program that reads
/// only that: the reflection where it may show some, and the map of the shallows where it may lie over some.
namespace SeaParts {

/// Whether a triangle may cover some of `area` on the screen, given where its corners fall there: one that reaches
/// behind the eye, whose corner has no place, may cover any of it.
bool MayCover(const Rect& area, std::span<const std::optional<Vec2>, 3> corners);

/// Deals the triangles of `mesh` among `parts` by the part that `partOf` gives for the first of each one's indices.
/// Each part keeps only the positions that its triangles use, so that a draw of it shades no others, and is touched
/// only when its triangles change.
void Deal(const Mesh& mesh, const std::function<std::size_t(std::size_t first)>& partOf, std::span<Mesh> parts);

} // namespace SeaParts

} // namespace torvane
