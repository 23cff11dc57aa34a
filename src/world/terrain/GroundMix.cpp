#include "world/terrain/GroundMix.h"

namespace torvane {
namespace {

constexpr float HighestFields = 1000, SteepestFields = 12;
constexpr float HighestForest = 2000, SteepestForest = 15;
constexpr float SteepestWater = 4;

GroundMix BuiltUp(GroundKind kind, float city) {
    GroundMix mix;
    mix[kind] = 1 - city;
    mix[GroundKind::City] = city;
    return mix;
}

} // namespace

GroundMix GroundMix::Of(const GroundCell& cell) {
    using enum GroundKind;
    // A cell that is part water is either water or the land of its bank, along a ragged line.
    if (const float water = cell.Water - std::max(0.0f, cell.Slope - SteepestWater);
        water + (cell.Noise - 0.5f) / 5 > 0.5f)
        return Only(Water);
    if (cell.Height < HighestFields) return cell.Slope > SteepestFields ? Only(Forest) : BuiltUp(Ground, cell.City);
    if (cell.Height < HighestForest) return cell.Slope > SteepestForest ? Only(Peak) : BuiltUp(Forest, cell.City);
    return BuiltUp(Peak, cell.City);
}

GroundMix GroundMix::Only(GroundKind kind) {
    GroundMix mix;
    mix[kind] = 1;
    return mix;
}

} // namespace torvane
