#pragma once

#include <filesystem>

namespace torvane {

class Runtime;

/// Watches a flight that has ended through its replay screen, as a player would: from each start point, through each
/// camera that the camera button offers there. It photographs every stretch a few times and the moments that a
/// replay must show (the catapult's steam, the touch-down, the wire), and logs what each picture holds.
void PhotographReplay(Runtime& game, const std::filesystem::path& folder);

} // namespace torvane
