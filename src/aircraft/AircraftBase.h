#pragma once

#include "aircraft/AircraftCrash.h"
#include "aircraft/AircraftParts.h"
#include "aircraft/AircraftState.h"
#include "aircraft/AircraftTuning.h"
#include "aircraft/AircraftZones.h"
#include "aircraft/replay/ReplayObject.h"

#include <optional>
#include <string>

namespace torvane {

class Collider;
class RigidBody;
class WheelCollider;

/// The player's airframe: its live state, its moving parts and sounds, its fuel and the ways it breaks. `Aircraft`
/// makes it fly. Speeds are m/s, masses kg and angles degrees.
class AircraftBase : public ReplayObject, public AircraftTuning, public AircraftParts {
public:
    static constexpr float GearSeconds = 5;
    static constexpr float SuspensionTravel = 0.4f, AuxWheelRadius = 0.3f; ///< m

    // Set by the template or the level.

    float EmptyWeight = 14500;
    bool ForceInputMobile = false;
    bool NoLoop = true; ///< No automatic loops and rolls in the tilt mode.
    bool ControlsDisabled = false;
    bool AileronRudder = true; ///< The tailplanes roll the aircraft, in place of the ailerons.
    float AltitudeUpdateInterval = 0.2f;
    float CarrierTakeoffOffset = 0; ///< The origin's height above the deck when parked.
    float AngleHook = 50;
    Vec3 RefuelOffset; ///< From the tanker's origin, in its axes.

    // Live state.

    eAereoState Stato = eAereoState::INVOLO;
    eGearState LandingGearState = eGearState::UP;
    eGearState WingsState = eGearState::UP;
    bool LandingGearVisible = false;
    bool Stallo = false;
    bool Vertical = false;
    bool AutoPilot = false;

    float Velocita = 0; ///< Along the nose.
    Vec3 Velocity;      ///< Measured from the motion, in world axes.
    Vec3 Accel;         ///< Smoothed, m/s², in world axes.
    Vec3 gForce;        ///< m/s², in the body's axes.
    float g = 0;        ///< The load from manoeuvring; 0 in level flight.
    float Altitude = 0; ///< Above the ground or the sea.
    Vec3 lastPosition;  ///< Whoever moves the aircraft moves this with it.

    float Potenza = 0;          ///< Throttle, 0..1.
    float JATOPower = 0;        ///< The rockets' thrust, N.
    float AirBrake = 0;         ///< 0..1; the wheel brakes too.
    float AsseH = 0, AsseV = 0; ///< The stick, -1..1: positive rolls right, and lowers the nose.
    float Flaps = 0;
    float WingsAngle = 0; ///< Negative when swept.
    float InitialFuel = 10000;
    float FuelLeft = 0;

    float StallSpeed = 75;              ///< With the flaps as they are.
    float CoefficienteAerodinamica = 3; ///< Drag in newtons over the speed squared, likewise.
    float Resistenza = 0;               ///< Drag, N.
    float Portanza = 0;                 ///< Lift, m/s².
    float Accelerazione = 0;            ///< Thrust less drag, m/s².

    bool Agganciato = false; ///< Held by a wire.
    int WireNumber = 0;
    std::string AtterratoIn;       ///< The owner of the surface last landed on.
    std::string CollisionName;     ///< What it crashed into.
    Handle<Collider> AircraftOver; ///< The zone that says what the wheels are on.

    Handle<SceneObject> goCarrier, goCarrierShip;
    Handle<WheelCollider> wheelFront, wheelLeft, wheelRight;

    void OnCreate() override;
    void OnStart() override;

    RigidBody& Body() const { return *body; }
    bool IsCrashed() const { return IsCrash(Stato); }
    void SetActiveCarrier(SceneObject& carrier);
    /// Zero without a carrier.
    Vec3 CarrierVelocity() const;
    /// On the carrier's deck, as a child of the ship.
    bool IsAboard() const;
    /// Stops the stall and its alarm.
    void ClearStall();
    /// Moves the aircraft without the jump being measured as speed.
    void SetPosition(Vec3 position);
    void SetPosition(float latitude, float longitude, float altitude);
    /// The level is over.
    void End();

    // Moving parts.

    /// Deflects the tail and the ailerons by the stick.
    void SetTail();
    /// Moves the air brakes towards `AirBrake`.
    void SetAirbrake();
    void ShowEngines(bool shown);
    void ShowVapourTrails(bool shown);
    void SetPotenza(float value);
    bool AfterburnerLit() const { return !Vertical && Potenza > 0.9f; }
    /// Also takes the stall speed and the drag from the type's flap tables.
    void SetFlaps(float value);
    void SetWings(float value);
    virtual void AnimWingsDown() { WingsState = eGearState::DOWN; }
    virtual void AnimWingsUp() { WingsState = eGearState::UP; }
    virtual void SetVertical(bool /*vertical*/) {}
    /// These two start the gear's travel; the next two skip it.
    void SetLandingGearDown();
    void SetLandingGearUp();
    void GearDown();
    void GearUp();
    /// These two show or hide the gear's meshes and size its wheels, and leave its state alone.
    void ShowLandingGears();
    void HideLandingGears();
    bool HookEnabled() const { return hookEnabled; }
    void SetHookEnabled(bool enabled);
    bool RefuelEnabled() const { return refuelEnabled; }
    void SetRefuelEnabled(bool enabled);

    // Fuel.

    /// Fills tanks that are down to nine tenths or less.
    void Reload();
    void PrepareRefueling(bool enabled) { SetRefuelEnabled(enabled); }
    /// Locks onto a tanker's course and, if `refuel`, into the place behind it.
    void StartRefueling(Vec3 serverPosition, Vec3 serverEulerAngles, float serverSpeed, bool refuel);
    void StopRefueling();

    // Zones and crashes.

    void EnterZone(Collider& zone);
    void LeaveZone(Collider& zone);
    /// The gear collapses and the airframe slides to a stop.
    void CollisioneTerra() { crash.CollisioneTerra(); }
    /// The aircraft blows up.
    void Collisione(std::string_view colliderName) { crash.Collisione(colliderName); }
    /// Lets go of whatever holds the aircraft: a wire, or the deck that holds a wreck.
    void ReleaseJoints();

protected:
    virtual void OnPausedChanged();
    void PauseSounds();
    /// Carries on with the sounds that `PauseSounds` held.
    void ResumeSounds();
    void ForgetPausedSounds() { pausedSounds.clear(); }

    void FlickerBurners();
    /// Puts the gear at the end of its travel at once; its state is left alone.
    void PoseLandingGear(bool down);
    void AdvanceLandingGear(float dt);
    void BurnFuel(float dt);

    void UpdateEsploso(float dt) { crash.UpdateEsploso(dt); }
    void UpdateSplash() { crash.UpdateSplash(); }
    void HoldWreckOnDeck();

    float wingCoefficient = 1; ///< Multiplies the drag while the flaps are out.

private:
    void FillTanks();

    Handle<RigidBody> body, carrierBody;
    AircraftZones zones;
    AircraftCrash crash{*this};
    std::vector<Handle<AudioSource>> pausedSounds;
    bool hookEnabled = false, refuelEnabled = false;
    float timeGearLeft = GearSeconds;
    std::optional<float> lastAirBrakeAngle;
    int previousCameraView = 0;
};

} // namespace torvane
