/*
 * The settings screen and those around it: reset, keys, profile, weather and hangar. Each
 * `InitView` fills the widgets from `Master`, `Settings` or the selected aircraft, and the
 * handlers write back as a slider moves or when the screen is left. Settings and profile switch
 * their panels through a `PanelSwitch` at the middle of the cross-fade. Widgets are mostly
 * optional, so a missing one is passed over. Where the mission catalogue depends on what was
 * changed, it is loaded again before the screen closes.
 */
#include "menus/settings/SettingViews.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "game/services/GameServices.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMaster.h"
#include "menus/start/MenuViewIntro.h"
#include "menus/widgets/UIPopup.h"

#include <fmt/format.h>

namespace torvane {

namespace {

void Open(std::string_view view) {
    MenuMaster::instance->LoadView(view);
}

// Only the very end of the slider counts as on; a missing slider is off.
bool On(const Slider* slider) {
    return slider && slider->Value() == 1;
}

void Show(Slider* slider, float value) {
    if (slider) slider->ShowValue(value);
}

// The server's address stands in when no link is stored. Callers still check the result before
// using it.
std::string PrivacyLink() {
    return Settings::GetString("PRIVACY_LINK", Device::Server());
}

/// What the desktop edition cannot do, said plainly.
void SayUnavailable(std::string_view key) {
    if (!UIPopup::Instance) return;
    UIPopup::Instance->Init(Localization::Get("unavailable_title"), Localization::Get(key), Localization::Get("OK"), "",
                            {}, {}, true);
    UIPopup::Instance->Show();
}

} // namespace

MenuViewSettings::MenuViewSettings() {
    // `FadeTo` only names the next panel; without this listener the fade would pass and the old
    // panel would stay.
    Listen("CrossFadeMiddle", [this] { Panels.Swap(); });
}

std::string_view MenuViewSettings::QualityName(float slider) {
    return slider < 0.34f ? "Details Low" : slider < 0.67f ? "Details Medium" : "Details Full";
}

void MenuViewSettings::InitView() {
    MenuView::InitView();
    if (Quality) Quality->SetActive(true);
    // Also the level that `QualityChanged` compares with, so it has to be read before the slider
    // is used.
    originalQuality = Settings::GetString("DetailLevel", "Details Low");
    if (originalQuality == "Details Low") Show(SldQuality, 0);
    else if (originalQuality == "Details Medium") Show(SldQuality, 0.5f);
    else if (originalQuality == "Details Full") Show(SldQuality, 1);
    if (LblQuality) LblQuality->Text = Localization::Get(originalQuality);

    // A panel of another screen, stored under the same key, opens the controls.
    Panels.ShowOnly(Settings::GetString("LastSettings", "Controls"), {"Controls"});
    // With a keyboard, the focus starts on the tab of the panel shown, such as "tab_Controls".
    if (Master::InputKeyboard && Panels.ActivePanel)
        if (SceneObject* tab = Object().FindDescendant("tab_" + Panels.ActivePanel->Name)) Focus::Select(tab);

    Show(SldMaster, Master::SoundOn() ? 1 : 0);
    Show(SldRadio, Master::AudioRadioEnabled ? 1 : 0);
    Show(SldMusic, Master::MusicEnabled() ? 1 : 0);
    Show(SldMusicVolume, Master::MusicVolume());
    Show(SldSensitivity, Master::Sensitivity());
    // These sliders act as switches that open another screen, so they start from 0 at every visit.
    for (Slider* slider : {SldServer.Get(), SldRemote.Get(), SldReset.Get()}) Show(slider, 0);
    if (Title) Title->Text = fmt::format("Torvane {}", Master::Version);
    const bool privacy = Device::IsWebAddress(PrivacyLink()), rate = Device::IsWebAddress(MenuViewIntro::MarketUrl());
    if (BtnPrivacy) BtnPrivacy->SetActive(privacy);
    if (BtnRate) BtnRate->SetActive(rate);
    // The foot moves down only if both buttons are hidden, and the text above grows by the same
    // amount. With a drop of 40, the foot lies at -40 and the text is 40 taller. Both are set from
    // fixed values, so repeated visits do not add up.
    const float drop = privacy || rate ? 0 : FootDrop;
    if (Foot) Foot->SetLocalPosition({0, -drop, 0});
    if (InfoText) InfoText->Size.y = InfoTextHeight + drop;
}

void MenuViewSettings::QualityChanged() {
    if (!SldQuality) return;
    const std::string level(QualityName(SldQuality->Value()));
    Settings::SetString("DetailLevel", level);
    if (LblQuality) LblQuality->Text = Localization::Get(level);
    // The quality is set up again only when the level changes: moving the slider from 0.1 to 0.3
    // stays within "Details Low" and costs nothing more than the label and the stored value.
    if (level != originalQuality) {
        QualitySet::Init();
        Log::Info("QUALITY: {}", level);
        originalQuality = level;
    }
}

// A slider that the screen lacks leaves its setting untouched. The radio is written twice: to
// `Master` for the running game, and to `Settings` as the slider's number in text.
void MenuViewSettings::SaveAudioSettings() const {
    if (SldSensitivity) Master::SetSensitivity(SldSensitivity->Value());
    if (SldMaster) Master::SetSoundOn(On(SldMaster));
    if (SldMusic) Master::SetMusicEnabled(On(SldMusic));
    if (SldMusicVolume) Master::SetMusicVolume(SldMusicVolume->Value());
    if (SldRadio) {
        Master::AudioRadioEnabled = On(SldRadio);
        Settings::SetString("AudioRadioEnabled", fmt::format("{}", SldRadio->Value()));
    }
}

void MenuViewSettings::Home() {
    SaveAudioSettings();
    Open("Home");
}

void MenuViewSettings::Keys() {
    Open("Keys");
}

// The screen opens only once the slider has been pulled to its end; any value short of 1 does
// nothing. `Server` and `Remote` work the same way.
void MenuViewSettings::Reset() const {
    if (On(SldReset)) Open("Reset");
}

void MenuViewSettings::Server() const {
    if (On(SldServer)) Open("Server");
}

void MenuViewSettings::Remote() const {
    if (On(SldRemote)) Open("Remote");
}

void MenuViewSettings::Rate() {
    // A false result from `OpenUrl` brings up the popup, so the press does not pass without an
    // answer.
    if (!Device::OpenUrl(MenuViewIntro::MarketUrl())) SayUnavailable("rate_unavailable");
}

void MenuViewSettings::Privacy() {
    const std::string link = PrivacyLink();
    if (!link.empty() && !Device::OpenUrl(link)) SayUnavailable("privacy_unavailable");
    if (link.empty()) SayUnavailable("privacy_unavailable");
}

// The preferences are reset first, so the language is set from what `CurrentLanguage` holds
// afterwards, and the catalogue is loaded after both.
void MenuViewReset::Reset() {
    Master::ResetPrefs();
    Localization::SetLanguage(Master::CurrentLanguage);
    PlayBox::LoadPlayBoxes();
    Open("Settings");
}

void MenuViewReset::Back() {
    Open("Settings");
}

void MenuViewKeys::Home() {
    Open("Settings");
}

MenuViewProfile::MenuViewProfile() {
    Listen("CrossFadeMiddle", [this] { Panels.Swap(); });
}

std::string MenuViewProfile::Statistics() {
    const std::string id = GameServices::PlayerId();
    // The counters are kept per player: the player's ID is added to the end of each key.
    const auto count = [&id](std::string_view key) { return Settings::GetInt(fmt::format("{}{}", key, id)); };
    const int total = count("StatTotalLandings"), airbase = count("StatLandingsAirbase");
    int wires[4];
    for (int i = 0; i < 4; ++i) wires[i] = count(fmt::format("StatLandingsWire{}", i + 1));
    // A landing is successful on an airbase or on one of the four wires. With 40 landings, 10 on
    // an airbase and 2, 5, 12 and 1 on the wires, 30 are successful, 10 are not, and the rate is
    // 75.
    const int successful = airbase + wires[0] + wires[1] + wires[2] + wires[3];
    const auto number = [](int value) { return Master::AppCulture.Format(value, "#,##0"); };
    // No landings give "0" rather than a division by zero, and 100.0 keeps the division from being
    // one of whole numbers: 2 of 3 is about 66.67.
    const std::string rate = total < 1 ? "0" : Master::AppCulture.Format(100.0 * successful / total, "0.##");
    // One value per line in a fixed order: rate, successful, unsuccessful, wires 3, 2, 1 and 4,
    // then airbase. Text laid beside this label has to follow it.
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}", rate, number(successful), number(total - successful),
                       number(wires[2]), number(wires[1]), number(wires[0]), number(wires[3]), number(airbase));
}

