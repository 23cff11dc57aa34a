#pragma once

#include "aircraft/Aircraft.h"

namespace torvane {

/// A jet that can swing its nozzles down and hover. In that mode the throttle lifts it, the stick leans the thrust and
/// the rudder spins it. It keeps one mass whatever its fuel, and never uses a catapult.
class VerticalAircraft : public Aircraft {
public:
    Parts VerticalEngine;
    Parts VerticalEngineLidSx, VerticalEngineLidDx;
    Part goFan;
    float verticalEngineAngle = 0; ///< 0 in forward flight, 90 for the hover.
    Vec3 VectorOut = AxisY;        ///< Where the thrust points in the hover, in world axes.

    void OnStep(float dt) override;
    /// Takes effect after the next physics step's hooks.
    void SetVertical(bool vertical) override;
    void SetLancioPronto(int /*carrierCatapultIndex*/) override { SetLancioProntoTaxi(); }

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void InitReplay(const ObjectFrame& frame) override;
    void SetReplayFrame(const ObjectFrame& frame) override;

protected:
    /// The speed that the deck's drag goes by.
    virtual float DeckSpeed() const { return Velocita; }

private:
    void UpdateMass() override {}
    void FeelDeckImpact() override {}
    void UpdateAirborne(float dt) override;
    void UpdateTerra(float dt) override;
    void UpdatePonte(float dt) override;

    Routine updateVertical(bool vertical);
    void SwingNozzles(float dt);
    void PoseNozzles(float angle);
    void UpdateVoloVerticale(float dt);
    void SteerHover(float dt);
    void AimThrust(float dt);
    Vec3 HorizontalPush(float acceleration, float dt) const;
    bool LiftFromSurface(float steeringSpeed, float dt);
};

class Aircraft_F35 : public VerticalAircraft {};

class Aircraft_HAR : public VerticalAircraft {
private:
    float DeckSpeed() const override { return SpeedOnDeck(); }
};

} // namespace torvane
