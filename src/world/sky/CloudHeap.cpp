/*
 * Draws each heap as one mesh of quads whose four corners all sit at their puff's centre; the
 * corner signs and radius travel as texture coordinates, for the surface's program to spread them.
 * Submitting drops heaps that are too far or too deep in fog, then picks a prepared shape by the
 * object's id and adds it with a material common to all heaps.
 */
#include "world/sky/CloudHeap.h"

#include "engine/core/Noise.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"
#include "world/sky/CloudPictures.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

constexpr int ShapeCount = 12, PuffCount = 20;
constexpr float LargestPuff = 560; ///< Radius, metres.

/// Wide below and narrow above. The higher puffs come first, so that the lower ones lap over them.
Mesh MakeHeap(std::uint32_t seed) {
    Mesh mesh;
    // Each call hashes the next draw number, so the seed decides the whole heap, and a roll added
    // or moved changes those after it.
    auto roll = [&, draw = 0](float from, float to) mutable { return Lerp(from, to, Noise::Hash(draw++, 0, seed)); };
    const float size = roll(0.6f, 1), height = roll(250, 700), turn = roll(0, 360);
    for (int puff = 0; puff < PuffCount; ++puff) {
        // Falls from 1 at the first puff through 0.25 at the tenth after it to 0.0025 at the last,
        // which crowds the puffs near the base. The root spreads them evenly over the area instead
        // of bunching them in the middle.
        const float rise = Square(1 - float(puff) / PuffCount),
                    outward = (1 - 0.55f * rise) * std::sqrt(roll(0.05f, 1));
        // Steps of the golden angle keep successive puffs from lining up in spokes.
        const float around = puff * 137.5f, radius = LargestPuff * roll(0.75f, 1) * (1 - 0.3f * Square(outward));
        const Vec3 center =
            AngleAxis(turn, AxisY) *
            Vec3(1600 * outward * CosDeg(around), rise * height + 0.3f * radius, 950 * outward * SinDeg(around));
        const auto first = std::uint32_t(mesh.Positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh.AddVertex(center * size, AxisY, corner);
            mesh.Uvs2.emplace_back(radius * size, around * DegToRad);
        }
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

} // namespace

void CloudHeap::Submit(DrawList& list) {
    const Transform::DrawnPose pose = Object().Drawn();
    const Lighting& light = Lighting::Current();
    const float distance = Length(Vec3(pose.Position - list.View().Eye));
    constexpr float LostInFog = 3.5f; // optical depth
    // The first 1500 m count as free of fog, so nearer heaps are not dropped for it.
    if (!Sky::Instance || distance > light.FogEnd ||
        (distance - 1500) * light.DensityFrom(float(list.View().Eye.y)) > LostInFog)
        return;

    static std::array<Mesh, ShapeCount> shapes;
    const auto shape = std::uint32_t(Noise::Hash(int(Id()), 0) * ShapeCount);
    if (shapes[shape].Indices.empty()) shapes[shape] = MakeHeap(shape);

    static Material surface = *Material::Translucent("CloudHeap", Blend::Alpha);
    surface.MainTexture = CloudPuffPicture();
    // The mesh's positions are bare centres, so its bounds need these 840 m more to take in the
    // puffs' breadth.
    surface.BoundsMargin = LargestPuff * 1.5f;
    surface.Tint = Sky::Instance->CloudColor();
    surface.Set("CloudShade", Sky::Instance->CloudShade());
    list.Add(shapes[shape], surface, pose);
}

} // namespace torvane
