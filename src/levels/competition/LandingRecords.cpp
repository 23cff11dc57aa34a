/*
 * These functions keep the player's landing statistics in Settings, under keys that end with the
 * player's id, so that two players on one device don't share them. A landing first raises the
 * counter of its wire and the achievements that depend on it. Landings and failures then both pass
 * through AddAttempt, which scores the attempt and compares the new total with the stored best.
 */
#include "levels/competition/LandingRecords.h"

#include "engine/platform/Settings.h"
#include "game/services/GameServices.h"
#include "levels/CompetitionScores.h"

#include <fmt/format.h>

#include <array>

namespace torvane::LandingRecords {

namespace {

/// The numbers of landings that earn an achievement.
constexpr std::array Milestones{1, 10, 25, 100};

std::string Own(std::string_view key) {
    return fmt::format("{}{}", key, GameServices::PlayerId());
}

std::string CounterKey(int wire) {
    return Own(wire == Airbase ? "StatLandingsAirbase" : fmt::format("StatLandingsWire{}", wire));
}

void Increment(const std::string& key) {
    Settings::SetInt(key, Settings::GetInt(key) + 1);
}

void AdvanceAchievements(std::string_view family, int landings) {
    for (const int milestone : Milestones) {
        const std::string achievement = fmt::format("{}{}", family, milestone);
        // The division is exact for these milestones: 3 landings give 100, 30, 12 and 3 percent. A
        // new milestone should divide 100, or its progress would stop short or run ahead.
        const float percent = std::min(100, landings * (100 / milestone));
        Settings::SetFloat(Own("ACH_" + achievement), percent);
        if (GameServices::IsSignedIn()) GameServices::ReportProgress(achievement, percent);
    }
}

bool AddAttempt(int points) {
    Increment(Own("StatTotalLandings"));
    CompetitionScores::Add(points);
    const int total = CompetitionScores::Total();
    // An equal total is not a new best.
    const bool isBest = total > BestTotal();
    if (isBest) Settings::SetInt(Own("StatBestScore"), total);
    return isBest;
}

} // namespace

int Attempts() {
    return Settings::GetInt(Own("StatTotalLandings"));
}

int Landings(int wire) {
    return Settings::GetInt(CounterKey(wire));
}

int BestTotal() {
    return Settings::GetInt(Own("StatBestScore"));
}

bool AddLanding(int wire, int points) {
    // Any other wire number skips the counters and achievements, but still counts as an attempt.
    if (wire >= Airbase && wire <= Wires) {
        Increment(CounterKey(wire));
        if (wire == Airbase) AdvanceAchievements("LND", Landings(Airbase));
        else AdvanceAchievements("LNDCAR", Landings(1) + Landings(2) + Landings(3) + Landings(4));
    }
    return AddAttempt(points);
}

bool AddFailure() {
    return AddAttempt(0);
}

} // namespace torvane::LandingRecords
