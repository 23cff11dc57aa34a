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
    /// Where a view whose cards leave room for `Target` only there asks for it while it is open: at `At`, in fractions
    /// of half the screen from its centre (+x right, +y up), with the camera `Reach` times as far off.
    struct Framing {
        Vec2 At;
        float Reach = 1;
        /// Above 0, the share of half the screen's width that the circled model's reach round `Target` takes, however
        /// large the model: the camera stands off as far as that asks, in place of `Reach`.
        float Fill = 0;
    };
    /// On a screen narrower than `NarrowAspect`, and on one from there up to `WideAspect`.
    Framing NarrowFraming, WideFraming;
    float NarrowAspect = CardsAcrossAspect, WideAspect = 0;
    /// Narrower than this, the cards of most views stand over the middle of the screen.
    static constexpr float CardsAcrossAspect = 1300.0f / 768;
    /// Optional: the object whose first child is what is circled, such as the stand's model. The framings are laid
    /// out for one of `FittedRadius` metres round its middle; a larger one is seen from as much farther off.
    Handle<SceneObject> Subject;
    float FittedRadius = 12;

    void OnStart() override { Place(); }
    void OnFrame(float dt) override;

    /// The vertical field of view for a screen of this width over height.
    float FittedField(float aspect) const;

private:
    void Place();
    /// The point looked at, for `Target` to show at the point `at` of the screen with this vertical field and aspect.
    Vec3 LookPoint(Vec2 at, float field, float aspect);

    /// How much farther off than `Reach` the circled model asks to be seen from, by its size.
    float SubjectFit();

    Vec2 framing;
    float reach = 1;
    /// `Target`, raised to the middle of the circled model's height.
    Vec3 Middle() const { return Target + Vec3(0, lift, 0); }

    Handle<SceneObject> measured;
    /// The circled model's farthest point from the vertical through `Target`, in metres; 0 without a model.
    float subjectReach = 0;
    float fit = 1, lift = 0, widening = 1;
};

} // namespace torvane
