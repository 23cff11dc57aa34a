#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace torvane {

/// One engine as the cockpit's gauges see it. It has no effect on the flight.
class Engine : public Behaviour {
public:
    enum class EngineState { Off, Starting, Started, Inefficient, Broken, Fired };

    static constexpr float maxPSI = 0.6f;
    static constexpr float normalTemp = 120;
    static constexpr float limitTemp = 300;

    Handle<SceneObject> fan; ///< Without one the engine stands still.
    Vec3 axis = AxisZ;
    float balanceFactor = 0; ///< Negative on the left.
    float minRPM = 1500, maxRPM = 5000;

    /// By state: the share of the requested power and of the pressure that is delivered, the share of `minRPM` that
    /// the fan idles at, and the temperature in units of `normalTemp`.
    using PerState = std::array<float, 6>;
    PerState EngineStateMultiplier{0, 0, 1, 1, 0, 0};
    PerState EngineMinRotationMultiplier{0, 0.2f, 1, 1, 0, 0};
    PerState EngineTempMultiplier{0, 1, 1, 4, 0, 7};

    EngineState state = EngineState::Started;
    float requestPower = 0; ///< 0..1
    float efficency = 1;    ///< 0..1
    float currentTemp = 0;
    float currentRotation = 0;
    /// The children "Engine_Fire" and "Engine_Smoke".
    Handle<SceneObject> FireEffect, SmokeEffect;

    void OnCreate() override;
    void OnStart() override { currentRotation = minRPM; }
    void OnFrame(float dt) override;

    /// Each of these starts its damage, or ends it.
    void FireEngine();
    void BrokeEngine();

    float getResultPower() const;
    float getCurrenOil() const { return efficency; }
    float getCurrentPSI() const;
    /// The top of the temperature gauge.
    float getTempScale() const;
    float getCurrentTempFactor() const { return currentTemp / getTempScale(); }
};

} // namespace torvane
