#pragma once

#include "engine/core/Image.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace torvane {

class Camera;
class Picture;
class Texture;

/// A still, blurred picture of the scene behind a menu: the source camera's view is taken once, small, then softened
/// over ten frames, after which a message is sent.
class ScreenBlurBase : public Behaviour {
public:
    static constexpr int Passes = 10;

    /// With none, the main camera.
    Handle<Camera> sourceCamera;
    Handle<SceneObject> AtEndTargetObject;
    std::string AtEndTargetMessage;

    std::shared_ptr<Texture> GetBlurredTexture() const;

    /// The size of the capture for a screen: a sixteenth, in even pixels.
    static glm::ivec2 CaptureSize(glm::ivec2 screen);
    /// One pass in place, row by row from the bottom and left to right: each inner pixel takes twice itself and its
    /// four neighbours, of which the left and the lower are already this pass's.
    static void Smooth(Image& image);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void InitCamera() {}
    virtual void UnsetCamera() {}
    virtual void DoAtEnd();

private:
    Routine Blur();
    void EndCapture();

    Handle<Picture> uiTexture;
    /// The copy of the source camera, for the frame that it draws the capture.
    Handle<SceneObject> capture;
};

/// The same over a flight.
class ScreenBlurInGame : public ScreenBlurBase {
public:
    float originalNearClipPlane = 1;

protected:
    void InitCamera() override {}
    void UnsetCamera() override {}
};

} // namespace torvane
