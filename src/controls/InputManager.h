#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

enum class eAereoState;
enum class eGearState;

/// The one road from every control to the aircraft, the pause and the camera views. Widgets, keys, the tilt sensor,
/// menus and mission steps call it, and the aircraft reads its fields at each step. With no level it only keeps the
/// values that it is given. It must be created before the level.
class InputManager : public Behaviour {
public:
    static inline Handle<InputManager> ActiveInputManager;
    static constexpr float LandingFlaps = 40; ///< Degrees.
    /// The stored setting that holds the calibration.
    static constexpr std::string_view OffsetPitchSetting = "OffsetPitch";

    // The tilt of the device, in degrees.

    float RealPitch = 0, RealYaw = 0;
    float OffsetPitch = -30;  ///< The pitch that counts as neutral.
    float Pitch = 0, Yaw = 0; ///< From neutral, scaled by the player's sensitivity.
    Vec3 PitchYaw;            ///< (`Pitch`, 0, `Yaw`)
    float YawNoSens = 0;

    // The controls. Write them through their setters.

    float Potenza = 0;  ///< Throttle, 0..1.
    float Airbrake = 0; ///< 0..1
    float Flaps = 0;    ///< Degrees.
    float Rudder = 0;   ///< -1..1
    Vec2 PanAngle;      ///< -1..1
    float Zoom = 0;     ///< -1..1; positive widens the view.

    // The aircraft's state as of the last step, for the widgets.

    eAereoState StatoAereo{};
    eGearState StatoLandingGear{};
    eGearState StatoWings{};

    void OnCreate() override;
    void OnStep(float dt) override;

    void setRealPitch(float degrees);
    void setRealYaw(float degrees);
    /// With the simple controls a low throttle also opens the air brake.
    void setPotenza(float throttle);
    void setAirbrake(float amount);
    void setFlaps(float degrees);
    /// Lets the flaps travel there.
    void SetFlapTo(float degrees);
    void setRudder(float amount);
    /// With the simple controls the flaps follow the gear.
    void AnimLandingGearDown();
    void AnimLandingGearUp();
    void AnimWingsDown();
    void AnimWingsUp();
    void SetVertical(bool vertical);
    /// Turns on the vertical-flight switch as well.
    void ForceVertical();
    /// Fires the catapult, or the transport's rockets.
    void SetLancio();
    void NextRadarTarget();

    void setStatoAereo(eAereoState state);
    void setStatoLandingGear(eGearState state);
    void setStatoWings(eGearState state);

    /// Puts the controls where a level starts them.
    void InitializeInputGUI(eGearState StartCarrello, float StartPotenza);
    /// Takes the present tilt as neutral, and stores it.
    void SetCalibration();
    void SetPaused();
    void SetResumed();
    void SetClientResumed();

    void setPanAngle(float x, float y);
    void setZoom(float zoom);
    /// Undoes every camera's pan and zoom; with `extend`, on the other device of a remote flight too.
    void ResetView(bool extend);
    /// Back to the outside view.
    void SetViewBase();
    void SetViewChanged();

private:
    void ReadTilt();
    void ScaleTilt();
    void MirrorAircraft();
    void MoveFlaps(float dt);

    bool flapSetting = false;
    float flapTo = 0;
};

} // namespace torvane
