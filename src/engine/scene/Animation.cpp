/*
 * Keeps clips by name and turns game time into a progress from 0 to 1, which it hands to the
 * clip's pose function.
 */
#include "engine/scene/Animation.h"

#include "engine/core/Maths.h"

namespace torvane {

void Animation::AddClip(std::string_view name, float seconds, std::function<void(float)> pose) {
    clips[std::string(name)] = {seconds, std::move(pose)};
}

float Animation::LengthOf(std::string_view clip) const {
    const auto found = clips.find(clip);
    return found == clips.end() ? 0 : found->second.Seconds;
}

void Animation::Sample(std::string_view clip, float progress) {
    const auto found = clips.find(clip);
    if (found == clips.end()) return;
    position = Clamp01(progress);
    found->second.Pose(position);
}

void Animation::Play(std::string_view clip, float progress, float speed) {
    const auto found = clips.find(clip);
    if (found == clips.end()) return;
    // Map nodes stay put, so the pointer still holds after later `AddClip` calls.
    playing = &found->second;
    rate = speed;
    Sample(clip, progress);
}

void Animation::OnFrame(float dt) {
    if (!playing || dt == 0) return;
    // A clip of 2 seconds at rate 1 gains 0.25 from a `dt` of 0.5.
    position = Clamp01(position + rate * dt / playing->Seconds);
    playing->Pose(position);
    // The clamp makes both ends exact, so floats can be compared here.
    if (position == (rate > 0 ? 1 : 0)) Stop();
}

} // namespace torvane
