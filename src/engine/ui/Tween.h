#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

/// Eases something from one state to another, in real time. It runs while it is enabled, and disables itself at the
/// end.
class Tween : public Behaviour {
public:
    enum class Repeat { Once, Loop, PingPong };
    enum class Ease { Linear, Out, InOut };

    /// `apply` is given the eased progress, 0..1.
    Tween(float seconds, std::function<void(float)> apply) : Seconds(seconds), apply(std::move(apply)) {}

    /// Each adds a tween to `object`. `Alpha` drives its panel, or else its widget.
    static Tween& Alpha(SceneObject& object, float from, float to, float seconds);
    static Tween& Tint(SceneObject& object, Color from, Color to, float seconds);
    static Tween& Position(SceneObject& object, Vec2 from, Vec2 to, float seconds);
    static Tween& Scale(SceneObject& object, float from, float to, float seconds);

    float Seconds;
    float Delay = 0;
    Repeat Repeating = Repeat::Once;
    Ease Easing = Ease::Out;
    /// Otherwise it waits to be played.
    bool PlaysByItself = true;

    Event<> Finished;

    /// Onward from where it stands.
    void PlayForward();
    void PlayReverse();
    /// One that plays by itself does so again.
    void ResetToBeginning();

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void Show() const;

    std::function<void(float)> apply;
    float progress = 0, direction = 1, waited = 0;
    bool played = false;
};

} // namespace torvane
