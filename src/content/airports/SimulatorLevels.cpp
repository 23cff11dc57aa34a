#include "content/airports/SimulatorLevels.h"

#include "engine/scene/Scene.h"
#include "levels/simulator/Level6Missions.h"

namespace torvane {
namespace {

template <class Kind>
void Register(std::string_view name) {
    Scene::RegisterTemplate(std::string("Levels/") + std::string(name), [](SceneObject& root) { root.Add<Kind>(); });
}

} // namespace

void RegisterSimulatorLevels() {
    Register<Level6_Mission01>("level6mission01");
    Register<Level6_Mission02>("level6mission02");
    Register<Level6_Mission03>("level6mission03");
    Register<Level6_Mission04>("level6mission04");
}

} // namespace torvane
