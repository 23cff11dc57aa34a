#pragma once

namespace torvane {

/// The local player's stored results in the landing competition. A landing is known by its wire, 1 to 4, or by 0 for
/// one at an airbase.
namespace LandingRecords {

constexpr int Airbase = 0;
constexpr int Wires = 4;

int Attempts();
int Landings(int wire);
/// The highest that the sum of the latest scores has been.
int BestTotal();

/// Both count one attempt and push its score onto the list; they are true when the total is a new best.
bool AddLanding(int wire, int points);
bool AddFailure();

} // namespace LandingRecords

} // namespace torvane