void MenuViewProfile::InitView() {
    MenuView::InitView();
    Panels.ShowOnly("Profile", {});
    if (InpPilot) InpPilot->SetValue(Master::Username());
    if (LabelResult) LabelResult->Text = Statistics();
    const std::string mission = Localization::Get("mission");
    const std::string captions = fmt::format("{0} 1\n{0} 2\n{0} 3\n{0} 4\n{0} 5\n{0} 6", mission);
    if (Label1) Label1->Text = captions;
    if (Label2) Label2->Text = captions;
    // Six entries from `first` on, with the number padded to four digits: 101 reads "0101" to
    // "0106". A missing entry or one without a record gives "-", so each line stays level with its
    // caption.
    const auto records = [](int first) {
        std::vector<std::string> lines;
        for (int i = first; i < first + 6; ++i) {
            const auto entry = PlayBox::Find(fmt::format("{:04}", i));
            lines.push_back(entry && entry->record > 0 ? entry->GetRecord() : "-");
        }
        return fmt::format("{}", fmt::join(lines, "\n"));
    };
    if (Label1b) Label1b->Text = records(101);
    if (Label2b) Label2b->Text = records(201);
    // Stops at the shorter of the two lists, so either may grow without the other being read past
    // its end.
    for (std::size_t i = 0; i < Medals.size() && i < std::size(MedalKeys); ++i) {
        if (!Medals[i]) continue;
        // A medal is earned from a stored value of 100 on; below that it is drawn faintly but
        // keeps its place.
        const bool earned = Settings::GetFloat(fmt::format("{}{}", MedalKeys[i], GameServices::PlayerId())) >= 100;
        Medals[i]->Tint.a = earned ? 1 : 0.18f;
    }
    for (SceneObject* button : {BtnLeaderboards.Get(), BtnAchievements.Get()})
        if (button) button->SetActive(GameServices::Exist());
}

