#pragma once

#include "aircraft/replay/ReplayObject.h"

namespace torvane {

/// A mission's tanker. It only flies straight on; the refuelling step does the rest.
class E767 : public ReplayObject {
public:
    float Speed = 150; ///< m/s

    void OnStep(float dt) override;
};

} // namespace torvane
