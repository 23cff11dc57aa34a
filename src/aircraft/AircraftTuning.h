#pragma once

#include "engine/core/Maths.h"

#include <array>

namespace torvane {

class Data;

/// The figures that give a type its handling, as "aircraft/ID/tuning.yaml" sets them. Speeds are m/s, masses kg,
/// forces newtons and angles degrees.
struct AircraftTuning {
    /// One value for each flap detent: 0, 10, 15, 25 and 40 degrees.
    using FlapTable = std::array<float, 5>;

    float MaxPower = 0;
    float MaxJATOPower = 0;
    float AltTang = 10000;     ///< The height of full thrust, m.
    float FuelBurnFactor = 30; ///< kg/s at full throttle.
    bool ExponentialThrottle = false;

    float MaxSpeed = 0;        ///< Where the clean airframe's drag equals `MaxPower`.
    float StableFlight = 500;  ///< The speed from which the controls answer fully.
    int InitialMaxSpeed = 500; ///< The most that a random start gives it.
    float SpeedFactorH = 1;    ///< Multiplies the roll rate.
    float SpeedFactorV = 1;    ///< Multiplies the pitch rate.

    FlapTable FlapStallSpeeds{75, 75, 75, 75, 75};
    FlapTable FlapDragFactors{1, 1.05f, 1.1f, 1.2f, 1.3f};
    float CoefficienteAirbrake = 15;     ///< Added to the drag coefficient at full air brake.
    float CoefficienteWheelBrake = 1500; ///< N m on each wheel at full air brake.
    float TakeOffTorque = 3;             ///< rad/s² that full stick gives the nose on the ground.

    float MaxLandingSpeed = 200;
    float MaxTaxiSpeed = 100;
    float MaxCarrierLandingSpeed = 160;
    float MaxWaterLandingSpeed = 50;
    float MaxVerticalLandingSpeed = 20;

    Vec3 ArrestAnchor{0, -2, -8}; ///< Where a caught wire pulls, m in the body's axes.
    float ArrestStiffness = 2000; ///< The caught wire's spring, N/m, and its damping, N s/m.
    float HoverDrag = 0;          ///< Added to `CoefficienteAerodinamica` in the hover.

    float CameraDistance = 10, CameraHeight = 4; ///< Of the chase camera, m.
    float BurnsLenght = 1.6f;                    ///< The scale of the afterburner's flames.

    /// A key that is not one of the fields above is an `AssetError`.
    void ReadTuning(const Data& file);
};

} // namespace torvane
