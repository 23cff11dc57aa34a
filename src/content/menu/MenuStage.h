#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "menus/home/MenuCameraDrift.h"

namespace torvane::MenuParts {

/// The base of a view's stage: while the view is open it holds the menu's camera, which otherwise drifts round the
/// deck, and when the view closes it gives the camera back with its field of view as it was.
class MenuStage : public Behaviour {
protected:
    /// The camera, taken from its drift; null in a scene without one.
    Camera* Borrow() {
        drift = Scene::FindOfType<MenuCameraDrift>();
        Camera* camera = drift ? drift->Object().Get<Camera>() : nullptr;
        if (!camera) return nullptr;
        field = camera->FieldOfView;
        drift->SetEnabled(false);
        return camera;
    }
    void GiveBack() {
        if (!drift) return;
        if (Camera* camera = drift->Object().Get<Camera>()) camera->FieldOfView = field;
        drift->SetEnabled(true);
        drift = nullptr;
    }

private:
    Handle<MenuCameraDrift> drift;
    float field = 40;
};

} // namespace torvane::MenuParts
