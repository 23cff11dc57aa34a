/*
 * Hangs groups of glowing lamps, and the painted frames that carry them, under a parent object. A
 * `LightsGroup` on the group's object holds the quality level, and a `Halo` on that object or
 * below it draws the glow. The night, day and blinking builders return that halo without lamps,
 * and the caller adds them; the running lamps are complete when built, with one halo for each
 * place.
 */
#include "content/environment/Lamps.h"

#include "airports/AirportHalos.h"
#include "engine/render/MeshRenderer.h"
#include "navigation/lights/LightSequence.h"
#include "navigation/lights/LightsGroup.h"
#include "navigation/lights/TimeLights.h"

namespace torvane {

namespace {

SceneObject& AddGroup(SceneObject& parent, std::string_view name, int qualityLevel) {
    SceneObject& group = parent.AddChild(name);
    group.Add<LightsGroup>(qualityLevel);
    return group;
}

} // namespace

Halo& AddNightLamps(SceneObject& parent, std::string_view name, int qualityLevel) {
    return AddGroup(parent, name, qualityLevel).Add<Halo>();
}

Halo& AddDayLamps(SceneObject& parent, std::string_view name, bool againstParent) {
    constexpr float DaylightShare = 0.2f; ///< Of a lamp's glow at night.
    SceneObject& holder = parent.AddChild(name);
    SceneObject& group = holder.AddChild("Lamps");
    group.Add<LightsGroup>(0).inverted = true;
    // Sits on the holder, outside the group it is given. Only the side chosen here gets a group;
    // the other keeps its default.
    auto& facing = holder.Add<DirectionalHalo>();
    (againstParent ? facing.backwardGroup : facing.forwardGroup) = &group;
    Halo& halo = group.Add<Halo>();
    // Already set on the halo returned, so a caller that assigns `Intensity` replaces the daylight
    // share.
    halo.Intensity = DaylightShare;
    return halo;
}

void AddLampFrames(SceneObject& parent, std::span<const LampBar> bars) {
    constexpr float Arm = 0.25f, Mast = 0.3f;
    constexpr float MastSpacing = 8;              ///< Metres of arm to one mast under it.
    constexpr Color Paint = Color::Hex(0xD9822B); // Orange, to be seen against grass.
    Mesh frames;
    for (const LampBar& bar : bars) {
        // Lowered by half its thickness, so that the arm's top lies at the height of the lamps.
        frames.Append(Shapes::Box({2 * bar.HalfWidth + 2 * Arm, Arm, Arm}), PoseMatrix(bar.Centre - AxisY * (Arm / 2)));
        // A half width of 10 gives 1 + int(20 / 8) = 3 masts, at x = -10, 0 and 10. A bar narrower
        // than 8 m gets one in the middle, which also avoids dividing by zero below.
        const int masts = 1 + int(2 * bar.HalfWidth / MastSpacing);
        for (int mast = 0; mast < masts; ++mast) {
            const float x = masts == 1 ? 0 : bar.HalfWidth * (2 * float(mast) / float(masts - 1) - 1);
            // From the arm's underside down to the parent's y = 0, which is taken as the ground.
            const float height = bar.Centre.y - Arm;
            frames.Append(Shapes::Box({Mast, height, Mast}), PoseMatrix(bar.Centre + Vec3(x, -Arm - height / 2, 0)));
        }
    }
    // Once the last box is in, since this reaches only the vertices present.
    for (Color& color : frames.Colors) color = Paint;
    parent.AddChild("Frames").Add<MeshRenderer>(std::move(frames), Material::Lit());
}

Halo& AddBlinkingLamps(SceneObject& parent, std::string_view name, float cycle, float onTime, int qualityLevel) {
    SceneObject& group = AddGroup(parent, name, qualityLevel);
    Halo& halo = group.AddChild("Lamps").Add<Halo>();
    // Given its times before the group adopts it, so that it is never attached without them.
    auto blinker = std::make_unique<TimeLights>();
    blinker->CicleTime = cycle;
    blinker->OnTime = onTime;
    group.Adopt(std::move(blinker));
    return halo;
}

void AddRunningLamps(SceneObject& parent, std::string_view name, std::span<const Vec3> places, Color color, float size,
                     int qualityLevel) {
    parent.BuildChild(name, [&](SceneObject& group) {
        group.Add<LightsGroup>(qualityLevel);
        std::vector<LightSequence*> chain;
        for (const Vec3& place : places) {
            SceneObject& lamp = group.AddChild("Flash", place);
            lamp.Add<Halo>(color, size).SetEnabled(false);
            chain.push_back(&lamp.Add<LightSequence>());
        }
        // A second pass, because a lamp can only link to one that exists. The remainder closes the
        // ring: three lamps run 0, 1, 2, 0, and a single one links to itself. With no places the
        // loop doesn't run.
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i]->First = i == 0;
            chain[i]->NextLight = chain[(i + 1) % chain.size()];
        }
    });
}

} // namespace torvane
