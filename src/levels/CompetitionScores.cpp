/*
 * Turns a landing into points and keeps the last ten scores in the stored settings, under one key
 * per slot and player. Add rewrites the list that Load reads back, while Total sums the slots
 * directly.
 */
#include "levels/CompetitionScores.h"

#include "engine/core/Maths.h"
#include "engine/platform/Settings.h"
#include "game/services/GameServices.h"

#include <fmt/format.h>

namespace torvane::CompetitionScores {

namespace {

/// Any other entry earns half.
constexpr std::string_view FullPointsEntry = "9902";
constexpr std::array PointsByWire{3500, 5000, 7500, 10000, 5000};
constexpr int PointsPerSecond = 10;

std::string SlotKey(int slot) {
    return fmt::format("LandScore{}{}", slot, GameServices::PlayerId());
}

} // namespace

Landing::Landing(std::string_view entryId, int wire, float seconds)
    : TimePenalty(-PointsPerSecond * FloorToInt(seconds)) {
    // For an entry that earns half, wire 3 after 12.7 seconds gives 10000 / 2 - 10 * 12 = 4880
    // points. A wire outside the table leaves `Base` at 0.
    if (wire >= 0 && wire < std::ssize(PointsByWire)) Base = PointsByWire[wire] / (entryId == FullPointsEntry ? 1 : 2);
}

int Landing::Points() const {
    return std::max(0, Base + TimePenalty);
}

std::vector<int> Load() {
    std::vector<int> scores;
    for (int slot = 1; slot <= Slots && Settings::Has(SlotKey(slot)); ++slot)
        scores.push_back(Settings::GetInt(SlotKey(slot)));
    return scores;
}

int Total() {
    // A slot beyond a gap, which only an older layout of the settings leaves, still counts.
    int total = 0;
    for (int slot = 1; slot <= Slots; ++slot) total += Settings::GetInt(SlotKey(slot));
    return total;
}

void Add(int points) {
    std::vector<int> scores = Load();
    if (scores.size() == Slots) scores.erase(scores.begin());
    scores.push_back(points);
    // With all ten slots taken, each remaining score moves down one slot and the new one lands in
    // slot 10.
    for (int slot = 1; int score : scores) Settings::SetInt(SlotKey(slot++), score);
}

} // namespace torvane::CompetitionScores
