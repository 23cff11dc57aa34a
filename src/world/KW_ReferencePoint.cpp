/*
 * Makes objects that follow a marker, a tagged object or a fixed place on the globe. The factory
 * functions check that the target exists, create the point under Airs and place it at once. From
 * then on UpdateEvery looks the target up by name again each time, so a marker that was rebuilt
 * under the same id is picked up.
 */
#include "world/KW_ReferencePoint.h"

#include "navigation/KW_ILS.h"
#include "navigation/TargetTag.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {
namespace {

constexpr float RefreshPeriod = 0.5f;

// The target must be set by aim before the first UpdateEvery, which places the point now instead
// of after the first period.
SceneObject* Create(std::string_view name, const std::function<void(KW_ReferencePoint&)>& aim) {
    return &KW_WorldManager::instance->Airs->BuildChild(name, [&](SceneObject& object) {
        auto& point = object.Add<KW_ReferencePoint>();
        point.updateEvery = RefreshPeriod;
        aim(point);
        point.UpdateEvery();
    });
}

const SceneObject* FindTagged(std::string_view name) {
    // Entries can be null, so each is tested before use.
    for (const TargetTag* tag : TargetTag::AllTargetTags)
        if (tag && tag->Object().Name == name) return &tag->Object();
    return nullptr;
}

} // namespace

SceneObject* KW_ReferencePoint::CreateLinkedToILS(std::string_view airportIdent, int runwayIndex, bool reverse,
                                                  Vec3 offset, Vec3 angleOffset, std::string_view scope) {
    // The closing underscore keeps runway 1 from matching runway 10: "LIPX_1_" is no prefix of an
    // id that starts with "LIPX_10_".
    const std::string prefix = fmt::format("{}_{}_", airportIdent, runwayIndex);
    std::vector<const KW_ILS*> ends;
    for (const KW_ILS* marker : KW_ILS::AllILSs)
        if (marker && marker->ILS_ID.starts_with(prefix)) ends.push_back(marker);
    // Both ends must be there, even though one is followed: only the sorted pair tells which
    // marker is the low end, at index 0, and which the high end, at index 1.
    if (ends.size() < 2) return nullptr;
    std::ranges::sort(ends, {}, &KW_ILS::runwayOrder);

    const std::string& id = ends[reverse ? 1 : 0]->ILS_ID;
    return Create(fmt::format("ReferencePointTo_ILS_{}_{}", id, scope), [&](KW_ReferencePoint& point) {
        point.ILS_ID_Target = id;
        point.Offset = offset;
        point.AngleOffset = angleOffset;
    });
}

SceneObject* KW_ReferencePoint::CreateLinkedToILS(std::string_view airportIdent, bool reverse, std::string_view scope) {
    return CreateLinkedToILS(airportIdent, 0, reverse, {0, 10, 0}, {-5, 180, 0}, scope);
}

SceneObject* KW_ReferencePoint::CreateLinkedToTargetTag(std::string_view ident, Vec3 offset, std::string_view scope) {
    if (!FindTagged(ident)) return nullptr;
    return Create(fmt::format("ReferencePointTo_IDENT_{}_{}", ident, scope), [&](KW_ReferencePoint& point) {
        point.IdentTarget = ident;
        point.Offset = offset;
    });
}

SceneObject* KW_ReferencePoint::CreateLinkedToWorldPoint(float latitude, float longitude, float altitude,
                                                         float orientation, std::string_view scope) {
    // The casts cut off the fractions, so latitude 45.39 appears as 45; points within the same
    // whole degrees and altitude need different scopes to get different names.
    const auto name =
        fmt::format("ReferencePointTo_Coord_{}_{}_{}_{}", int(longitude), int(latitude), int(altitude), scope);
    return Create(name, [&](KW_ReferencePoint& point) {
        point.Latitude = latitude;
        point.Longitude = longitude;
        point.Altitude = altitude;
        point.Orientation = orientation;
    });
}

// With neither id set, the point is recomputed from its coordinates, which keeps it right after
// the origin has shifted. If a target is set but not found, nothing moves.
void KW_ReferencePoint::UpdateEvery() {
    if (ILS_ID_Target.empty() && IdentTarget.empty()) {
        Object().SetPosition(KW_WorldManager::instance->WorldPositionFromCoords(Latitude, Longitude, Altitude) +
                             Offset);
        Object().SetEulerAngles({0, Orientation, 0});
    } else if (const SceneObject* target = Target()) {
        // The offset is added along the world's axes and does not turn with the target: {0, 10, 0}
        // is ten metres up whatever the runway's heading.
        Object().SetPosition(target->Position() + Offset);
        Object().SetEulerAngles(target->EulerAngles() + AngleOffset);
    }
}

const SceneObject* KW_ReferencePoint::Target() const {
    if (ILS_ID_Target.empty()) return FindTagged(IdentTarget);
    for (const KW_ILS* marker : KW_ILS::AllILSs)
        if (marker && marker->ILS_ID == ILS_ID_Target) return &marker->Object();
    return nullptr;
}

} // namespace torvane
