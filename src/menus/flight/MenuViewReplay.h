#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class Sprite;

/// Plays the level's recording, with a thumb that travels along the bottom of the screen.
class MenuViewReplay : public MenuView {
public:
    /// How far inside the screen's edges the thumb stays.
    static constexpr float ThumbMargin = 24;

    Handle<Label> CameraTitle;
    Handle<SceneObject> ThumbReplay;
    Handle<Sprite> PlayIcon;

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
};

} // namespace torvane
