#pragma once

#include "airports/RuntimeAirportGenerator.h"
#include "engine/core/Handle.h"

namespace torvane {

/// Builds one airport of the world from its layout: the runways, the base and the runway boxes at once, then aprons,
/// taxiways, centre lines, buildings, lights and the base's skirt over the frames that follow.
///
///     object.Add<MobileAirportGenerator>().Build(*layout);
class MobileAirportGenerator : public RuntimeAirportGenerator {
public:
    Handle<SceneObject> Airport; ///< Holds the whole airport.
    Handle<SceneObject> Airbase; ///< The base: "streettaxi".
    KAirportCompactDefinition airportCompactDefinition;
    std::shared_ptr<Mesh> runwaysMesh;
    /// The longest that any generator took over its work in one frame, in milliseconds of processor time.
    static inline double LongestStep = 0;

    void Build(KAirportCompactDefinition airport);
    /// For each building of the layout, whether aircraft may stand at its gates: the apron 75 m out from a terminal's
    /// face must reach over no building, no runway and no stand of a terminal before it, so that no aircraft stands in
    /// another or on a roof.
    static std::vector<bool> RoomToPark(const KAirportCompactDefinition& layout);
    /// Over the frames that follow `Build`; the generator disables itself when it is done.
    bool IsBuilding() const { return started ? Enabled() : true; }

    void OnFrame(float dt) override;

private:
    void BuildRunwayAsset() const;
    Routine BuildAsync();
    Routine BuildBuildings();
    Routine BuildDecal();
    Routine BuildRunwayLight();
    Routine BuildExtrusion();
    SceneObject& Instantiate(std::string_view path, SceneObject& parent, std::string_view name, Vec3 localPosition);

    /// Ends the work of one frame, noting how long it took, and begins that of the next.
    Wait EndStep() const;
    void Begin();

    bool started = false;
    double stepBegan = 0;
};

} // namespace torvane
