#pragma once

#include "engine/scene/SceneObject.h"
#include "world/IUpdateProgress.h"
#include "world/KW_Coordinate.h"

namespace torvane {

/// One way of putting ground under the aircraft. The world manager runs one at a time: it loads in stages, one a
/// frame, and from then on tells the world manager at each step where on the globe the aircraft is.
/// A place in the scene is a `Vec2` of x and z.
class KW_TerrainManagerBase : public Behaviour {
public:
    bool Loaded = false;
    bool IsLoading = false; ///< A load or a shift is under way.

    /// Starts loading around the world manager's current coordinate. A listener must be a behaviour.
    void LoadWorld(IUpdateProgress* updateProgress = nullptr);
    /// Takes the ground away and deactivates the manager.
    void Unload();

    /// Where things with this coordinate are shown.
    virtual Vec2 WorldPositionFromCoords(const KW_Coordinate& place) const = 0;
    /// Where the aircraft must be to read this coordinate.
    virtual Vec2 AircraftPlaceAt(const KW_Coordinate& place) const { return WorldPositionFromCoords(place); }

    void OnFrame(float dt) override;
    void OnStep(float dt) override;

protected:
    virtual void BeginLoad(const KW_Coordinate& place) = 0;
    /// Stages count from 0 to this one.
    virtual int LastStage() const = 0;
    virtual void RunStage(int stage) = 0;
    virtual float ProgressAfter(int stage) const { return float(stage) / float(LastStage()); }
    virtual void Clear() = 0;
    virtual KW_Coordinate Locate(Vec3 aircraft) = 0;
    /// Called after `Locate`, unless a shift is under way.
    virtual void KeepUpWith(Vec3 /*aircraft*/) {}

private:
    void FinishLoad();
    IUpdateProgress* Listener() const { return dynamic_cast<IUpdateProgress*>(listener.Get()); }

    Handle<Behaviour> listener;
    int index = 0; ///< The next stage.
};

} // namespace torvane
