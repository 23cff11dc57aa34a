/*
 * Turns a weather condition into target values and fades the sky and the fog towards them.
 * LoadWeather stores the condition, ChooseTargets looks up the targets, and ApproachTargets moves
 * the sky, either at once or a little each frame while the component is enabled. RefreshWeather
 * runs every three seconds, even between fades: with real weather it takes up the nearest report,
 * then it checks whether the aircraft has crossed the clouds and whether night has begun or ended.
 * Above the clouds CrossCloudLayer replaces the targets, and on the way down it loads the stored
 * condition again to restore them.
 */
#include "navigation/KW_WeatherSet.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Log.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "navigation/lights/LightsGroup.h"
#include "world/KW_WorldManager.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

struct TypeLook {
    float Brightness, AtmosphereFog;
};
constexpr TypeLook TypeLooks[] = {{1, 0}, {0.4f, 0.9f}, {0.3f, 0.4f}, {0.2f, 0.8f}, {0.4f, 1}};

struct CloudLook {
    float Density, Sharpness, MostBrightness, LeastAtmosphereFog;
};
constexpr CloudLook CloudLooks[] = {
    {0, 1, 1, 0}, {0.3f, 3, 1, 0}, {0.5f, 1, 0.9f, 0}, {0.7f, 0.5f, 0.7f, 0.2f}, {1, 0.1f, 0.5f, 0.5f}};

constexpr float RefreshPeriod = 3;
/// The sun's zenith beyond which it is night. A flight that starts at dusk starts with its lights on.
constexpr float NightAtLoad = 70, NightInFlight = 90;
constexpr float CloudThickness = 100; ///< Metres.

float AircraftAltitude() {
    const Level* level = Level::ActiveLevel;
    return level && level->ActiveAircraft ? level->ActiveAircraft->Altitude : 0;
}

} // namespace

void KW_WeatherSet::OnCreate() {
    instance = this;
    cloudBrightness = sky->CloudBrightness;
    cloudDensity = sky->CloudDensity;
    atmosphereFog = sky->Fogginess;
    cloudSharpness = sky->CloudSharpness;
}

void KW_WeatherSet::OnStart() {
    CallEvery("RefreshWeather", 0.1f, RefreshPeriod, [this] { RefreshWeather(); });
    CallAfter("deactivate", FadeTime, [this] { SetEnabled(false); });
}

void KW_WeatherSet::OnFrame(float dt) {
    // Each frame covers a share of what is left, so the fade slows down near its target: about 63
    // percent is done after FadeTime.
    if (currentWeather) ApproachTargets(dt / FadeTime);
}

void KW_WeatherSet::LoadWeather(const KW_Weather& weather, bool immediate) {
    // CrossCloudLayer passes currentWeather itself, so it must not be reset before this copy.
    currentWeather = weather;
    ChooseTargets();
    if (!immediate) {
        StartFade();
        if (AircraftAltitude() < currentWeather->CloudsBase) StartEffect();
        return;
    }
    sky->Latitude = currentWeather->Latitude;
    sky->Longitude = currentWeather->Longitude;
    sky->Date = currentWeather->Date;
    ApproachTargets(1);
    StartEffect();
    sky->Refresh();
    SetNight(sky->SunZenith() > NightAtLoad);
}

float KW_WeatherSet::CloudDensityOf(KW_CloudType clouds) {
    const auto type = std::size_t(clouds);
    return type < std::size(CloudLooks) ? CloudLooks[type].Density : 0;
}

void KW_WeatherSet::ChooseTargets() {
    if (const auto type = std::size_t(currentWeather->WeatherType); type < std::size(TypeLooks)) {
        cloudBrightness = TypeLooks[type].Brightness;
        atmosphereFog = TypeLooks[type].AtmosphereFog;
    }
    if (const auto type = std::size_t(currentWeather->CloudType); type < std::size(CloudLooks)) {
        const CloudLook& look = CloudLooks[type];
        cloudDensity = look.Density;
        cloudSharpness = look.Sharpness;
        // The darker and the hazier of the two looks win: a brightness of 1 without haze becomes
        // 0.5 and 0.5 under the last cloud row.
        cloudBrightness = std::min(cloudBrightness, look.MostBrightness);
        atmosphereFog = std::max(atmosphereFog, look.LeastAtmosphereFog);
    }
    // Haze of 0 gives a density of 0.00007, 0.5 gives 0.00012 and 1 gives 0.00017.
    fog = atmosphereFog / 10000 + 0.00007f;
    deckCover = 0;
}

