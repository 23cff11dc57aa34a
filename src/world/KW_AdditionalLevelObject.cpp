/*
 * Places the running level's extra objects when an airport is built. Each entry for that airport
 * is instantiated under the approach marker of its runway end. It may then be moved to the airport
 * itself, or to a reference point that stays when the airport goes.
 */
#include "world/KW_AdditionalLevelObject.h"

#include "levels/Level.h"
#include "navigation/KW_ILS.h"
#include "world/KW_ReferencePoint.h"
#include "world/KW_WorldManager.h"
#include "world/TryInstantiate.h"

namespace torvane {
namespace {

// The parity of runwayOrder tells the end: order 0 matches an entry with reverse false, order 1
// one with reverse true.
SceneObject* FindMarker(const KW_AdditionalLevelObject& entry, SceneObject& airport) {
    for (const KW_ILS* marker : airport.GetAllInChildren<KW_ILS>())
        if (marker->runwayIndex == entry.runway && (marker->runwayOrder % 2 == 1) == entry.reverse)
            return &marker->Object();
    return nullptr;
}

// The point takes over the object's name because LoadAdditionalObjecs searches Airs for a child
// called entry.id; that is how a later build of the airport knows the element exists. Without a
// point the object stays under its present parent.
void MakePermanent(const KW_AdditionalLevelObject& entry, SceneObject& object) {
    SceneObject* point =
        KW_ReferencePoint::CreateLinkedToILS(entry.ident, entry.runway, entry.reverse, {}, {}, entry.id);
    if (!point) return Log::Error("No reference point for {} at {}", entry.resourcePath, entry.ident);
    point->Name = object.Name;
    object.SetParent(point);
}

void Place(const KW_AdditionalLevelObject& entry, SceneObject& airport) {
    SceneObject* marker = FindMarker(entry, airport);
    if (!marker)
        return Log::Error("No marker of runway {} at {} for {}", entry.runway, entry.ident, entry.resourcePath);

    Log::Info("{}", entry.resourcePath);
    SceneObject* object = TryInstantiate(entry.resourcePath, *marker, [&](SceneObject& made) {
        made.SetLocalPosition(entry.localPosition);
        made.SetLocalEulerAngles(entry.localEuler);
        if (!entry.id.empty()) made.Name = entry.id;
    });
    if (!object) return;
    // Done after the pose is set, since localPosition and localEuler are measured from the marker.
    if (entry.noAntiZFighting) object->SetParent(&airport);
    if (entry.isPermanentElement) MakePermanent(entry, *object);
}

} // namespace

void KW_Main::LoadAdditionalObjecs(std::string_view airportIdent, SceneObject& airport) {
    for (const KW_AdditionalLevelObject& entry : Level::ActiveLevel->worldAdditionalObjects) {
        const bool placedBefore = entry.isPermanentElement && KW_WorldManager::instance->Airs->FindChild(entry.id);
        if (entry.ident == airportIdent && !placedBefore) Place(entry, airport);
    }
}

} // namespace torvane
