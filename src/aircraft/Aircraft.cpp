// The physics step: bookkeeping, the update of the present state, and the measuring of the motion.
#include "aircraft/Aircraft.h"

#include "aircraft/traffic/TrajectoryTrigger.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/Layers.h"
#include "game/Master.h"

#include <fmt/format.h>

namespace torvane {

using enum eAereoState;

void Aircraft::OnStart() {
    AircraftBase::OnStart();
    if (!SteersByKeys()) steering.ResetAttitudeFilter(steering.LowPassFilterFactor);
    InputKeys::FitStickKeys(SpeedFactorH, SpeedFactorV);
    if (Stato == INVOLO) Body().Velocity = Object().Forward() * Velocita;
}

void Aircraft::OnStep(float dt) {
    if (Master::GameState == eGameState::INTRO || Master::Replay) return;
    gusts.Update(rafficaDuration, rafficaStrength, dt);
    ReadControls();
    BurnFuel(dt);
    UpdateMass();
    AdvanceLandingGear(dt);
    if (Master::GameState == eGameState::PLAYING) {
        SampleAltitude(dt);
        FlickerBurners();
        UpdateState(dt);
    } else {
        UpdateOutOfPlay(dt);
    }
    MeasureMotion(dt);
}

void Aircraft::OnFrame(float /*dt*/) {
    if (DropsRouteMarkers && Input::Released(KeyOf('q'))) DropTrajectoryMarker();
}

bool Aircraft::HasControl() const {
    return Master::GameState == eGameState::PLAYING && !ControlsDisabled;
}

bool Aircraft::SteersByKeys() {
    return Master::InputKeyboard && !Master::RemoteControlled;
}

void Aircraft::ReadControls() {
    if (HasControl() && SteersByKeys()) {
        AsseH = Input::Axis(Axes::Horizontal) + gusts.deltaX;
        AsseV = Input::Axis(Axes::Vertical) + gusts.deltaY;
        SetTail();
    }
    SetAirbrake();
    SetPotenza(InputManager::ActiveInputManager->Potenza);
}

void Aircraft::UpdateMass() {
    Body().Mass = FuelLeft + EmptyWeight;
}

void Aircraft::SampleAltitude(float dt) {
    if (altitudeTimeLeft > 0) {
        altitudeTimeLeft -= dt;
        return;
    }
    altitudeTimeLeft = AltitudeUpdateInterval;
    const Vec3 position = Object().Position();
    const auto ground = Physics::Raycast({position - 2.0f * AxisY, -AxisY}, 10000, MaskOf(Layers::Ground));
    Altitude = position.y - (ground ? std::max(0.0f, ground->Point.y) : 0);
}

void Aircraft::UpdateState(float dt) {
    constexpr float AltitudeOnWheels = 2;
    if (IsOnGround(Stato) || IsOnDeck(Stato) || Stato == LANCIOPRONTO || Stato == LANCIO) Altitude = AltitudeOnWheels;

    switch (Stato) {
    case INVOLO: return UpdateAirborne(dt);
    case APPONTAGGIO: return UpdateAppontaggio(dt);
    case ATTERRAGGIO: return UpdateAtterraggio();
    case AMMARAGGIO: return UpdateAmmaraggio();
    case DECOLLO: return UpdateDecollo();
    case ATERRA:
    case ATTERRATOBASE:
    case ATTERRATOHANGAR: return UpdateTerra(dt);
    case INPONTE:
    case APPONTATO: return UpdatePonte(dt);
    case LANCIO: return UpdateLancio(dt);
    case ESPLOSO:
    case COLLISIONETERRA: return UpdateEsploso(dt);
    case REFUELING: return UpdateRefueling(dt);
    case INMARE:
    case LANCIOPRONTO:
    case AMMARATO: return;
    }
}

void Aircraft::UpdateAirborne(float dt) {
    if (AutoPilot) UpdateAutoPilot(dt);
    else UpdateVolo(dt);
}

void Aircraft::UpdateOutOfPlay(float dt) {
    if (IsCrashed()) {
        UpdateEsploso(dt);
        UpdateSplash();
        HoldWreckOnDeck();
    } else if (Stato != APPONTATO && !Body().IsKinematic) {
        Body().Velocity = {};
        Body().Accelerate(-Physics::Gravity);
    }
}

void Aircraft::MeasureMotion(float dt) {
    const Vec3 position = Object().Position();
    const Vec3 measured = (position - lastPosition) / dt;
    Accel = SmoothDamp(Accel, (measured - Velocity) / dt, accelChangeVel, 10 * dt, dt, 400);
    MeasureLoad(measured, dt);
    if (Stato != REFUELING) Velocita = std::abs(Dot(Velocity, Object().Forward()));
    lastPosition = position;
}

/// Takes `measured` as the new velocity.
void Aircraft::MeasureLoad(Vec3 measured, float dt) {
    constexpr float Implausible = 20; // g; only a jump gives more.
    acceleration = Lerp(acceleration, (measured - Velocity) / dt, 2 * dt);
    Velocity = measured;
    gForce = Object().InverseTransformDirection(acceleration);
    g = std::abs(gForce.y / Physics::Gravity.y);
    if (g > Implausible) g = 0;
}

void Aircraft::DropTrajectoryMarker() {
    SceneObject& marker = Scene::Instantiate("Scene/TRJ00", Object().Position(), Object().Rotation());
    marker.Get<TrajectoryTriggerAircraft2>()->TargetSpeed = Velocita;
    marker.Name = fmt::format("TRJ{}", nextMarker);
    nextMarker += 10;
}

} // namespace torvane
