#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace torvane {

class Aircraft;

/// A trigger volume of the airframe. Whatever it touches is a crash, except the zones whose names contain "over_",
/// which it reports to the aircraft, and things tagged "Trajectory" or "Radar".
class Collisione : public Behaviour {
public:
    /// Colliders whose name occurs anywhere in this text are harmless too.
    std::string IgnoreColliders;
    /// One volume is enough: a wing tip that leaves a zone must not take the aircraft out of it.
    bool TracksZones = true;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Null when the contact does not count.
    Aircraft* AircraftTouchedBy(const Collider& other) const;
};

} // namespace torvane
