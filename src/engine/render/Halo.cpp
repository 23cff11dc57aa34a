/*
 * Gathers lamps as quads in one mesh and submits them as a single additive draw, each lamp's four
 * corners standing at its centre with only their texture coordinates to tell them apart.
 */
#include "engine/render/Halo.h"

#include "engine/render/gl/MeshBuffers.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

Halo::Halo() : surface(*Material::Translucent("Halo", Blend::Additive)) {}

Halo::Halo(Color color, float size) : Halo() {
    Tint = color;
    AddLamp({}, {}, size);
}

void Halo::AddLamp(Vec3 localPosition, Color color, float size, Vec3 row) {
    const auto first = std::uint32_t(quads.Positions.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        quads.AddVertex(localPosition, row, corner, color);
        // Half the width is the glow's radius: a size of 3 stores 1.5.
        quads.Uvs2.emplace_back(size / 2, 0);
    }
    quads.AddQuad(first, first + 1, first + 2, first + 3);
    quads.Touch();
    // The margin is a full width, that of the largest lamp, so LocalBounds halves it to get the
    // reach.
    surface.BoundsMargin = std::max(surface.BoundsMargin, size);
}

void Halo::SetLeastRadius(float pixels) {
    surface.Set("LeastRadius", pixels);
}

void Halo::Submit(DrawList& list) {
    surface.Tint = Tint.WithAlpha(Tint.a * Intensity);
    list.Add(quads, surface, Object().Drawn());
}

Bounds Halo::LocalBounds() const {
    Bounds box = MeshBuffers::BoundsOf(quads);
    if (box.IsEmpty()) return box;
    const float reach = surface.BoundsMargin / 2;
    return {box.Min - reach, box.Max + reach};
}

} // namespace torvane
