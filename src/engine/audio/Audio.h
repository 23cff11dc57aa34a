#pragma once

#include <string_view>

namespace torvane {

/// What holds for all sound.
namespace Audio {

float Volume();
void SetVolume(float volume);
bool IsPaused();
void SetPaused(bool paused);
/// Plays a clip once, from nowhere and through a pause: the interface's ticks.
void PlayOnce(std::string_view clipPath, float volume = 1);

// For the runtime.

/// Stays silent when there is no device.
void OpenDevice();
void Update(float realSeconds);
/// Ends every sound and closes the device.
void Reset();

} // namespace Audio

} // namespace torvane
