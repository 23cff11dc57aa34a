#pragma once

#include "levels/Level_Replay.h"

namespace torvane {

/// One attempt in the landing competition: from a random start, in random weather, to the carrier or an airbase.
class Level_LandingCompetition : public Level_Replay {
public:
    /// An attempt that is given up sooner than this, in seconds, does not count.
    static constexpr float FreeRestartTime = 10;

    void OnCreate() override;
    void GameOver(std::string_view message = {}) override;
    /// Another attempt, in a scene drawn anew.
    void LoadNextLevel() override;

private:
    void LoadWeatherSet() override;
    void RecordWin() override;
    void ShowWinSummary() override;
};

} // namespace torvane
