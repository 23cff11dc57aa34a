#include "menus/home/AircraftPresentationEvent.h"

#include "engine/scene/Animation.h"

namespace torvane {

namespace {

/// How close a returning part must come before it is set exactly where it was.
constexpr float RestDegrees = 0.1f, RestDistance = 0.1f;

float DegreesBetween(Quat a, Quat b) {
    const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
    return 2 * std::acos(dot) * RadToDeg;
}

} // namespace

void AircraftPresentationEvent::PlayDelayed() {
    SetEnabled(true);
    CallAfter("Play", PlayDelay, [this] { Play(); });
}

void AircraftPresentationEvent_Rotate::OnCreate() {
    original = Object().LocalEulerAngles();
    SetEnabled(false);
}

void AircraftPresentationEvent_Rotate::Play() {
    SetEnabled(true);
    isPlaying = true;
}

void AircraftPresentationEvent_Rotate::OnFrame(float dt) {
    const Quat goal = FromEuler(isPlaying ? target : original);
    Object().SetLocalRotation(Lerp(Object().LocalRotation(), goal, velocity * dt));
    if (isPlaying || DegreesBetween(Object().LocalRotation(), goal) > RestDegrees) return;
    Object().SetLocalRotation(goal);
    SetEnabled(false);
}

void AircraftPresentationEvent_Translate::OnCreate() {
    original = Object().LocalPosition();
    SetEnabled(false);
}

void AircraftPresentationEvent_Translate::Play() {
    SetEnabled(true);
    isPlaying = true;
}

void AircraftPresentationEvent_Translate::OnFrame(float dt) {
    const Vec3 goal = isPlaying ? target : original;
    const Vec3 at = Object().LocalPosition();
    Object().SetLocalPosition(at + (goal - at) * Clamp01(velocity * dt));
    if (isPlaying || Length(goal - Object().LocalPosition()) >= RestDistance) return;
    Object().SetLocalPosition(goal);
    SetEnabled(false);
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
    const bool playing = std::ranges::any_of(events, [](const auto* event) { return event->isPlaying; });
    for (AircraftPresentationEvent* event : events) {
        if (playing) event->Stop();
        else event->Play();
    }
}

} // namespace torvane
