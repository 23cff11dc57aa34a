#pragma once

#include "engine/core/Maths.h"

namespace torvane {

class Aircraft;
class AircraftAerobatics;
class AircraftGusts;

/// How the pilot's input becomes an attitude in forward flight: the stick turns the aircraft at its rates, and the tilt
/// mode eases the aircraft towards the device's attitude through a low-pass filter. A part of `Aircraft`, which it
/// turns. Angles are degrees and rates degrees a second.
class AircraftSteering {
public:
    // The rates at full stick, for a control gain of 1.

    static constexpr float FullStickRollRate = 200;
    static constexpr float FullStickPitchRate = 90;
    /// The share of the pitch rate that is left far from the top speed; the rest comes in towards it.
    static constexpr float PitchRateFloor = 0.7f;
    static constexpr float PitchRatePeak = 0.3f;
    static constexpr float RudderRate = 5;
    /// The turn of a 45 degree bank, which `BankTurn` gives as 0.5.
    static constexpr float BankTurnRate = 20;

    // The control gain: slack in a stall, firm at flying speed, firmer with the filter's responsiveness.

    static constexpr float StalledGain = 0.12f;
    static constexpr float FlyingGain = 0.25f;
    static constexpr float ResponsivenessGain = 6;

    // The tilt mode.

    static constexpr float FullTilt = 90;         ///< The device's tilt that counts as full stick.
    static constexpr float SensitiveTilt = 30;    ///< Taken off `FullTilt` at full sensitivity, in the simulation mode.
    static constexpr float TiltBankTurnRate = 25; ///< Like `BankTurnRate`.
    static constexpr float PullIntoTurnDamping = 5; ///< Divides the pull that a banked tilt adds to the turn.
    static constexpr float FilterRate = 22;         ///< 1/s, for a filter factor of 1.
    /// The filter factor follows four times the responsiveness, within these bounds.
    static constexpr float FilterFactorGain = 4;
    static constexpr float FilterFactorLow = 0.01f, FilterFactorHigh = 0.1f;

    float LowPassFilterFactorTarget = 0.1f; ///< Responsiveness, from 0.01 near the stall to 0.1.
    float LowPassFilterFactor = 0.1f;
    Vec3 TempRot; ///< The attitude that the tilt asks for.

    AircraftSteering(Aircraft& aircraft, AircraftAerobatics& aerobatics) : aircraft(aircraft), aerobatics(aerobatics) {}

    void Steer(const AircraftGusts& gusts, float dt);
    /// How a bank turns the aircraft: -0.5..0.5, positive to the right, and strongest at 45 degrees.
    float BankTurn() const;
    /// Degrees a second at full stick, at the present speed.
    float RollRate() const;
    float PitchRate() const;

    /// Starts the filter again from the present attitude, at `factor`.
    void ResetAttitudeFilter(float factor);
    /// Holds the filter on the present attitude, as when the aircraft is put in place.
    void HoldAttitude();

private:
    float ControlGain() const;
    void ReadTiltAsStick(float fullTilt, const AircraftGusts& gusts);
    void TurnByStick(float dt);
    void FollowTilt(const AircraftGusts& gusts, float dt);
    bool FlyAerobatics(float dt);
    Quat LowPassFilterq(Vec3 target, float dt);

    Aircraft& aircraft;
    AircraftAerobatics& aerobatics;
    Quat lowPassValueq;
};

} // namespace torvane
