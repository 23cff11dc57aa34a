#pragma once

#include "menus/framework/MenuView.h"

#include <vector>

namespace torvane {

class Label;
class Sprite;

/// Plays the level's recording, with a thumb that travels along the bottom of the screen.
class MenuViewReplay : public MenuView {
public:
    /// How far inside the screen's edges the thumb stays.
    static constexpr float ThumbMargin = 24;
    /// The timeline's height above the bottom of the screen, and how far above and below it a press takes hold.
    static constexpr float TimelineHeight = 28, TimelineReach = 16;

    Handle<Label> CameraTitle;
    Handle<SceneObject> ThumbReplay;
    Handle<Sprite> PlayIcon;
    /// On the start points' buttons: their number and the time at which they begin.
    std::vector<Handle<Label>> StartPointLabels;

    void InitView() override;
    /// Returns to the result.
    void Back() override;
    void OnCreate() override;
    void OnFrame(float dt) override;

    void Restart() { PlayFrom(0); }
    /// From one of the level's start points.
    void PlayFrom(int startPoint);
    void PlayPause();
    void View();
    /// Takes a localisation key, or the name itself.
    void ShowCameraName(std::string_view name);

private:
    static constexpr int NoTouch = -1000;

    void LabelStartPoints() const;
    /// A press or a drag along the timeline plays from the start point under it.
    void SeekFromTimeline();
    static bool OnTimeline(Vec2 pixel);
    /// 0..1 along the timeline.
    static float Along(Vec2 pixel);

    int seekingTouch = NoTouch;
    int seekingPoint = -1;
};

} // namespace torvane