void MenuViewProfile::Back() {
    // The name is taken over when the screen is left, whatever was typed until then.
    if (InpPilot) Master::SetUsername(InpPilot->Value());
    MenuView::Back();
}

void MenuViewProfile::Leaderboards() {
    if (GameServices::IsSignedIn()) {
        GameServices::ShowLeaderboards();
        return;
    }
    // Resets the stored mark of a cancelled sign-in before asking again. A successful sign-in does
    // not open the leaderboards by itself; that takes another press. `Achievements` follows the
    // same path.
    Settings::SetInt("SocialUserCancelled", 0);
    GameServices::Authenticate(AuthenticateCBK);
}

void MenuViewProfile::Achievements() {
    if (GameServices::IsSignedIn()) {
        GameServices::ShowAchievements();
        return;
    }
    Settings::SetInt("SocialUserCancelled", 0);
    GameServices::Authenticate(AuthenticateCBK);
}

void MenuViewProfile::AuthenticateCBK(bool result) {
    if (result) return;
    Log::Error("Social authentication failed");
    SayUnavailable("services_unavailable");
}

void MenuViewMeteo::InitView() {
    MenuView::InitView();
    // An engine other than these two leaves the slider where it stands.
    if (SldMode) {
        if (Master::WeatherEngine == "settings") SldMode->SetValue(0);
        else if (Master::WeatherEngine == "random") SldMode->SetValue(1);
    }
    const std::pair<Slider*, std::pair<std::string_view, float>> sliders[] = {{SldTime, {"weathertime", 0.5f}},
                                                                              {SldClouds, {"weatherclouds", 0.2f}},
                                                                              {SldType, {"weathertype", 0}},
                                                                              {SldWind, {"weatherwind", 0}}};
    for (const auto& [slider, setting] : sliders)
        if (slider) slider->SetValue(Settings::GetFloat(setting.first, setting.second));
    // The handlers bring the labels into line with the loaded values. `MeteoType` has to run
    // before `MeteoClouds`: for stored rain under a thinner sky it raises the clouds to overcast,
    // whereas the other order would reset the rain to normal.
    Mode();
    MeteoTime();
    MeteoType();
    MeteoClouds();
    MeteoWind();
}

// At 0 the weather is set by hand and the four sliders can be used; at 1 it is random, and they
// are disabled and the panel dimmed. Without a mode slider, 0 is assumed.
void MenuViewMeteo::Mode() const {
    const float mode = SldMode ? SldMode->Value() : 0;
    for (Slider* slider : {SldTime.Get(), SldClouds.Get(), SldType.Get(), SldWind.Get()})
        if (slider) slider->SetEnabled(mode == 0);
    if (PanelOff) PanelOff->Alpha = mode == 1 ? 0.6f : 1;
}

void MenuViewMeteo::MeteoTime() const {
    // The slider covers a day, rounded to full hours: 0.5 gives 12:00.
    if (SldTime && LblMeteoTime)
        LblMeteoTime->Text =
            fmt::format("{} UTC {:02}:00", Localization::Get("TIME"), RoundToInt(SldTime->Value() * 24));
}

