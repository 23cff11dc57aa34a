#pragma once

#include "engine/core/Data.h"
#include "engine/core/Mesh.h"

#include <span>

namespace torvane {

class SceneObject;

/// Level shapes gathered into one mesh: paving, or the paint on it. Places are (x, z) in the current frame, and a
/// later shape covers an earlier one.
class Markings {
public:
    /// Where the shapes that follow are laid.
    Mat4 Frame{1};
    Mesh Geometry;

    /// An outline, in either direction, whose every corner can be seen from the mean of them all.
    void Patch(std::span<const Vec2> outline, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// Dashes of `dash` metres, one in every `period`.
    void Dashes(Vec2 from, Vec2 to, float width, float dash, float period, Color color);
    /// Through the points, with mitred corners.
    void Stroke(std::span<const Vec2> points, float width, Color color);
    void Ring(Vec2 centre, float radius, float width, Color color);
    /// Digits that read towards +z.
    void Numerals(std::string_view digits, Vec2 centre, float height, Color color);
    /// An oval stain that fades out towards its rim.
    void Smudge(Vec2 centre, Vec2 size, Color color);
    /// Black streaks along z, scattered over an area where wheels touch down.
    void TyreMarks(Vec2 centre, Vec2 spread, int count);
    /// Entries with a `line`, `patch`, `ring` or `numerals`.
    void Read(const Data& entries);

    /// Draws the shapes as opaque paving with a grain, first of the opaque world; a mirror leaves it out if it is
    /// level.
    void ShowAsPaving(SceneObject& object) const;
    /// Draws them as paint over whatever lies in their plane; a mirror leaves it out if it is level.
    void ShowAsPaint(SceneObject& object) const;

private:
    /// How a stroke may be drawn longer far off: half of it, from its middle to its last point, and which end a
    /// corner lies at (-1 the first, 1 the last, 0 neither).
    struct Stretch {
        Vec2 HalfLength;
        float End;
    };

    /// Each vertex's stretch, with the half-length in the frame of the mesh.
    std::vector<Vec3> reaches;

    /// `side` runs from the middle line of a stroke out to this corner.
    std::uint32_t Corner(Vec2 place, Color color, Vec2 side = {}, const Stretch& stretch = {});
    bool Level() const;
    void AddUpward(std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

namespace PaintColors {
constexpr Color White = Color::Hex(0xE6E6E0), Yellow = Color::Hex(0xE2B632), Red = Color::Hex(0xB8352C);
} // namespace PaintColors

} // namespace torvane
