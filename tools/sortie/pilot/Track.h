#pragma once

#include "engine/core/Maths.h"

#include <string_view>
#include <vector>

namespace torvane {

/// A line through the air that the pilot has learnt from one of the wingman's routes.
class Track {
public:
    enum class Way { Out, Back };

    Track(std::string_view route, Way way);

    /// The point that lies `lead` metres further along than the place nearest to `here`.
    Vec3 PointAhead(Vec3 here, float lead) const;

private:
    std::vector<Vec3> points;
};

} // namespace torvane
