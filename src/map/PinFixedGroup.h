#pragma once

#include "map/MapPin.h"

#include <memory>
#include <vector>

namespace torvane {

/// The clickable pins of a map, searched by distance on the globe. Repeated taps on one spot step through the pins
/// crowded there, nearest first.
class PinFixedGroup {
public:
    struct MapPinSearch {
        std::shared_ptr<MapPin> pin;
        float distance; ///< Kilometres.
    };

    /// One cycle for the whole program: a new group carries on where the last one was.
    static inline int cicles = 0;

    std::vector<std::shared_ptr<MapPin>> lists;
    KW_Coordinate lastPoint{-180, -180};
    float lastGroupDistance = -1;

    /// The pin nearest `c` within `minDistance` km; or, where several lie within the group distance, the next of
    /// them on each call at the same spot and zoom.
    std::shared_ptr<MapPin> nearAt(const KW_Coordinate& c, float minDistance);
};

/// What a screen installs on its map: the group of its clickable pins. The partition and size are kept for the record.
class PinFixedGroupManager {
public:
    PinFixedGroupManager(int part, float maxSize) : parts(part), size(maxSize) {}

    void Add(std::shared_ptr<MapPin> pin) { group.lists.push_back(std::move(pin)); }
    /// x is the longitude and y the latitude.
    std::shared_ptr<MapPin> nearAt(Vec3 position, float minDistance) {
        return group.nearAt({position.x, position.y}, minDistance);
    }
    int getPart(float /*zoom*/) const { return 0; }
    const PinFixedGroup& Group() const { return group; }

private:
    [[maybe_unused]] int parts;
    [[maybe_unused]] float size;
    PinFixedGroup group;
};

} // namespace torvane
