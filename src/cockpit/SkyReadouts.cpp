/*
 * Refreshes a clock label and a weather sprite from shared objects that may be absent; the clock
 * then shows dashes, and the sprite is enabled only while it has an icon name.
 */
#include "cockpit/SkyReadouts.h"

#include "engine/ui/Sprite.h"
#include "navigation/KW_WeatherSet.h"
#include "world/sky/Sky.h"

namespace torvane {

void GUI_CurrentUTCTime_Label::UpdateEvery() {
    label->Text = Sky::Instance ? Sky::Instance->ClockText() : "--:--";
}

void GUI_CurrentWeather_Sprite::UpdateEvery() {
    const KW_WeatherSet* set = KW_WeatherSet::instance;
    Sprite& sprite = *Object().Get<Sprite>();
    sprite.Name = set && set->currentWeather ? set->currentWeather->getMeteoIcon() : "";
    sprite.SetEnabled(!sprite.Name.empty());
}

} // namespace torvane
