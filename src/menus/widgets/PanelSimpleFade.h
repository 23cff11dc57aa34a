#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Fades its object's panel out, or in, once and in real time, and then sends a message. It answers to "StartFade".
class PanelSimpleFade : public Behaviour {
public:
    PanelSimpleFade();

    float timeToFade = 1;
    /// Fades in; such a panel hides its object when created, and waits to be shown.
    bool inverse = false;
    bool autoStart = true;
    Handle<SceneObject> AtEndTargetObject;
    std::string AtEndTargetMessage;

    void StartFade();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OnEnable(); }
    void OnFrame(float dt) override;

private:
    void Show(float progress);

    bool started = false;
    float startTime = 0;
};

} // namespace torvane
