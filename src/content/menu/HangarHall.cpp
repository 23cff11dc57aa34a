#include "content/menu/MenuParts.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "menus/home/AircraftPresentation.h"
#include "menus/home/RotateHangar.h"

namespace torvane::MenuParts {

namespace {

// The hall, in metres: the floor's centre is its origin, the doors face +z.
constexpr float Width = 60, Height = 17, Length = 70, Bay = 7;

constexpr Color Concrete = Color::Hex(0x8b8d8c), Steel = Color::Hex(0x4c5560), Cladding = Color::Hex(0xb7bdc2),
                Paint = Color::Hex(0xe0a526), Lamp = Color::Hex(0xfff4de);

void Block(SceneObject& hall, std::string_view name, Vec3 at, Vec3 size, Color tint, float gloss = 0.05f) {
    hall.AddChild(name, at).Add<MeshRenderer>(Shapes::Box(size), Material::Lit(tint, gloss));
}

void BuildShell(SceneObject& hall) {
    Block(hall, "Floor", {0, -0.5f, 0}, {Width, 1, Length}, Concrete, 0.35f);
    Block(hall, "Roof", {0, Height + 0.3f, 0}, {Width, 0.6f, Length}, Steel);
    Block(hall, "WallLeft", {-Width / 2, Height / 2, 0}, {0.6f, Height, Length}, Cladding);
    Block(hall, "WallRight", {Width / 2, Height / 2, 0}, {0.6f, Height, Length}, Cladding);
    Block(hall, "WallBack", {0, Height / 2, -Length / 2}, {Width, Height, 0.6f}, Cladding);
    Block(hall, "Doors", {0, Height / 2, Length / 2}, {Width, Height, 0.6f}, Steel.WithAlpha(1) * 1.3f);
    // Door leaves and their seams, a kick strip of safety paint along the walls.
    for (int leaf = -3; leaf <= 3; ++leaf)
        Block(hall, "DoorSeam", {leaf * Width / 7, Height / 2, Length / 2 - 0.35f}, {0.25f, Height, 0.1f}, Steel);
    for (const float side : {-1.0f, 1.0f})
        Block(hall, "KickStrip", {side * (Width / 2 - 0.35f), 0.6f, 0}, {0.1f, 1.2f, Length}, Paint);
    Block(hall, "KickStrip", {0, 0.6f, -Length / 2 + 0.35f}, {Width, 1.2f, 0.1f}, Paint);

    // Girts across the cladding, so that the walls read as built rather than painted.
    for (const float y : {5.5f, 11.0f}) {
        for (const float side : {-1.0f, 1.0f})
            Block(hall, "Girt", {side * (Width / 2 - 0.4f), y, 0}, {0.2f, 0.35f, Length}, Steel);
        Block(hall, "Girt", {0, y, -Length / 2 + 0.4f}, {Width, 0.35f, 0.2f}, Steel);
    }

    // The frame: columns along both walls and a truss over each bay.
    for (float z = -Length / 2 + Bay / 2; z < Length / 2; z += Bay) {
        for (const float side : {-1.0f, 1.0f})
            Block(hall, "Column", {side * (Width / 2 - 0.7f), Height / 2, z}, {0.8f, Height, 0.8f}, Steel);
        Block(hall, "Truss", {0, Height - 0.6f, z}, {Width, 1, 0.45f}, Steel);
    }
}

void BuildFloorMarks(SceneObject& hall) {
    SceneObject& marks = hall.AddChild("Marks", {0, 0.01f, 0});
    const auto mark = [&marks](Vec3 at, Vec3 size) {
        marks.AddChild("Mark", at).Add<MeshRenderer>(Shapes::Box(size), Material::Lit(Paint, 0.3f));
    };
    mark({0, 0, 17}, {0.4f, 0.02f, Length / 2 - 1}); // The taxi line out through the doors.
    mark({-13, 0, 0}, {0.3f, 0.02f, 40});
    mark({13, 0, 0}, {0.3f, 0.02f, 40});
    mark({0, 0, -20}, {26.3f, 0.02f, 0.3f});
    hall.AddChild("Turntable", {0, 0.02f, 0})
        .Add<MeshRenderer>(Shapes::Cylinder(11, 11, 0.04f, 48), Material::Lit(Color::Hex(0x3d4247), 0.55f));
}

void BuildLights(SceneObject& hall) {
    SceneObject& lights = hall.AddChild("Lights");
    Halo& glow = lights.Add<Halo>();
    auto panel = Material::Unlit(Lamp);
    for (float z = -Length / 2 + Bay; z < Length / 2 - 1; z += Bay)
        for (const float x : {-18.0f, -6.0f, 6.0f, 18.0f}) {
            const Vec3 at{x, Height - 1.3f, z};
            lights.AddChild("Panel", at).Add<MeshRenderer>(Shapes::Box({2.2f, 0.12f, 4.5f}), panel);
            glow.AddLamp(at - Vec3(0, 0.2f, 0), Lamp.WithAlpha(0.5f), 3.5f);
        }
}

/// A shot of the presentation, in the hall's own coordinates.
struct Shot {
    Vec3 From, To, LookFrom, LookTo;
    float FieldFrom, FieldTo, Seconds;
};

// A low sweep past the nose, a high pass over the top, a close look at the tail and a dolly down the side.
constexpr Shot Shots[] = {
    {{-11, 1.3f, 15}, {9, 1.6f, 14}, {0, -1, 1}, {0, -0.6f, -1}, 42, 36, 8},
    {{16, 11, -12}, {13, 12, 10}, {0, -2, -3}, {0, -1.5f, 3}, 48, 44, 9},
    {{5, 2.2f, -14}, {-6, 2.8f, -13}, {0, 0, -4}, {0, -0.3f, 0}, 36, 30, 7},
    {{-18, 3.5f, -8}, {-17, 3, 8}, {0, -0.5f, -5}, {0, -0.5f, 5}, 40, 40, 8},
};

} // namespace

SceneObject& Hangar(SceneObject& scene, Camera& camera, Vec3 at) {
    SceneObject& hall = scene.AddChild("Hangar", at);
    hall.Add<AircraftPresentationManager>();
    BuildShell(hall);
    BuildFloorMarks(hall);
    BuildLights(hall);
    // Below the model, so that it stands clear above the hangar view's panel.
    SceneObject& center = hall.AddChild("Center", {0, -0.5f, 0});

    auto& presentation = camera.Object().Add<AircraftPresentation>();
    presentation.targetCamera = &camera;
    presentation.center = &center;
    SceneObject& shots = hall.AddChild("Shots");
    for (const Shot& shot : Shots) {
        auto& set = shots.AddChild("Shot").Add<AircraftPresentationSet>();
        set.from = at + shot.From;
        set.to = at + shot.To;
        set.lookFrom = at + shot.LookFrom;
        set.lookTo = at + shot.LookTo;
        set.POVfrom = shot.FieldFrom;
        set.POVto = shot.FieldTo;
        set.duration = shot.Seconds;
        set.NoiseAmount = 0.03f;
        set.NoiseFrequency = 0.6f;
        presentation.sets.push_back(&set);
    }
    presentation.SetEnabled(false);
    camera.Object().Add<RotateHangar>().SetEnabled(false);
    return hall;
}

} // namespace torvane::MenuParts
