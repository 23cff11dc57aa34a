#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace torvane {

/// A frame in the sky, whose trigger reports that the player's aircraft has flown through it.
class FlyingRect : public Behaviour {
public:
    Event<> RectHit;

    void OnTriggerEnter(Collider& other) override {
        if (other.Name() == "FuseCollider") RectHit.Raise();
    }
};

} // namespace torvane
