#pragma once

#include "engine/render/ParticleSystem.h"

namespace torvane {

/// The foam and spray of an aircraft on the sea. It sits on a trigger volume, and answers only to "Ocean".
class AircraftBoatTrail : public Behaviour {
public:
    /// Foam, which lies on the water.
    Handle<ParticleSystem> BoatTrail;
    /// Spray, which needs some speed.
    Handle<ParticleSystem> BoatTrail1, BoatTrail2, BoatTrail3;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::array<ParticleSystem*, 4> Systems() const { return {BoatTrail, BoatTrail1, BoatTrail2, BoatTrail3}; }
    void FloatFoam() const;
};

} // namespace torvane
