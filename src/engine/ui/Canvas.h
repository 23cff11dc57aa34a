#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class Camera;

/// The virtual screen: 768 units high and as wide as the window makes it, with its origin at the centre and y up. One
/// unit of it is one unit of the world. It has a panel, and a camera that draws its layer over the cameras below.
class Canvas : public Component {
public:
    static constexpr float Height = 768;

    /// Makes `object` a canvas on `layer`, which children added afterwards inherit. No other camera draws it.
    static Canvas& AddTo(SceneObject& object, int layer, int cameraDepth = 100);

    static Vec2 Size();
    /// From pixels, counted from the bottom left, to canvas units, and back.
    static Vec2 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec2 point);

    /// Raised when `Size` has changed.
    static inline Event<> Resized;

    Handle<Camera> Viewer;

    void OnFrame(float dt) override;
};

} // namespace torvane
