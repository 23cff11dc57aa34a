/*
 * Gives Scene a builder for each level name: a mission's adds a single component to the root,
 * while the tour's also makes a button and ties it to the level both ways.
 */
#include "content/airports/SimulatorLevels.h"

#include "content/ui/Kit.h"
#include "engine/scene/Scene.h"
#include "levels/simulator/Level6Missions.h"
#include "levels/simulator/Level_TestAirports.h"

namespace torvane {
namespace {

template <class Kind>
void Register(std::string_view name) {
    // `name` is copied because + does not join a string to a string_view; the builder captures
    // nothing, so the view need not outlive this call.
    Scene::RegisterTemplate(std::string("Levels/") + std::string(name), [](SceneObject& root) { root.Add<Kind>(); });
}

/// The airport tour, with its one button at the top left.
void BuildTestAirports(SceneObject& root) {
    constexpr Vec2 ButtonSize = {200, 100};
    constexpr float Overhead = 1500; // Metres above the airport, for the view from above.
    auto& level = root.Add<Level_TestAirports>();
    level.StartY = Overhead;
    // Half the button's size in from the corner, (100, -50), so that a button centred there
    // touches both screen edges.
    SceneObject& corner = Kit::Edge(Kit::Screen(root), Pivots::TopLeft, {ButtonSize.x / 2, -ButtonSize.y / 2});
    Button& next = Kit::Plate(corner, "Next", {}, ButtonSize, [&level] { level.Next(); });
    Label& text = Kit::Line(next.Object(), "", {});
    // The label starts empty and shows what the level passes here; it is held by reference, so it
    // must outlive the level's calls.
    level.ShowButtonText = [&text](const std::string& shown) { text.Text = shown; };
}

} // namespace

void RegisterSimulatorLevels() {
    Register<Level6_Mission01>("level6mission01");
    Register<Level6_Mission02>("level6mission02");
    Register<Level6_Mission03>("level6mission03");
    Register<Level6_Mission04>("level6mission04");
    Scene::RegisterTemplate("Levels/testairports", BuildTestAirports);
}

} // namespace torvane