void MenuViewMeteo::MeteoClouds() const {
    static constexpr std::string_view Names[] = {"meteo_CLOUDSNONE", "meteo_CLOUDSFEW", "meteo_CLOUDSSCATTERED",
                                                 "meteo_CLOUDSBROKEN", "meteo_CLOUDSOVERCAST"};
    if (!SldClouds) return;
    // Five steps over the slider: 0.2 * 4 = 0.8 rounds to 1, the second name. Below the last step,
    // a type beyond 0.25, the place of fog, goes back to normal.
    const int index = std::clamp(RoundToInt(SldClouds->Value() * 4), 0, 4);
    if (LblMeteoClouds) LblMeteoClouds->Text = Localization::Get(Names[index]);
    // Rain, storm and snow need an overcast sky; fog does not.
    if (index < 4 && SldType && SldType->Value() > 0.25f) SldType->SetValue(0);
}

void MenuViewMeteo::MeteoType() const {
    static constexpr std::string_view Names[] = {"meteo_NORMAL", "meteo_FOG", "meteo_RAIN", "meteo_STORM",
                                                 "meteo_SNOW"};
    if (!SldType) return;
    const int index = std::clamp(RoundToInt(SldType->Value() * 4), 0, 4);
    if (LblMeteoType) LblMeteoType->Text = Localization::Get(Names[index]);
    // The counterpart of the rule in `MeteoClouds`. Clouds at 1 are on the last step, where that
    // method leaves the type alone, so the two sliders settle instead of moving each other back
    // and forth.
    if (index >= 2 && SldClouds && SldClouds->Value() != 1) SldClouds->SetValue(1);
}

void MenuViewMeteo::MeteoWind() const {
    // The full slider stands for 30, so 0.5 shows 15.
    if (SldWind && LblMeteoWind)
        LblMeteoWind->Text = Text::Fill(Localization::Get("meteo_wind"), RoundToInt(SldWind->Value() * 30));
}

void MenuViewMeteo::Home() {
    // Any mode other than 0 is random; a missing slider means "settings".
    Master::WeatherEngine = SldMode && SldMode->Value() != 0 ? "random" : "settings";
    Settings::SetString("weatherengine", Master::WeatherEngine);
    const std::pair<Slider*, std::string_view> sliders[] = {
        {SldTime, "weathertime"}, {SldClouds, "weatherclouds"}, {SldType, "weathertype"}, {SldWind, "weatherwind"}};
    for (const auto& [slider, key] : sliders)
        if (slider) Settings::SetFloat(key, slider->Value());
    // Loaded only after the engine and the four values are stored, so that the entries can be made
    // from the new weather.
    PlayBox::LoadPlayBoxes();
    MenuMaster::instance->Back();
}

// Gives the fuel and the weight with that fuel. The sum is rounded by itself and not from the
// rounded fuel: 3200.4 of fuel and 7000.3 empty show as 3,200 and 10,201.
std::string MenuViewHangar::FuelText(const AircraftItem& aircraft, float setting) {
    const float fuel = aircraft.GetFuelKg(setting);
    return Text::Fill(Localization::Get("hangar_fuel"), Master::AppCulture.Format(std::round(fuel), "#,##0"),
                      Master::AppCulture.Format(std::round(fuel + aircraft.EmptyWeight), "#,##0"));
}

void MenuViewHangar::InitView() {
    MenuView::InitView();
    AircraftItem& aircraft = Master::SelectedAircraftItem();
    // Kept so that `Back` can undo what the slider changes on the aircraft in the meantime.
    originalFuel = aircraft.GetSettingFuel();
    if (LblAircraftTitle) LblAircraftTitle->Text = aircraft.Name;
    if (SldFuel) SldFuel->ShowValue(originalFuel);
    if (LblFuel) LblFuel->Text = FuelText(aircraft, originalFuel);
}

void MenuViewHangar::FuelChanged() const {
    if (!SldFuel) return;
    AircraftItem& aircraft = Master::SelectedAircraftItem();
    // The aircraft takes the new amount at once, but it is not saved until `Confirm`.
    aircraft.SetSettingFuel(SldFuel->Value());
    if (LblFuel) LblFuel->Text = FuelText(aircraft, SldFuel->Value());
}

void MenuViewHangar::Back() {
    // Leaving without confirming puts back the amount found on entry.
    Master::SelectedAircraftItem().SetSettingFuel(originalFuel);
    MenuView::Back();
}

void MenuViewHangar::Confirm() {
    Master::SelectedAircraftItem().SaveSettingFuel();
    MenuView::Back();
}

} // namespace torvane
