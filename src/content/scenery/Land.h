#pragma once

#include "engine/core/Data.h"
#include "engine/core/HeightField.h"

#include <memory>

namespace torvane {

class KalvexWater;
class SceneObject;
struct SplatMap;

/// A scenario's ground, from the pictures that the land baker made of its description.
class Land {
public:
    explicit Land(std::string_view scenario);

    /// The point of the ground, or of the sea bed, at a place on the map.
    Vec3 At(Vec2 place) const;

    /// Adds the solid "Terrain" with its woods, and gives the sea its shallows.
    void Build(SceneObject& scene, KalvexWater& sea) const;
    /// Paints, on any thread, the pictures that `Build` and the first frame find kept: those of its layers, of its
    /// slopes and of the sea's shallows, and has them sent to the card ahead.
    void Prepare() const;

private:
    std::vector<Vec3> TreePlaces(const SplatMap& cover) const;

    std::string folder;
    Data data;
    Vec3 corner;
    std::shared_ptr<HeightField> heights;
};

} // namespace torvane
