/*
 * Pins the clock and the random seed before the content and Master are set up, so that start-up
 * too runs from the same values.
 */
#include "sortie/ThrowawayGame.h"

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"

namespace torvane {

ThrowawayGame::ThrowawayGame(const RuntimeOptions& options, std::uint32_t seed) : Runtime(options) {
    using namespace std::chrono;
    Device::PinClock(sys_days(2026y / June / 15) + 12h);
    Random::PinSeed(seed);
    RegisterContent();
    Master::Init();
}

ThrowawayGame::~ThrowawayGame() {
    Device::PinClock({});
}

void ThrowawayGame::Enter(std::string_view scene) {
    Scene::Load(scene);
    // Runs a frame that takes no game time.
    Tick(0);
}

} // namespace torvane
