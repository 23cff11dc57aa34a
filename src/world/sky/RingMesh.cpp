/*
 * Turns a profile into a surface ring by ring, joining each ring to the one before it with quads;
 * the horizon's disc is a flat profile passed through the same code.
 */
#include "world/sky/RingMesh.h"

#include "engine/render/Lighting.h"

namespace torvane {

Mesh RingMesh(std::span<const Vec2> profile, int sides) {
    Mesh mesh;
    for (const Vec2& point : profile) {
        const auto ring = std::uint32_t(mesh.Positions.size());
        for (int side = 0; side < sides; ++side) {
            const float angle = 360.0f * side / sides;
            mesh.Positions.emplace_back(point.x * SinDeg(angle), point.y, point.x * CosDeg(angle));
            // The remainder closes the ring: with 48 sides, side 47 joins side 0.
            const std::uint32_t here = ring + side, next = ring + (side + 1) % sides;
            if (ring > 0) mesh.AddQuad(here - sides, here, next, next - sides);
        }
    }
    return mesh;
}

Mesh HorizonDisc(float firstRadius, float growth) {
    // The radius must start above 0 and `growth` exceed 1, or the loop may never reach the fog's
    // end.
    std::vector<Vec2> profile{{0, 0}, {firstRadius, 0}};
    while (profile.back().x < Lighting().FogEnd * 1.02f) profile.push_back(profile.back() * growth);
    return RingMesh(profile, 48);
}

} // namespace torvane
