#pragma once

#include "engine/core/Maths.h"
#include "game/scene/UpdateEveryBase.h"

namespace torvane {

/// Keeps its object, and whatever hangs from it, at an approach marker, a target tag or a place on the globe, while
/// tiles are rebuilt and the origin shifts. While its target does not exist it waits where it is.
class KW_ReferencePoint : public UpdateEveryBase {
public:
    std::string ILS_ID_Target; ///< The marker to follow; failing that,
    std::string IdentTarget;   ///< the name of the tagged object to follow; failing that, the place below.
    float Latitude = 0, Longitude = 0, Altitude = 0, Orientation = 0;
    Vec3 Offset;
    Vec3 AngleOffset; ///< For a marker or a tag.

    // Each makes a point among the world's air elements, and gives null when the target is not there now. The `scope`
    // ends the object's name.

    /// At a runway's low end or, if `reverse`, at its high end.
    static SceneObject* CreateLinkedToILS(std::string_view airportIdent, int runwayIndex, bool reverse, Vec3 offset,
                                          Vec3 angleOffset, std::string_view scope);
    /// Ten metres above an end of the first runway, looking back up its approach.
    static SceneObject* CreateLinkedToILS(std::string_view airportIdent, bool reverse, std::string_view scope);
    static SceneObject* CreateLinkedToTargetTag(std::string_view ident, Vec3 offset, std::string_view scope);
    static SceneObject* CreateLinkedToWorldPoint(float latitude, float longitude, float altitude, float orientation,
                                                 std::string_view scope);

    void UpdateEvery() override;

private:
    const SceneObject* Target() const;
};

} // namespace torvane
