#pragma once

#include "world/KW_ZoneHD.h"
#include "world/terrain/KW_TerrainManagerBase.h"

namespace torvane {

/// The hand-made ground of the world manager's current zone, from the templates "kworld/HD/ID/Terrain01"... and
/// "kworld/HD/ID/Elements". It is flat-mapped about the zone's centre, which stays at the scene's origin.
class KW_TerrainManagerHD : public KW_TerrainManagerBase {
public:
    Handle<SceneObject> HDTerrain, HDElements, CloudsTransform;

    Vec2 WorldPositionFromCoords(const KW_Coordinate& place) const override;

private:
    void BeginLoad(const KW_Coordinate& place) override;
    int LastStage() const override { return zone.Parts; }
    void RunStage(int stage) override;
    float ProgressAfter(int stage) const override { return std::min(float(stage + 1) / float(zone.Parts), 1.0f); }
    void Clear() override;
    KW_Coordinate Locate(Vec3 aircraft) override;

    void LoadElements();

    KW_ZoneHD zone;
};

} // namespace torvane
