/*
 * Builds the burnt, broken version of an aircraft as a hidden child object with explosion, fire
 * and flying debris. BuildWreck looks up the airframe and makes its mesh once, and later wrecks of
 * the same airframe share it. WreckMesh merges the airframe's pieces, chars them and then breaks
 * off three ends.
 */
#include "aircraft/effects/Rubble.h"
#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/model/AircraftModel.h"
#include "content/aircraft/model/Airframe.h"
#include "engine/core/Noise.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

#include <map>

namespace torvane {

namespace {

/// Blackest around the tanks.
void Char(Skin& skin, float length) {
    for (Face& face : skin.Faces)
        for (Face::Corner& corner : face.Corners) {
            // Distance from the origin as a share of the length, roughened by noise. Without
            // noise, a corner half a length away scores 0.5 and keeps about 70% of the way to its
            // dimmed colour.
            const float spared =
                Length(corner.Position) / length + 0.5f * Noise::Gradient(Horizontal(corner.Position) * 0.6f);
            corner.Colour = Lerp(Color::Hex(0x141210), corner.Colour * 0.6f, SmoothStep(0.15f, 0.7f, spared));
        }
}

/// Tears off what lies beyond `at` in a direction, and leaves it askew.
void Break(Skin& skin, Vec3 at, Vec3 direction, Vec3 twist) {
    // The noise bends the cutting plane into a ragged edge.
    Skin fragment = skin.CutOff([&](Vec3 point) {
        return Dot(point - at, direction) + 0.8f * Noise::Gradient(Vec2(point.x + point.z, point.y) * 2.3f);
    });
    // Read from the right: the break point moves to the origin, the fragment twists about it, then
    // goes back 1.1 further out and 0.2 lower.
    skin.Append(
        fragment.Transform(PoseMatrix(at + direction * 1.1f - AxisY * 0.2f, FromEuler(twist)) * PoseMatrix(-at)));
}

Mesh WreckMesh(const Airframe& airframe) {
    const Bounds& extent = airframe.Geometry.Extent;
    Skin skin = airframe.Merged(false);
    // Charring comes before the breaks, while corners still stand at their original distance from
    // the middle.
    Char(skin, extent.Size().z);
    Break(skin, AxisZ * (0.4f * extent.Max.z), AxisZ, {6, 24, -32});
    Break(skin, AxisX * (0.45f * extent.Min.x), -AxisX, {8, -28, 14});
    Break(skin, AxisZ * (0.5f * extent.Min.z), -AxisZ, {-5, 14, 22});
    return skin.ToMesh();
}

} // namespace

SceneObject& BuildWreck(SceneObject& parent, std::string_view id) {
    static std::map<const Airframe*, std::shared_ptr<Mesh>> meshes;
    const Airframe& airframe = Airframe::Of(id);
    // A reference into the map, so the mesh made below is stored for the next call.
    std::shared_ptr<Mesh>& mesh = meshes[&airframe];
    // With nothing to draw on, the wreck needs no shape.
    if (!mesh && Graphics::IsAvailable()) mesh = std::make_shared<Mesh>(WreckMesh(airframe));

    SceneObject& wreck = parent.AddChild("Wreck");
    // Stays hidden until something activates it.
    wreck.SetActive(false);
    const auto soot = Material::Lit();
    // The torn skin is open, so its inner side has to be drawn too.
    soot->Culling = Cull::None;
    wreck.Add<MeshRenderer>(mesh ? mesh : std::make_shared<Mesh>(), soot);
    AircraftEffects::AddExplosion(wreck);
    AircraftEffects::AddFire(wreck, 0.22f * airframe.Geometry.Extent.Size().z);

    auto& debris = wreck.Add<RubbleCreater>();
    debris.bits = "Aircrafts/Shared/Rubble";
    debris.vel = 16;
    debris.up = 24;
    debris.useUp = true;
    return wreck;
}

} // namespace torvane
