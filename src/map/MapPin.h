#pragma once

#include "engine/core/Handle.h"
#include "world/KW_Waypoint.h"

#include <memory>
#include <string>

namespace torvane {

class SceneObject;

/// Anything drawn on the map at a place, but for the batched icons and the route line. Only the pins that pass the
/// map's visibility pass have an object; the rest are this record alone. Zooms are the map camera's half-height.
/// Made with `std::make_shared`: the map keeps pins through shared pointers.
class MapPin : public KW_Coordinate, public std::enable_shared_from_this<MapPin> {
public:
    static constexpr std::string_view CITY_ID_PREFIX = "CITY__";

    /// How the visibility pass treats a pin.
    enum class ForceType : std::int32_t {
        None,               ///< Inside its zoom window, and kept apart from shown pins of its `Level`.
        DontMatchColliding, ///< Inside its zoom window, however crowded.
        ShowAlways,         ///< At every zoom.
        ForceHide,          ///< Never.
    };

    std::string Id;     ///< The key of the pin in the map, and the name of its object.
    float Angle = 0;    ///< Degrees, clockwise on the map.
    float ZoomFrom = 2; ///< Shown below this zoom,
    float ZoomTo = 0;   ///< and down to this one.
    std::string Title;
    std::string Description;
    std::string ResourceName; ///< Its template, which names its pool too.
    float AreaSize = 0;
    int Level = 0;
    ForceType Force = ForceType::None;
    int Count = 0;
    Vec3 Position; ///< In the scene, as when it was last shown or refreshed.
    Handle<SceneObject> PinObject;
    std::shared_ptr<KW_Waypoint> Waypoint; ///< May be null.

    MapPin(std::string id, float latitude, float longitude, float angle, float zoomFrom, float zoomTo,
           std::string title, std::string description, std::string resourceName, int level, ForceType force,
           int count = 0, std::shared_ptr<KW_Waypoint> waypoint = nullptr);

    bool InZoomWindow(float zoom) const { return ZoomFrom > zoom && zoom >= ZoomTo; }
    std::string ToString() const;
};

} // namespace torvane
