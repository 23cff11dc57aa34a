#pragma once

#include <string_view>
#include <vector>

namespace torvane {

/// The landing competition's points, and the player's last scores in the stored settings.
namespace CompetitionScores {

constexpr int Slots = 10;

/// What a landing is worth.
struct Landing {
    int Base = 0;
    int TimePenalty = 0; ///< Negative.

    /// Wire 0 is an airbase's runway.
    Landing(std::string_view entryId, int wire, float seconds);
    int Points() const;
};

/// Oldest first.
std::vector<int> Load();
int Total();
/// The oldest score gives way once every slot is taken.
void Add(int points);

} // namespace CompetitionScores

} // namespace torvane
