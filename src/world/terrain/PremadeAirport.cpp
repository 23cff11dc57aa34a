/*
 * Instantiates an airport's template and completes it from further templates. PlacePremadeAirport
 * names and tags the first child, Furnish fills its parts and adds extra objects, AddHalos lines
 * its runways, and the level makes its own changes last, on the finished airport. If the template
 * can't be instantiated, nothing is placed.
 */
#include "world/terrain/PremadeAirport.h"

#include "engine/physics/Collider.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "navigation/TargetTag.h"
#include "world/KW_AdditionalLevelObject.h"
#include "world/KW_WorldManager.h"
#include "world/TryInstantiate.h"

namespace torvane {
namespace {

const std::string Folder = "kworld/airports/";
/// By how much a runway's box is longer than the runway.
constexpr float BoxExcess = 1.01f;

void AddHalos(SceneObject& runway) {
    const auto* collider = runway.Get<Collider>();
    const auto* box = collider ? std::get_if<BoxShape>(&collider->Shape()) : nullptr;
    if (!box) return Log::Error("A runway of {} has no box", runway.Parent()->Name);
    // The box's width in whole metres selects the template: 45.7 gives HaloRunway_45.
    const std::string halo = fmt::format("{}HaloRunway_{}", Folder, int(box->Size.x));
    const float spacing = QualitySet::GlobalLevel > 1 ? 40 : 80;
    // Pairs run inwards from one spacing short of the ends. A box of 2020 m means a runway of 2000
    // m, so at a spacing of 40 they stand at ±960, ±920 and so on. Stopping at half a spacing
    // keeps the innermost two from crowding each other.
    for (float along = box->Size.z / BoxExcess / 2 - spacing; along >= spacing / 2; along -= spacing)
        for (const float side : {along, -along}) TryInstantiate(halo, runway, runway.TransformPoint(AxisZ * side));
}

void Furnish(SceneObject& container) {
    if (const SceneObject* parts = container.FindChild("Parts"))
        for (SceneObject* placeholder : parts->Children()) TryInstantiate(Folder + placeholder->Name, *placeholder);
    KW_Main::LoadAdditionalObjecs(container.Name, container);
    for (SceneObject* child : container.Children()) {
        if (child->Name == "over_runway") AddHalos(*child);
        if (child->Name == "Buildings" && QualitySet::GlobalLevel <= 1) child->Destroy();
    }
}

} // namespace

void PlacePremadeAirport(const KW_Airport& airport, SceneObject& parent, Vec3 position) {
    Log::Info("Loading airport:{}", airport.Ident);
    SceneObject* object = TryInstantiate(Folder + airport.Ident, parent, position);
    if (!object) return;
    object->Name = "Airport";
    // Listed before the check for emptiness, so even an empty airport is known to the world.
    KW_WorldManager::instance->InstantiatedElements.emplace_back(object);
    if (object->ChildCount() == 0) return Log::Error("The airport template of {} is empty", airport.Ident);

    SceneObject& container = object->Child(0);
    // Furnish passes this name on to look up additional objects, so it is set first.
    container.Name = airport.Ident;
    container.Add<TargetTag>(airport.Ident, true);
    Furnish(container);
    Level::ActiveLevel->CustomizeAirport(*object, airport);
}

} // namespace torvane
