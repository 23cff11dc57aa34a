#pragma once

#include "aircraft/replay/ReplayObject.h"

#include <array>
#include <vector>

namespace torvane {

class AudioSource;
class ParticleSystem;

struct CarrierCatapult {
    Vec3 CatapultPosition;    ///< The point of the deck's surface that the aircraft waits over, in the ship's space.
    float CatapultAngle = 0;  ///< Degrees from the ship's heading.
    float CatapultAccel = 21; ///< m/s²
};

/// An aircraft carrier, on the object whose body sails the route. Its child "CAR" is the ship itself, which rolls in
/// the sea and carries whatever stands on deck.
class Carrier : public ReplayObject {
public:
    static constexpr int LaunchEffects = 3;

    Handle<SceneObject> CarrierShip;
    std::vector<CarrierCatapult> CarrierCatapults;
    Vec3 TaxiPosition;                ///< A point on the deck's surface, in the ship's space.
    float TaxiAngle = 0;              ///< Degrees from the ship's heading.
    Handle<AudioSource> LaunchAudio;  ///< Catapults 0 and 1.
    Handle<AudioSource> LaunchAudio2; ///< Catapult 2.
    /// The steam of each catapult.
    std::array<std::vector<Handle<ParticleSystem>>, LaunchEffects> LaunchParticleSystems;

    /// The sound and steam of a shot; a catapult that has none stays quiet.
    void Launch(int catapult);

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void InitReplay(const ObjectFrame& frame) override;
    void SetReplayFrame(const ObjectFrame& frame) override;

private:
    void TakeShipPose(const ObjectFrame& frame);
};

} // namespace torvane
