#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace torvane {

class AudioSource;
class EnginesManager;
class ParticleSystem;
class SceneObject;
class TrailRenderer;
struct Material;

/// The objects, sounds and effects of an aircraft that its behaviour drives, as the template hands them over. The
/// three main wheels, the model and the sounds are needed; whatever else a type lacks stays empty. Sx is left and Dx is
/// right.
struct AircraftParts {
    using Part = Handle<SceneObject>;
    using Parts = std::vector<Part>;

    Part goModel; ///< Has the clips "gear" and "refuel".
    Part goModelDestroyed;
    std::shared_ptr<Material> MainMaterial;
    Parts goExternalTanks;
    Parts goGroundCollision; ///< Torn off by a ground collision.

    Part goWheelFront, goWheelLeft, goWheelRight;
    Parts goWheelAux;
    Part goWheelMeshFront;
    Parts goLandingMeshesOn, goLandingMeshesOff; ///< Shown with the gear out, and with it stowed.
    Part goHook;
    Part Wire; ///< The hook's tip, to which a caught wire is drawn.
    Parts goRefuels;

    Part goAileronLeft, goAileronRight;
    Part goRudder, goRudderb;
    Part goRudderV, goRudderVb; ///< The left and right tailplanes.
    /// Air brakes, by the axis that they open about; the "m" ones open the opposite way.
    Parts goSpoilersx, goSpoilersxm, goSpoilersy, goSpoilersym;
    Parts goFlaps, goSlats;
    Part goWingSx, goWingDx;

    Parts goEngines; ///< They glow with the throttle.
    Part goBurnSx, goBurnDx;
    Handle<EnginesManager> goEngineManager;

    Handle<TrailRenderer> wingSxTrailRenderer, wingDxTrailRenderer;
    Part goExplosion;
    Handle<ParticleSystem> goSplash, goSmokeLaunch;

    Handle<AudioSource> goAudioTurbina, goAudioGear, goAudioFlaps;
    Handle<AudioSource> goAudioSkid, goAudioWire, goAudioCrash, goAudioExplosion;
    Handle<AudioSource> goAudioAlarm;  ///< The stall.
    Handle<AudioSource> goAudioAlarm2; ///< A step's altitude limit.
};

} // namespace torvane
