/*
 * Runs the camera through timed shots until a drag hands it over. Each frame advances the step
 * time, turns it into a progress of 0..1, sets the fader from that and lets the current shot place
 * the camera; at 1 the next shot is drawn. `StartCustomRotation` sets the flag that keeps the
 * shots from placing the camera, and the deltas of `CustomRotation` then move it. Enabling the
 * object clears the flag and starts a new shot.
 */
#include "menus/home/AircraftPresentation.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

namespace torvane {

void AircraftPresentationSet::Apply(Camera& targetCamera, float movePos) const {
    const float t = Time::Real() * NoiseFrequency;
    // The offsets 4 and 8 keep the three axes out of step, so the camera does not sway along one
    // line.
    const Vec3 wobble = Vec3(std::cos(t), std::sin(t + 4), std::cos(t + 8)) * NoiseAmount;
    const float u = Clamp01(movePos);
    SceneObject& camera = targetCamera.Object();
    camera.SetPosition(from + (to - from) * u + wobble);
    camera.LookAt(lookFrom + (lookTo - lookFrom) * u);
    targetCamera.FieldOfView = POVfrom + (POVto - POVfrom) * u;
}

void AircraftPresentationSet::Realign() {
    const auto take = [this](std::string_view name, Vec3& into) {
        // A missing marker leaves its point as it was.
        if (const SceneObject* marker = Object().FindChild(name)) into = marker->Position();
    };
    take("from", from);
    take("to", to);
    take("lookfrom", lookFrom);
    take("lookto", lookTo);
}

float AircraftPresentation::faderAlpha() const {
    return fader ? fader->Tint.a : 0;
}

void AircraftPresentation::setFaderAlpha(float alpha) const {
    if (fader) fader->Tint = Color(0, 0, 0, alpha);
}

void AircraftPresentation::OnCreate() {
    Listen("StartCustomRotation", [this] { StartCustomRotation(); });
    Listen<Vec3>("CustomRotation", [this](const Vec3& delta) { CustomRotation(delta); });
}

void AircraftPresentation::OnEnable() {
    setFaderAlpha(1);
    customMoving = false;
    NewSet();
}

void AircraftPresentation::NewSet() {
    const int count = static_cast<int>(sets.size());
    if (count == 0) return;
    // With fewer than three shots the rule cannot hold: two alternate, one repeats.
    int next = Random::Range(0, count);
    // Two exclusions out of three or more leave at least one shot to draw, so the loop can end.
    // With two, 1 - `currentSet` swaps 0 and 1.
    if (count >= 3)
        while (next == currentSet || next == prevSet) next = Random::Range(0, count);
    else if (count == 2) next = 1 - currentSet;
    prevSet = currentSet;
    currentSet = next;
    currentStep = 0;
    const AircraftPresentationSet* shot = sets[next];
    stepDuration = shot && shot->duration > 0 ? shot->duration : DefaultDuration;
    customMoving = false;
}

void AircraftPresentation::OnFrame(float dt) {
    if (!targetCamera) return;
    SceneObject& camera = targetCamera->Object();
    if (customMoving) {
        if (!center) return;
        const Vec3 towards = center->Position() - camera.Position();
        // Turns by a share of the remaining angle, 4% in a frame of 0.02 s, so the view eases
        // round to `center`. At zero distance there is no direction to look in.
        if (Length(towards) > 0) camera.SetRotation(Lerp(camera.Rotation(), LookRotation(Normalized(towards)), 2 * dt));
        return;
    }
    if (currentSet < 0 || currentSet >= static_cast<int>(sets.size()) || !sets[currentSet]) return;
    currentStep += dt;
    const float p = Clamp01(currentStep / stepDuration);
    // In a shot of 8 s, 0.4 s gives p = 0.05 and alpha 0.5, and 7.6 s gives p = 0.95 and 0.5
    // again; between 0.8 s and 7.2 s the picture is clear.
    setFaderAlpha(p >= 0.9f ? (p - 0.9f) / 0.1f : p <= 0.1f ? (0.1f - p) / 0.1f : 0);
    sets[currentSet]->Apply(*targetCamera, p);
    // Drawn after the shot is applied at full black, so the cut to the next one is hidden.
    if (p >= 1) NewSet();
}

void AircraftPresentation::CustomRotation(Vec3 targetDelta) const {
    if (!targetCamera || !center) return;
    SceneObject& camera = targetCamera->Object();
    // The elevation is taken round the point presented, which the orbit keeps between 5 and 85 degrees.
    const Vec3 offset = camera.Position() - center->Position();
    const float across = Length(Vec3(offset.x, 0, offset.z));
    const float elevation = across > 0 || offset.y != 0 ? std::atan2(offset.y, across) * RadToDeg : 0;
    const float dy = targetDelta.y;
    // A step past a limit is dropped whole, not shortened: from 80 degrees, 4 is taken and 6 is
    // not.
    if ((dy > 0 && elevation + dy < 85) || (dy < 0 && elevation + dy > 5))
        camera.RotateAround(center->Position(), camera.Right(), dy);
    const Vec3 pivot(center->Position().x, camera.Position().y, center->Position().z);
    camera.RotateAround(pivot, AxisY, -targetDelta.x);
    targetCamera->FieldOfView = std::clamp(targetCamera->FieldOfView + targetDelta.z, 30.0f, 80.0f);
}

void AircraftPresentationPanel::_Update() {
    const Camera* main = Camera::Main();
    if (!main) return;
    const Vec3 towards = main->Object().Position() - Object().Position();
    if (Length(towards) > 0) Object().SetRotation(LookRotation(Normalized(towards)));
}

} // namespace torvane
