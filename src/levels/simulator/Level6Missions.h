#pragma once

#include "levels/Level_Replay.h"

#include <memory>

namespace torvane {

class KW_Waypoint;

/// The flights of the simulator, between real airports over the real world.
class Level6_Mission : public Level_Replay {
public:
    float lat = 45.45f, lon = 10.78f; ///< Where the world is loaded.

protected:
    void LoadWeatherSet() override;
    /// Point 0 of the plan; LIPX when the plan is empty.
    static std::shared_ptr<KW_Waypoint> Departure();
    static std::shared_ptr<KW_Waypoint> Destination();
};

/// Along the flight plan; a flight left in the air is kept, and can be continued later.
class Level6_Mission01 : public Level6_Mission {
public:
    static constexpr std::string_view FLIGHTPLANE_SAVEPOINT = "FLIGHTPLANE_SAVEPOINT";

    void OnCreate() override;
    std::string AircraftModel() const override;
    void Win() override;
    void GameOver(std::string_view message = {}) override;
    /// Whether a flight can be continued.
    static bool HasContinueData();
    void deleteContinueData();

private:
    bool Continuing() const;
    void Continue();
    void WriteContinueData();
    bool recordSettled = false; ///< Written or deleted, once a flight.
};

/// An approach to an airport, from 10 to 16 km out.
class Level6_Approach : public Level6_Mission {
public:
    void OnCreate() override;
    void StartMission() override;

protected:
    virtual std::shared_ptr<KW_Waypoint> Target() = 0;
    virtual void AddFlyTo(const KW_Waypoint& target);
    std::shared_ptr<KW_Waypoint> destination;
};

/// To the flight plan's destination.
class Level6_Mission02 : public Level6_Approach {
    std::shared_ptr<KW_Waypoint> Target() override { return Destination(); }
};

/// To an airport drawn at random from the whole world.
class Level6_Mission03 : public Level6_Approach {
    std::shared_ptr<KW_Waypoint> Target() override;
    void AddFlyTo(const KW_Waypoint& target) override;
};

/// A free flight from the plan's departure airport.
class Level6_Mission04 : public Level6_Mission {
public:
    void OnCreate() override;
};

} // namespace torvane
