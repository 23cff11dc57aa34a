#include "levels/competition/LandingRecords.h"

#include "engine/core/Maths.h"
#include "engine/platform/Settings.h"
#include "game/services/GameServices.h"

namespace torvane::LandingRecords {

namespace {

/// By wire. The third is the one to aim for.
constexpr std::array<int, Wires + 1> BasePoints{3500, 5000, 7500, 10000, 5000};
constexpr int PenaltyPerSecond = 10;
/// The numbers of landings that earn an achievement.
constexpr std::array Milestones{1, 10, 25, 100};

std::string Own(std::string_view key) {
    return fmt::format("{}{}", key, GameServices::PlayerId());
}

std::string SlotKey(int slot) {
    return Own(fmt::format("LandScore{}", slot));
}

std::string CounterKey(int wire) {
    return Own(wire == Airbase ? "StatLandingsAirbase" : fmt::format("StatLandingsWire{}", wire));
}

bool IsLanding(int wire) {
    return wire >= Airbase && wire <= Wires;
}

void Increment(const std::string& key) {
    Settings::SetInt(key, Settings::GetInt(key) + 1);
}

void AdvanceAchievements(std::string_view family, int landings) {
    for (const int milestone : Milestones) {
        const std::string achievement = fmt::format("{}{}", family, milestone);
        const float percent = std::min(100, landings * (100 / milestone));
        Settings::SetFloat(Own("ACH_" + achievement), percent);
        if (GameServices::IsSignedIn()) GameServices::ReportProgress(achievement, percent);
    }
}

bool AddAttempt(int points) {
    Increment(Own("StatTotalLandings"));
    std::vector<int> scores = LatestScores();
    if (scores.size() == Slots) scores.erase(scores.begin());
    scores.push_back(points);
    for (int slot = 1; const int score : scores) Settings::SetInt(SlotKey(slot++), score);

    const bool isBest = Total() > BestTotal();
    if (isBest) Settings::SetInt(Own("StatBestScore"), Total());
    return isBest;
}

} // namespace

int Attempts() {
    return Settings::GetInt(Own("StatTotalLandings"));
}

int Landings(int wire) {
    return Settings::GetInt(CounterKey(wire));
}

std::vector<int> LatestScores() {
    std::vector<int> scores;
    for (int slot = 1; slot <= Slots && Settings::Has(SlotKey(slot)); ++slot)
        scores.push_back(Settings::GetInt(SlotKey(slot)));
    return scores;
}

int Total() {
    int total = 0;
    for (int slot = 1; slot <= Slots; ++slot) total += Settings::GetInt(SlotKey(slot));
    return total;
}

int BestTotal() {
    return Settings::GetInt(Own("StatBestScore"));
}

int PointsFor(int wire, float seconds) {
    return IsLanding(wire) ? std::max(0, BasePoints[wire] - PenaltyPerSecond * FloorToInt(seconds)) : 0;
}

bool AddLanding(int wire, float seconds) {
    if (IsLanding(wire)) {
        Increment(CounterKey(wire));
        if (wire == Airbase) AdvanceAchievements("LND", Landings(Airbase));
        else AdvanceAchievements("LNDCAR", Landings(1) + Landings(2) + Landings(3) + Landings(4));
    }
    return AddAttempt(PointsFor(wire, seconds));
}

bool AddFailure() {
    return AddAttempt(0);
}

} // namespace torvane::LandingRecords
