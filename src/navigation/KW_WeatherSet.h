#pragma once

#include "engine/scene/Behaviour.h"
#include "navigation/KW_Weather.h"
#include "navigation/KW_WeatherEvents.h"

namespace torvane {

class LightsGroup;
class Sky;

/// Puts a weather condition into the flight scene: clouds, haze and fog, rain and snow below the cloud base, and the
/// lights at night. With real weather it follows the nearest airport's report. It is enabled only while it fades.
class KW_WeatherSet : public Behaviour {
public:
    static inline Handle<KW_WeatherSet> instance;

    /// How thick the sky draws a cloud cover, 0 to 1.
    static float CloudDensityOf(KW_CloudType clouds);

    // Set by the scene.

    Handle<Sky> sky;
    Handle<KW_WeatherEvents> WeatherEvents;
    float FadeTime = 5; ///< Seconds.

    std::optional<KW_Weather> currentWeather;
    bool isUnder = true; ///< The aircraft is below the cloud base.
    bool isNight = false;
    float cloudBase = 0; ///< Metres.
    std::vector<Handle<LightsGroup>> lightsGroups;

    // What the sky and the fog's density fade towards.

    float cloudBrightness = 0, cloudDensity = 0, atmosphereFog = 0, cloudSharpness = 0;
    float fog = 0;

    /// Only an immediate load also moves the sky to the condition's place and time.
    void LoadWeather(const KW_Weather& weather, bool immediate = false);
    void InitReplay() const;
    void RefreshWeather();
    float CloudsDensity() const { return cloudDensity; }
    bool isRaining() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

private:
    void ChooseTargets();
    void ApproachTargets(float weight);
    void StartFade();
    void StartEffect();
    void FollowNearestReport();
    void CrossCloudLayer();
    void SetNight(bool night);

    float deckCover = 0;
};

} // namespace torvane
