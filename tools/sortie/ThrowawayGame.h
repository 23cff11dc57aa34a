#pragma once

#include "engine/platform/Runtime.h"

#include <cstdint>

namespace torvane {

/// The real game, ready for its first scene, in a profile that is forgotten afterwards. The seed and the date are
/// pinned, so that the same input gives the same run.
class ThrowawayGame : public Runtime {
public:
    explicit ThrowawayGame(const RuntimeOptions& options = {}, std::uint32_t seed = 1);
    ~ThrowawayGame();

    /// Loads a scene now, rather than at the end of a later frame.
    void Enter(std::string_view scene);
};

} // namespace torvane
