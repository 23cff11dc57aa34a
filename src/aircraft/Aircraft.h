#pragma once

#include "aircraft/AircraftAerobatics.h"
#include "aircraft/AircraftBase.h"
#include "aircraft/AircraftCarrierWork.h"
#include "aircraft/AircraftGusts.h"
#include "aircraft/AircraftMotion.h"
#include "aircraft/AircraftReplay.h"
#include "aircraft/AircraftSteering.h"
#include "aircraft/AircraftTouchDown.h"
#include "engine/core/Event.h"

namespace torvane {

struct ObjectFrameAircraft;

/// The player's aircraft in motion: one update for each state of the flight, run once a physics step.
///
/// In the air the stick sets the attitude outright, the velocity is pulled towards the nose, and lift cancels gravity
/// at flying speed. On a deck the aircraft is a child of the ship, and its body's velocity is relative to it.
class Aircraft : public AircraftBase {
public:
    static constexpr float ArrestSeconds = AircraftCarrierWork::ArrestSeconds;
    static constexpr float ReleaseSeconds = AircraftCarrierWork::ReleaseSeconds;
    static constexpr float StrokeSeconds = AircraftCarrierWork::StrokeSeconds;
    static constexpr float StoppedSpeed = 2;    ///< Below this it counts as landed.
    static constexpr float ExplosionSpeed = 30; ///< Below this a crash on the ground does not blow it up.
    /// The body's drag, linear and angular, once it rolls on its wheels.
    static constexpr float RollingBodyDrag = 0.1f, RollingBodyAngularDrag = 0.2f;

    Vec3 wind;                     ///< m/s
    float rafficaDuration = 0.5f;  ///< The longest gust, s.
    float rafficaStrength = 0.03f; ///< The most that a gust adds to the stick.
    int CarrierCatapult = 0;

    /// A developer aid for laying out the routes of scripted traffic: on Q the aircraft drops a route marker,
    /// "TRJ10", "TRJ20" and so on, that keeps its place, heading and speed. Off in play.
    static inline bool DropsRouteMarkers = false;
    /// The autopilot has let go because the aircraft is slowing into a stall, for the screen above to open the map.
    static inline Event<> AutoPilotStalled;

    void OnStart() override;
    void OnStep(float dt) override;
    void OnFrame(float dt) override;

    /// A wheel stands on `surface`: a landing, more rolling, or a crash.
    void Atterraggio(Collider& surface) { touchDown.Atterraggio(surface); }
    /// The hook has caught a wire.
    void AgganciatoCavo(int wireNumber);
    /// Puts the aircraft on a catapult, or drops it onto the deck's taxi spot.
    virtual void SetLancioPronto(int carrierCatapultIndex);
    void SetLancioProntoTaxi();
    /// Fires the catapult.
    void Lancio();
    /// Engages only in unstalled forward flight.
    void SetAutoPilot(bool enabled);
    /// Makes the tilt mode take over gently from the present attitude.
    void SmoothIn() { steering.ResetAttitudeFilter(SmoothInFilterFactor); }

    /// The share of `MaxPower` that the engines give at this altitude.
    float ThrustFactor() const;
    /// Degrees a second at full stick, at the present speed.
    float RollRate() const { return steering.RollRate(); }
    float PitchRate() const { return steering.PitchRate(); }
    /// Keys or a gamepad, as against tilt or a remote controller.
    static bool SteersByKeys();

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void InitReplay(const ObjectFrame& record) override;
    void SetReplayFrame(const ObjectFrame& record) override;
    void ReplayPauseChanged(bool replayPaused);

protected:
    // What a type may do its own way.

    virtual void UpdateMass();
    virtual void UpdateAirborne(float dt);
    virtual void UpdateTerra(float dt);
    virtual void UpdatePonte(float dt);
    virtual void FeelDeckImpact();

    // The steps that those are made of.

    bool HasControl() const;
    /// How a bank turns the aircraft: -0.5..0.5, positive to the right, and strongest at 45 degrees.
    float BankTurn() const { return steering.BankTurn(); }
    void UpdateVolo(float dt);
    void UpdateAutoPilot(float dt);
    /// In newtons, for a drag coefficient.
    float AirDrag(float coefficient, float speed) const;
    void DriftWithWind(float shelteredBelow, float dt);

    /// Lifts off once no wheel has touched for a while.
    bool WatchForLiftOff(float dt);
    void SteerNoseWheel(float speed);
    void ApplyWheelBrakes();
    void RideWithShip(float dt);
    /// The deck's speed readout, which ignores the ship's own way.
    float SpeedOnDeck() const;
    /// Notes a stop on deck, and pins the aircraft while it all but stands.
    void HoldOnDeck() { carrierWork.HoldOnDeck(); }

    AircraftGusts gusts;
    AircraftAerobatics aerobatics;
    AircraftSteering steering{*this, aerobatics};
    AircraftCarrierWork carrierWork{*this};
    AircraftTouchDown touchDown{*this};
    AircraftMotion motion{*this};
    AircraftReplay replay{*this};

private:
    static constexpr float SettlingSeconds = 4; ///< After the scene loads: no stall alarm and no jolt.
    static constexpr float VapourLoad = 4;      ///< g
    /// The attitude filter's factor as the tilt mode takes over: it then eases up to its usual pace.
    static constexpr float SmoothInFilterFactor = 0.001f;

    void ReadControls();
    void SampleAltitude(float dt);
    void UpdateState(float dt);
    void UpdateOutOfPlay(float dt);
    void DropTrajectoryMarker();

    void ArmHookNearCarrier();

    float Thrust() const;
    float Slip() const;
    float DragAt(float speed) const;
    void UpdateSink(float dt);
    void AimVelocity(Vec3 velocity, float pull);
    void Fly(float dt);
    void EnterStallIfSlow();
    void Fall(float dt);
    void UpdateRefueling(float dt);

    bool SettleOnWheels(eAereoState rolling);
    void UpdateAtterraggio();
    void UpdateAppontaggio(float dt);
    void UpdateAmmaraggio();

    bool KeepRolling(float speed, float dt);
    void Roll(float drag, float spoiledLift, float dt);
    void Weathercock(float dt);
    void RaiseNose(float dt);
    void UpdateDecollo();
    void UpdateLancio(float dt);

    void ClearEffects();

    float altitudeTimeLeft = 0;
    Vec3 windCurrent;
    float vspeed = 0; ///< Sink that is applied as a displacement, on top of the body's velocity.
    float stalloTime = 0;

    int nextMarker = 10;
};

} // namespace torvane
