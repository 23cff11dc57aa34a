#pragma once

#include "levels/Level_Replay.h"

namespace torvane {

class TrajectoryControllerAircraft;

/// A career mission: flown in its catalogue entry's weather, against the clock. The triggers on a wingman's route talk
/// to it by named messages.
class Level_Mission : public Level_Replay {
public:
    /// The height, in metres above the ground, below which enemy radar sees nothing: 500 ft with a margin.
    static constexpr float RadarFloor = 165;

    std::string LeaderboardName;
    /// The wingman "RED2", in the missions that have one.
    Handle<SceneObject> F182;

protected:
    void LoadWeatherSet() override;
    void RecordWin() override;

    /// From the catapult if `catapult`, otherwise with a run along the deck.
    LevelStep& LeaveCarrier(bool catapult);
    LevelStep& DiveUnderRadar(std::string_view target, float seconds = 10);
    /// Low all the way to the target, and film it from there.
    void SneakUpAndFilm(std::string_view target, std::string_view briefingKey);
    LevelStep& Film(std::string_view target, float distance);

    TrajectoryControllerAircraft& Wingman() const;
    /// Lines the player up at "ARP1" behind the wingman, who rolls south from `start` a moment later.
    LevelStep& TakeOffBehindWingman(Vec3 start);
    void ReleaseWingmanSoon(std::function<void()> release);
    LevelStep& FollowWingman(float leash);
    /// Ends the formation leg, if that is what is being flown.
    void FollowCompleted();
    bool IsFollowing() const;
};

} // namespace torvane
