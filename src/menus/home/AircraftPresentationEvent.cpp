/*
 * Plays and reverses small scene animations. Pose events share one frame step, which heads for
 * `target` while the flag is set and for `original` once it is cleared; the subclasses supply only
 * how a pose is read, set, approached and compared. Stopping one just clears the flag, and its
 * frames bring it back.
 */
#include "menus/home/AircraftPresentationEvent.h"

#include "engine/scene/Animation.h"

namespace torvane {

namespace {

/// How close a returning part must come before it is set exactly where it was.
constexpr float RestDegrees = 0.1f, RestDistance = 0.1f;

float DegreesBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from taking the cosine out of range. A dot of 0.5 gives 120 degrees.
    const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
    return 2 * std::acos(dot) * RadToDeg;
}

} // namespace

void AircraftPresentationEvent::PlayDelayed() {
    SetEnabled(true);
    CallAfter("Play", PlayDelay, [this] { Play(); });
}

void AircraftPresentationPoseEvent::OnCreate() {
    // Read before anything moves the part, as this is the pose it returns to.
    original = Pose();
    SetEnabled(false);
}

void AircraftPresentationPoseEvent::Play() {
    SetEnabled(true);
    isPlaying = true;
}

void AircraftPresentationPoseEvent::OnFrame(float dt) {
    const Vec3 goal = isPlaying ? target : original;
    Approach(goal, dt);
    // A playing part stays awake even at its target; only one that is back home goes to sleep.
    if (isPlaying || !Reached(goal)) return;
    SetPose(goal);
    SetEnabled(false);
}

Vec3 AircraftPresentationEvent_Rotate::Pose() const {
    return Object().LocalEulerAngles();
}

void AircraftPresentationEvent_Rotate::SetPose(Vec3 pose) {
    Object().SetLocalEulerAngles(pose);
}

void AircraftPresentationEvent_Rotate::Approach(Vec3 goal, float dt) {
    Object().SetLocalRotation(Lerp(Object().LocalRotation(), FromEuler(goal), velocity * dt));
}

bool AircraftPresentationEvent_Rotate::Reached(Vec3 goal) const {
    return DegreesBetween(Object().LocalRotation(), FromEuler(goal)) <= RestDegrees;
}

Vec3 AircraftPresentationEvent_Translate::Pose() const {
    return Object().LocalPosition();
}

void AircraftPresentationEvent_Translate::SetPose(Vec3 pose) {
    Object().SetLocalPosition(pose);
}

void AircraftPresentationEvent_Translate::Approach(Vec3 goal, float dt) {
    const Vec3 at = Object().LocalPosition();
    // Without the clamp a long frame would overshoot: at velocity 2, 0.6 s gives 1.2, cut to 1.
    Object().SetLocalPosition(at + (goal - at) * Clamp01(velocity * dt));
}

bool AircraftPresentationEvent_Translate::Reached(Vec3 goal) const {
    return Length(goal - Object().LocalPosition()) < RestDistance;
}

void AircraftPresentationEvent_PlayAnimation::Play() {
    isPlaying = true;
    if (target) target->Play(clip);
}

void AircraftPresentationEvent_PlayAnimation::Stop() {
    isPlaying = false;
    if (target) target->Play(clip, 1, -1);
}

void ToggleEvents(SceneObject& parts) {
    const auto events = parts.GetAllInChildren<AircraftPresentationEvent>(Search::IncludeInactive);
    // Settled before the loop, since the calls in it change the flags it reads.
    const bool playing = std::ranges::any_of(events, [](const auto* event) { return event->isPlaying; });
    for (AircraftPresentationEvent* event : events) {
        if (playing) event->Stop();
        else event->Play();
    }
}

} // namespace torvane
