#pragma once

#include <vector>

namespace torvane {

/// The local player's stored results in the landing competition. A landing is known by its wire, 1 to 4, or by 0 for
/// one at an airbase.
namespace LandingRecords {

constexpr int Airbase = 0;
constexpr int Wires = 4;
/// How many of the latest scores make up the total.
constexpr int Slots = 10;

int Attempts();
int Landings(int wire);
/// Oldest first.
std::vector<int> LatestScores();
int Total();
int BestTotal();

/// What a landing is worth after so many seconds of flight.
int PointsFor(int wire, float seconds);
/// Both count one attempt and push its score onto the list; they are true when the total is a new best.
bool AddLanding(int wire, float seconds);
bool AddFailure();

} // namespace LandingRecords

} // namespace torvane
