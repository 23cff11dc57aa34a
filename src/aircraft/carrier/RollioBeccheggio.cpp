/*
 * Tilts the hull each step by two independent sine half-waves, one for roll and one for pitch,
 * that draw a new length and height whenever they run out.
 */
#include "aircraft/carrier/RollioBeccheggio.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void RollioBeccheggio::OnStart() {
    roll = {RollTime, RollAngle, RollTimeVariation, RollAngleVariation};
    pitch = {BeccTime, BeccAngle, BeccTimeVariation, BeccAngleVariation};
    roll.Begin();
    pitch.Begin();
}

void RollioBeccheggio::OnStep(float dt) {
    // The heading stays the parent's, so that rounding cannot swing the hull off its course.
    const float heading = Object().Parent() ? 0 : Object().EulerAngles().y;
    Object().SetLocalEulerAngles({pitch.Advance(dt), heading, roll.Advance(dt)});
}

void RollioBeccheggio::Swing::Begin() {
    Elapsed = 0;
    Duration = Time + Random::Range(-TimeVariation, TimeVariation);
    Amplitude = Angle + Random::Range(-AngleVariation, AngleVariation);
}

float RollioBeccheggio::Swing::Advance(float dt) {
    Elapsed += dt;
    if (Elapsed < Duration) {
        // With Duration 10 and Amplitude 10, the lean peaks at 10 after 5 s and is about 7.1 after
        // 7.5 s.
        Lean = Amplitude * std::sin(Pi * Elapsed / Duration);
    } else {
        // Lean keeps its last value, close to zero by now, so changing sides hardly shows.
        Begin();
        Side = -Side;
    }
    return Lean * Side;
}

} // namespace torvane