void KW_WeatherSet::ApproachTargets(float weight) {
    const auto approach = [&](float& value, float target) { value = Lerp(value, target, weight); };
    approach(sky->CloudDensity, cloudDensity);
    approach(sky->CloudSharpness, cloudSharpness);
    approach(sky->CloudBrightness, cloudBrightness);
    approach(sky->Fogginess, atmosphereFog);
    approach(sky->DeckCover, deckCover);
    approach(cloudBase, currentWeather->CloudsBase);
    approach(Lighting::Current().FogDensity, fog);
}

void KW_WeatherSet::StartFade() {
    SetEnabled(true);
    // An earlier switch-off, such as the one from OnStart, would cut this fade short. After five
    // times FadeTime less than one percent of the way is left.
    CancelCall("deactivate");
    CallAfter("deactivate", FadeTime * 5, [this] { SetEnabled(false); });
}

void KW_WeatherSet::StartEffect() {
    switch (currentWeather->WeatherType) {
    case KW_WeatherType::Rain: return WeatherEvents->RainStart();
    case KW_WeatherType::Storm: return WeatherEvents->StormStart();
    case KW_WeatherType::Snow: return WeatherEvents->SnowStart();
    default: return WeatherEvents->EventsEnd();
    }
}

void KW_WeatherSet::InitReplay() const {
    WeatherEvents->InitReplay();
}

bool KW_WeatherSet::isRaining() const {
    return isUnder && currentWeather &&
           (currentWeather->WeatherType == KW_WeatherType::Rain ||
            currentWeather->WeatherType == KW_WeatherType::Storm);
}

void KW_WeatherSet::RefreshWeather() {
    if (KW_WorldManager::instance && Master::WeatherEngine == "real") FollowNearestReport();
    if (currentWeather) CrossCloudLayer();
    if (const bool night = sky->SunZenith() > NightInFlight; night != isNight) SetNight(night);
}

void KW_WeatherSet::FollowNearestReport() {
    const KW_WorldManager& world = *KW_WorldManager::instance;
    const auto nearest = std::ranges::min_element(world.Weathers, {}, &KW_Weather::Distance);
    if (nearest == world.Weathers.end()) return;
    // The wrong way round on purpose: it makes the crossing step set the sky for this side of the clouds afresh.
    isUnder = AircraftAltitude() > cloudBase;
    Log::Info("Nearest weather report:{}", nearest->Metar);
    if (currentWeather && currentWeather->Coordinate() == nearest->Coordinate() &&
        currentWeather->Metar == nearest->Metar)
        return;

    KW_Weather report = *nearest;
    // Later reports carry on from the sky's running date and fade in; only the first takes the
    // device's time and applies at once.
    report.UpdateDateTimeTo(currentWeather ? sky->Date : Device::UtcNow());
    LoadWeather(report, !currentWeather);
}

void KW_WeatherSet::CrossCloudLayer() {
    const float altitude = AircraftAltitude();
    // The gap keeps a flight along the base from switching back and forth: with a base of 1000 m
    // it is above from 1100 m and under again below 1000 m. Without an aircraft the altitude is 0,
    // so with a base of 0 or more this branch always has one to read.
    if (isUnder && altitude > cloudBase + CloudThickness) {
        isUnder = false;
        cloudSharpness = 1;
        cloudBrightness = 0.8f;
        cloudDensity = atmosphereFog = 0;
        fog = sky->CloudDensity > 0.8f ? 0.001f : 0.00008f;
        deckCover = currentWeather->CloudType == KW_CloudType::Overcast ? 1 : 0;
        // Altitude counts from the ground; a deck that already shows stays where it is.
        if (sky->DeckCover < 0.1f)
            sky->DeckHeight = Level::ActiveLevel->ActiveAircraft->Object().Position().y - altitude + cloudBase;
        WeatherEvents->EventsEnd();
        StartFade();
    } else if (!isUnder && altitude < cloudBase) {
        isUnder = true;
        // While cloudBase is still fading down, the aircraft can be under it but above the
        // condition's own base. LoadWeather would then not start the effect.
        StartEffect();
        LoadWeather(*currentWeather);
    }
}

void KW_WeatherSet::SetNight(bool night) {
    isNight = night;
    std::erase(lightsGroups, nullptr);
    // Goes through a copy, because switching a group on can wake others below it, whose OnStart
    // adds them to lightsGroups.
    for (const Handle<LightsGroup>& group : std::vector(lightsGroups)) group->SetNight(night);
}

} // namespace torvane
