#pragma once

#include "sortie/ThrowawayGame.h"
#include "world/KW_WorldManager.h"

namespace torvane {

/// A free flight over the real world that starts in the air, anywhere.
class WorldFlight {
public:
    struct Start {
        float Latitude = 45.395f;
        float Longitude = 10.887f;
        float Altitude = 3000; ///< Metres above the sea.
        float Heading = 0;
        float LocalHour = 11;
    };

    static constexpr std::string_view SceneName = "scene6";

    /// Enters the scene, waits for the terrain and starts the mission.
    WorldFlight(ThrowawayGame& game, const Start& start);

    KW_WorldManager& World() const { return *KW_WorldManager::instance; }
    SceneObject& Plane() const;
    /// Runs frames until the terrain is neither loading nor shifting.
    void Settle();
    /// Runs one frame in which the aircraft is carried, level and at its height, far faster than it can fly; unless
    /// the world is being loaded anew. It covers distance for whoever wants to see the terrain stream.
    void Carry(float metresPerSecond);

private:
    ThrowawayGame& game;
};

} // namespace torvane
