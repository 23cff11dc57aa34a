/*
 * Moves the level's main camera onto this mount with no offset, and gives both it and the level's
 * aircraft camera the mount's field of view.
 */
#include "aircraft/AircraftCamera.h"

#include "engine/render/Camera.h"
#include "levels/Level.h"

namespace torvane {

void AircraftCamera::Init() {
    const Level& level = *Level::ActiveLevel;
    for (SceneObject* object : {level.MainCamera, level.AircraftCamera})
        if (Camera* camera = object ? object->Get<Camera>() : nullptr) camera->FieldOfView = FieldOfView;
    level.MainCamera->AttachTo(Object());
    // Zeroed after the attachment, as local values count from the new parent.
    level.MainCamera->SetLocalPosition({});
    level.MainCamera->SetLocalRotation({});
}

} // namespace torvane
