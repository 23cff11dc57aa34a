#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace torvane {

class Camera;
class Sprite;

/// One shot of the hangar's presentation: the camera travels from `from` to `to` while it looks from `lookFrom` to
/// `lookTo` and its field of view runs from `POVfrom` to `POVto`, with a slight hand-held wobble.
class AircraftPresentationSet : public Behaviour {
public:
    Vec3 from, to, lookFrom, lookTo;
    float POVfrom = 60, POVto = 60;
    float duration = 0; ///< Seconds; 0 takes the presentation's default.
    float NoiseAmount = 0.01f, NoiseFrequency = 5;

    /// Places the camera for a progress of 0..1 through the shot.
    void Apply(Camera& targetCamera, float movePos) const;
    /// Takes the path from the children named "from", "to", "lookfrom" and "lookto", where there are such.
    void Realign();
};

/// Presents the aircraft in a loop of shots, each fading in from black and out to black, never the same as either of
/// the last two. Once the player drags, the loop stops and the camera orbits and zooms round `center` instead.
class AircraftPresentation : public Behaviour {
public:
    float DefaultDuration = 8;
    Handle<Sprite> fader;
    Handle<Camera> targetCamera;
    Handle<SceneObject> center;
    std::vector<Handle<AircraftPresentationSet>> sets;

    int currentSet = 0, prevSet = -1;
    float currentStep = 0, stepDuration = 0;
    bool customMoving = false;

    float faderAlpha() const;
    void setFaderAlpha(float alpha) const;

    void NewSet();
    /// Orbit by x and y degrees, zoom by z degrees of field of view.
    void CustomRotation(Vec3 targetDelta) const;
    void StartCustomRotation() { customMoving = true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;
};

/// Marks the object that holds a presentation's scene: its shots, its events and their controls. It does nothing of
/// itself.
class AircraftPresentationManager : public Behaviour {};

/// A panel of the presentation's scene that can be turned to face the main camera. Nothing turns it by itself: its
/// owner calls `_Update` when it wants the panel turned.
class AircraftPresentationPanel : public Behaviour {
public:
    void _Update(); // NOLINT(bugprone-reserved-identifier): the name its callers know it by
};

} // namespace torvane
