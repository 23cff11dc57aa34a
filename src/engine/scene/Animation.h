#pragma once

#include "engine/scene/Behaviour.h"

#include <map>

namespace torvane {

/// Named clips that pose an object's parts, played one at a time in game time. A clip is a function of its progress.
class Animation : public Component {
public:
    /// `pose` is given 0 at the start of the clip and 1 at its end.
    void AddClip(std::string_view name, float seconds, std::function<void(float progress)> pose);
    /// In seconds; 0 for an unknown clip, which the calls below ignore.
    float LengthOf(std::string_view clip) const;

    /// Poses the parts without playing.
    void Sample(std::string_view clip, float progress);
    /// Plays from `progress` to the end, or with a negative `speed` back to the start.
    void Play(std::string_view clip, float progress = 0, float speed = 1);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    /// Of the clip last played or sampled.
    float Progress() const { return position; }

    void OnFrame(float dt) override;

private:
    struct Clip {
        float Seconds;
        std::function<void(float)> Pose;
    };
    std::map<std::string, Clip, std::less<>> clips;
    const Clip* playing = nullptr;
    float position = 0;
    float rate = 1;
};

} // namespace torvane
