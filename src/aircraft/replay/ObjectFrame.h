#pragma once

#include "aircraft/AircraftState.h"
#include "engine/core/Handle.h"
#include "engine/core/Maths.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace torvane {

class SceneObject;

/// One object at one instant of a replay. An object is played back only the kind of frame that it records.
struct ObjectFrame {
    Vec3 Position;
    Vec3 EulerAngles;
    std::string Events; ///< What happened since the frame before: words joined by ";".

    virtual ~ObjectFrame() = default;
    bool HasEvent(std::string_view word) const { return Events.find(word) != std::string::npos; }
};

/// With the attitude of a second part: a carrier's rolling hull.
struct ObjectFrame2 : ObjectFrame {
    Vec3 EulerAngles2;
};

struct ObjectFrameCameraGroup : ObjectFrame {
    Vec3 RotationCenter;
};

/// The player's aircraft or a scripted one.
struct ObjectFrameAircraft : ObjectFrame {
    eAereoState StatoAereo = eAereoState::INVOLO;
    eGearState GearState = eGearState::UP;
    float AsseH = 0, AsseV = 0;
    float Potenza = 0;
    float Airbrake = 0;
    float Altitude = 0;
    float JATOPower = 0;
    float EnginesAngle = 0;
    float WingsAngle = 0;
    float Flaps = 0;
    bool Vertical = false;
    bool HookVisible = false;
    bool RefuelVisible = false;
    bool Agganciato = false;
};

/// Every recorded object at one instant.
struct ReplayFrame {
    float Time = 0; ///< The flight clock when it was recorded, in seconds.
    std::map<Handle<SceneObject>, std::unique_ptr<ObjectFrame>> ObjectFrames;
};

} // namespace torvane
