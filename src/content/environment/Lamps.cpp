#include "content/environment/Lamps.h"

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

Halo& AddBlinkingLamps(SceneObject& parent, std::string_view name, float cycle, float onTime, int qualityLevel) {
    SceneObject& group = AddGroup(parent, name, qualityLevel);
    Halo& halo = group.AddChild("Lamps").Add<Halo>();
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
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i]->First = i == 0;
            chain[i]->NextLight = chain[(i + 1) % chain.size()];
        }
    });
}

} // namespace torvane
