#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Sprite;

/// The scroll bar of a side list that has more rows than it shows: its thumb is as long, against the track, as the
/// share of the rows in sight, and stands where they are. A list that shows every row has no bar.
class SideListBar : public Behaviour {
public:
    Handle<SceneObject> Rows; ///< The list's rows, which its carousel moves.
    Handle<Sprite> Track, Thumb;

    void OnFrame(float dt) override;

private:
    int RowCount() const;
};

} // namespace torvane
