#pragma once

#include "engine/core/Maths.h"

#include <string_view>

namespace torvane {

class AircraftBase;

/// The airframe's two ways of breaking, on the ground and in a blast, and its wreck afterwards: sliding on with the
/// ship it lies on, or sinking and splashing at sea. A part of `AircraftBase`.
class AircraftCrash {
public:
    static constexpr float GroundWreckDrag = 0.4f; ///< The body's drag, linear and angular, once broken on the ground.
    static constexpr float BlastWreckDrag = 0.8f;  ///< Likewise, once blown up.
    static constexpr float SeaBedDrop = 6;         ///< m that the sea's colliders sink, for a wreck to go under.
    static constexpr float PloughingSpeed = 2;     ///< m/s; faster, a wreck at sea raises a splash.

    explicit AircraftCrash(AircraftBase& aircraft) : aircraft(aircraft) {}

    /// The gear collapses and the airframe slides to a stop.
    void CollisioneTerra();
    /// The airframe blows up against `colliderName`.
    void Collisione(std::string_view colliderName);
    /// Keeps a wreck aboard moving with the ship.
    void UpdateEsploso(float dt);
    /// A splash while the wreck ploughs through the sea.
    void UpdateSplash();

private:
    void BreakDown(std::string_view cause, float drag);
    /// Aboard the ship a body's velocity is relative to it.
    Vec3 WreckVelocity() const;
    void SinkIntoSea();

    AircraftBase& aircraft;
};

} // namespace torvane
