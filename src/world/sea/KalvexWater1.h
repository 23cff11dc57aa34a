#pragma once

#include "world/sea/KalvexWater.h"

namespace torvane {

/// The lighter sea: it never mirrors the scene, and its waves run twice as fast.
class KalvexWater1 : public KalvexWater {
public:
    KalvexWater1() {
        m_WaterMode = WaterMode::Simple;
        WatermapTile = Vec2(1.4f);
        waveSpeed *= 2;
    }
};

} // namespace torvane
