/*
 * Assembles the camera objects of a flight: a main camera that also carries the listener, a
 * close-up camera beneath it that is switched off, and two replay cameras. The replay cameras hang
 * under an object of their own beside the rig, so moving the rig does not move them. The layer
 * mask is defined once, given to the main camera and returned to the caller.
 */
#include "content/flight/CameraRig.h"

#include "cameras/CameraGroupReplayController.h"
#include "cameras/CameraSmooth.h"
#include "cameras/CameraTouch.h"
#include "cameras/ReplayCameraKinds.h"
#include "cameras/RotateAR2.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/scene/Layers.h"

namespace torvane {

namespace {

// Built by exclusion, so a layer added later is drawn outside unless it is listed here.
constexpr LayerMask OutsideLayers = ~MaskOf(Layers::Interface, Layers::Cockpit, Layers::Map);

void AddOutsideCameras(SceneObject& rig) {
    SceneObject& main = rig.AddChild("MainCamera");
    main.Tag = "MainCamera";
    main.Add<Camera>().Layers = OutsideLayers;
    main.Add<AudioListener>();

    // One depth buffer reaches from the aircraft to the horizon, so the close-up camera has nothing left to draw.
    auto& closeUp = main.AddChild("AircraftCamera").Add<Camera>();
    closeUp.Layers = MaskOf(Layers::Aircraft);
    closeUp.SetEnabled(false);
}

void AddReplayCameras(SceneObject& parent) {
    auto& flyBy = parent.AddChild("FlyBy").Add<ReplayCameraDynamic>();
    flyBy.ReplayCameraName = "camera_flyby";
    flyBy.AlwaysInclude = true;
    flyBy.CameraHolder = &flyBy.Object().AddChild("Holder");

    auto& side = parent.AddChild("Side").Add<ReplayCameraSide>();
    side.ReplayCameraName = "camera_side";
    side.AlwaysInclude = true;
    side.InitialFieldOfView = 28;
}

} // namespace

LayerMask BuildCameraRig(SceneObject& scene) {
    SceneObject& rig = scene.AddChild("CameraGroup");
    AddOutsideCameras(rig);
    rig.Add<CameraSmooth>();
    rig.Add<CameraTouch>();
    rig.Add<CameraGroupReplayController>();
    // Added now but switched off, unlike the three behaviours before it.
    rig.Add<RotateAR2>().SetEnabled(false);
    AddReplayCameras(scene.AddChild("ReplayCameras"));
    return OutsideLayers;
}

} // namespace torvane
