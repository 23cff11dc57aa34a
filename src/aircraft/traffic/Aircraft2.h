#pragma once

#include "aircraft/replay/ReplayObject.h"

#include <vector>

namespace torvane {

class ParticleSystem;

/// What shows of a scripted aircraft: its gear, its flames, the smoke of a failure and the pilot's parachute. Its
/// operations also answer to messages of their names.
class Aircraft2 : public ReplayObject {
public:
    eGearState LandingGearState = eGearState::UP;
    eAereoState Stato = eAereoState::INVOLO;
    std::vector<Handle<SceneObject>> GearsGo;
    Handle<ParticleSystem> Smoke;
    Handle<SceneObject> BurnDx, BurnSx;

    void OnCreate() override;
    void OnStart() override;
    void OnStep(float dt) override;

    void GearUp();
    void GearDown();
    void SetBurnsOn() { ShowBurns(true); }
    void SetBurnsOff() { ShowBurns(false); }
    void Failure();
    /// After `delay` seconds a parachute opens where the aircraft is now.
    void Parachute(float delay);

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void InitReplay(const ObjectFrame& record) override;
    void SetReplayFrame(const ObjectFrame& record) override;

private:
    void ShowGear(bool shown);
    void ShowBurns(bool shown);
    void ShowFrame(const ObjectFrameAircraft& frame);
};

} // namespace torvane
