/*
 * Puts a weather condition, or the random choice, into two icons and two labels. A given condition
 * can also have an entrance, in which both icons fade in while their parents slide down to rest.
 * That entrance runs as the routine named "animate", and ShowEntrance sets the look for one moment
 * of it.
 */
#include "menus/widgets/MenuWeatherManager.h"

#include "engine/core/Text.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "menus/widgets/RealTimeRamp.h"
#include "menus/widgets/UILabelWriter.h"
#include "navigation/KW_Weather.h"

namespace torvane {
namespace {

constexpr float EntranceDrop = 10;

const char* WindIcon(float metresPerSecond) {
    // Speeds of 4.9, 5 and 12 give wind0, wind1 and wind2.
    return metresPerSecond < 5 ? "wind0" : metresPerSecond < 12 ? "wind1" : "wind2";
}

} // namespace

void MenuWeatherManager::initFromWeatherCondition(const KW_Weather& condition, bool animated) {
    // The card tells of the flight to come, not of the sky behind the menu.
    weaterSetGroup->Name = condition.OwnMeteoIcon();
    weathersetLabel->setText(condition.getMeteoDescription(), animated);
    windGroup->Name = WindIcon(condition.Wind);
    // initRandom turns this icon off, so it is turned on again here.
    windGroup->SetEnabled(true);
    windLabel->setText(Text::Fill(Localization::Get("meteo_wind"), Master::AppCulture.Format(condition.Wind, "0")),
                       animated);

    // An entrance still running from an earlier call would overwrite the resting state set next.
    StopRoutine("animate");
    ShowEntrance(1);
    if (animated) StartRoutine(RealTimeRamp(animationTime, [this](float t) { ShowEntrance(t); }), "animate");
}

void MenuWeatherManager::initRandom(bool /*animated*/) const {
    weaterSetGroup->Name = "icon_meteo_random";
    weathersetLabel->setText(Localization::Get("RANDOM"), true);
    windGroup->SetEnabled(false);
    windLabel->setText("", false);
}

void MenuWeatherManager::ShowEntrance(float progress) {
    for (Sprite* group : {weaterSetGroup, windGroup}) {
        group->Tint.a = progress;
        group->Object().Parent()->SetLocalPosition(AxisY * EntranceDrop * (1 - SmoothStep(0, 1, progress)));
    }
}

} // namespace torvane
