#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Circles its object slowly round a point, looking at it: the menu's live backdrop. It runs in real time.
class MenuCameraDrift : public Behaviour {
public:
    Vec3 Target;
    float Radius = 24, Height = 4;
    float Bearing = 35; ///< Degrees from the point's +z, towards +x.
    float DegreesPerSecond = 2.5f;
    /// The vertical field of view in degrees on a screen of `WidestFittedAspect` or wider; a narrower screen keeps
    /// that screen's horizontal field, so that what it circles takes the same share of the width.
    float FieldOfView = 40;
    float WidestFittedAspect = 16.0f / 9.0f;
    /// Where `Target` shows on a screen narrower than `NarrowAspect`, in fractions of half the screen from its centre
    /// (+x right, +y up): a view whose cards leave room for it only there asks for it while it is open.
    Vec2 NarrowFraming;
    float NarrowAspect = CardsAcrossAspect;
    /// Narrower than this, the cards of most views stand over the middle of the screen.
    static constexpr float CardsAcrossAspect = 1300.0f / 768;

    void OnStart() override { Place(); }
    void OnFrame(float dt) override;

    /// The vertical field of view for a screen of this width over height.
    float FittedField(float aspect) const;

private:
    void Place();
    /// The point looked at, for `Target` to show at the point `at` of the screen with this vertical field and aspect.
    Vec3 LookPoint(Vec2 at, float field, float aspect);

    Vec2 framing;
};

} // namespace torvane
