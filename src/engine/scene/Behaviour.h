#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Collider;
class SceneObject;

/// A piece of conduct attached to a scene object, which owns it. A template constructs it and sets its public fields;
/// the scene then calls its hooks. None is called before the object is first active.
class Behaviour : public Tracked {
public:
    /// Once, when the object is first active, even if the behaviour is disabled.
    virtual void OnCreate() {}
    /// Whenever the behaviour starts running: it is enabled and its object is active.
    virtual void OnEnable() {}
    /// Once, before its first step or frame, even while game time is stopped.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnStep(float /*dt*/) {}
    /// Each frame; `dt` is game time, so 0 while that is stopped.
    virtual void OnFrame(float /*dt*/) {}
    /// Each frame, after every `OnFrame`, delayed call and routine.
    virtual void OnLateFrame(float /*dt*/) {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to the objects that go with this one still hold.
    virtual void OnDestroy() {}

    /// A collider of this object, or of this object's rigid body, overlaps `other`, and one of them is a trigger.
    /// Disabled behaviours are told too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The window gained or lost the player's attention.
    virtual void OnFocusChanged(bool /*focused*/) {}
    /// The program is about to end.
    virtual void OnQuit() {}

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Removes this behaviour from its object at the end of the frame.
    void Destroy();

    /// Delayed calls run in game time, survive deactivation, and end with the behaviour. The name serves to cancel.
    void CallAfter(std::string_view name, float delay, std::function<void()> call);
    void CallEvery(std::string_view name, float firstDelay, float period, std::function<void()> call);
    bool IsCallPending(std::string_view name) const;
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    /// Runs to its first wait at once, and dies when the object is deactivated. On an inactive one it does nothing.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Receives the named messages sent to this object, even while disabled. Call it in the constructor or `OnCreate`.
    void Listen(std::string_view message, std::function<void()> receiver);
    /// The same for a message that carries a `T`.
    template <class T>
    void Listen(std::string_view message, std::function<void(const T&)> receiver) {
        receivers.push_back(
            {std::string(message), [receiver](const std::any& value) { receiver(std::any_cast<const T&>(value)); }});
    }

protected:
    /// The engine's own components wake before the other behaviours of their template or scene, so that any
    /// `OnCreate` finds colliders, cameras and sounds in working order.
    virtual bool WakesEarly() const { return false; }

private:
    friend class Scene;
    friend class SceneObject;

    struct Receiver {
        std::string Message;
        std::function<void(const std::any&)> Call;
    };
    /// Which of the frequent hooks the class overrides; the others cost nothing.
    struct Hooks {
        bool Step = false, Frame = false, LateFrame = false, Triggers = false;
    };

    void Refresh();
    void Retire();

    SceneObject* object = nullptr;
    std::vector<Receiver> receivers;
    Hooks hooks;
    bool enabled = true, created = false, running = false, started = false, enrolled = false, retired = false;
};

/// The base of the engine's own behaviours: bodies, colliders, renderers, cameras and sound sources.
class Component : public Behaviour {
    bool WakesEarly() const final { return true; }
};

} // namespace torvane
