#pragma once

#include "map/MapMove.h"

namespace torvane {

class MapDetail;

/// The map that wraps around at the date line: two copies of the world image side by side, one world width apart,
/// swapped as the view passes half a world, with no horizontal limit to panning.
class MapMoveWorld : public MapMove {
public:
    Handle<SceneObject> Map2;
    Handle<MapDetail> mapDetail;

    void SetOffset(Vec2 offset) override;
    /// Brings pins that fell off one side of the screen back over the copy in view.
    void RepositionDoubleMap() override;

private:
    void PlaceSecondCopy();
};

} // namespace torvane
