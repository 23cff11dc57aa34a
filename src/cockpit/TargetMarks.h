#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class Camera;
class Label;
class TargetTag;
class Widget;

/// Where a viewport point that lies out of view goes on the border of the view: toward the target, mirrored when the
/// target is behind the camera.
Vec2 ScreenEdgePoint(Vec3 viewport);

/// One mark for each target of the navigation manager; the current target's shows.
class GUITargetMarks : public Behaviour {
public:
    static constexpr std::string_view MarkTemplate = "Aircrafts/Shared/TargetMark";
    static inline Handle<GUITargetMarks> instance;

    void InitCamera();
    /// Brings the marks in line with the navigation manager's targets.
    void SearchTargets();

    void OnCreate() override;
    void OnStart() override;
};

/// A target's mark: the picture and the distance while the target is far, a frame about a close air target, and the
/// picture on the edge of the screen when the target lies outside the view. A far target's picture stands just above
/// the target's outline on the screen, so that it never hides what it marks, however large that grows.
class GUITargetMark : public Behaviour {
public:
    /// Overlay units from the top of the target's outline up to the middle of the picture: half the picture, and a gap.
    static constexpr float Clearance = 18;

    Handle<Label> TargetID, TargetDistance;
    Handle<Widget> Waypoint, Target, TargetAquired;

    TargetTag* Tag() const { return targetTag; }
    void SetTargetTag(TargetTag& target);
    /// The cockpit camera in the cockpit and head-up views, else the outside camera.
    void InitCamera();

    void OnStart() override;
    void OnStep(float dt) override;

private:
    void ShowOnly(std::initializer_list<Widget*> shown) const;
    void PlaceAt(Vec2 viewport, float lift = 0);
    /// The highest point of the target's outline on the screen, in viewport units; `from` where it draws nothing.
    float OutlineTop(float from) const;

    Handle<Camera> MainCamera;
    Handle<TargetTag> targetTag;
    Bounds outline; ///< Round what the target draws, in its own axes.

    int cameraView = -1;
};

/// The small picture of the step's target, in the upper right.
class GUITargetCamera : public Behaviour {
public:
    static constexpr Rect Place{{0.84f, 0.7f}, {0.15f, 0.15f}};

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep(float dt) override;
};

/// The progress of a reconnaissance recording.
class GUITimeRec : public Behaviour {
public:
    static constexpr float FullWidth = 0.15f, Height = 0.015f;

    void OnEnable() override;
    void OnStep(float dt) override;
};

} // namespace torvane
