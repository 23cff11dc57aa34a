/*
 * Gives the program's long-lived state its starting values and offers small services around it:
 * settings reset, pause, language, device questions and time formatting. `Init` clears the run's
 * state, notes the start in the settings and picks the language before it loads catalogues and
 * preferences. `ResetPrefs` repeats the later part of that path after deleting the settings. The
 * state sits in the header's inline variables, but the pause flag is kept here so that `SetPaused`
 * can raise its event.
 */
#include "game/Master.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Localization.h"
#include "game/quality/QualitySet.h"
#include "levels/PlayBox.h"
#include "world/KW_Main.h"

#include <ctime>
#include <stdexcept>
#include <utility>

namespace torvane::Master {

namespace {

struct Language {
    std::string_view Name;
    std::string_view CultureTag;
};
// The first entry is also the fallback of `SetLanguage`, so English must stay on top. Names are
// lower case because the look-up compares in lower case.
constexpr Language Languages[] = {
    {"english", "en-US"},    {"italian", "it-IT"}, {"french", "fr-FR"},   {"german", "de-DE"}, {"spanish", "es-ES"},
    {"portuguese", "pt-BR"}, {"russian", "ru-RU"}, {"japanese", "ja-JP"}, {"korean", "ko-KR"}, {"chinese", "zh-CN"},
};

bool paused = false;

void ClearRunState() {
    GameState = eGameState::MENU;
    // The pause flag is assigned directly, so a run that ends paused raises no `PausedChanged`
    // here.
    paused = Replay = RemoteControlled = IntroMusicPlayed = false;
    PausedChanged.Clear();
    ActiveMenu.clear();
    SelectedPlayBox.reset();
    LoadingTexture.reset();
    CurrentAirport = "LIPX";
    requestAutoSetMap = true;
    Version = TORVANE_VERSION;
    Market = eMarket::GOOGLE;
    OriginalScreenWidth = Screen::Width();
}

// A choice stored before the first start, as the command line may, is the player's own and stays.
void StoreFirstChoices() {
    // Each key is tested by itself, so a partly stored set of choices is completed, not replaced.
    if (!Settings::Has("Aircraft")) Settings::SetString("Aircraft", DefaultAircraft);
    for (const auto& [key, value] :
         {std::pair("weathertime", 0.5f), {"weatherclouds", 0.4f}, {"weathertype", 0.0f}, {"weatherwind", 0.0f}})
        if (!Settings::Has(key)) Settings::SetFloat(key, value);
}

void NoteThisStart() {
    if (!Settings::Has("FirstExecDate")) Settings::SetString("FirstExecDate", std::to_string(Device::LocalTicks()));
    // A missing "Version" marks a first start, so this test must come before the version is stored
    // below.
    if (!Settings::Has("Version")) StoreFirstChoices();
    if (Settings::GetString("Version") != Version) {
        Settings::Delete("Remote_Banner");
        ResetLastDwCfg();
    }
    Settings::SetString("Version", Version);
}

void AdoptSystemLanguage() {
    Log::Info("{}", Device::SystemLanguage());
    SetLanguage(Device::SystemLanguage());
}

} // namespace

void Init() {
    ClearRunState();
    NoteThisStart();
    AdoptSystemLanguage();
    // Both catalogues must be filled before `LoadPrefs`, which looks the stored aircraft and
    // scenario up in them.
    LoadScenarios();
    LoadAircrafts();
    KW_Main::initialized = false;
    KW_Main::Init();
    LoadPrefs();
    QualitySet::Init();
    PlayBox::LoadPlayBoxes();
}

void ResetPrefs() {
    Log::Info("all pref deleted");
    Settings::DeleteAll();
    AdoptSystemLanguage();
    Settings::SetString("Language", CurrentLanguage);
    StoreFirstChoices();
    // The deletion took the version too; without it the next start would count as a first one.
    Settings::SetString("Version", Version);
    LoadScenarios();
    LoadAircrafts();
    LoadPrefs();
    PlayBox::LoadPlayBoxes();
}

void ResetLastDwCfg() {
    Settings::SetString("LastDownloadConfig", "0");
}

bool Paused() {
    return paused;
}

void SetPaused(bool value) {
    // `std::exchange` returns the old value, so listeners already see the new one, and setting the
    // same value again raises nothing.
    if (std::exchange(paused, value) != value) PausedChanged.Raise();
}

void SetLanguage(std::string_view name) {
    const std::string wanted = Text::Replace(Text::ToLower(name), "chinesesimplified", "chinese");
    const auto* const found = std::ranges::find(Languages, wanted, &Language::Name);
    const Language& language = found != std::end(Languages) ? *found : Languages[0];
    // The table's spelling is kept, not the caller's: "ChineseSimplified" ends up as "chinese"
    // with the culture zh-CN.
    CurrentLanguage = language.Name;
    AppCulture = Culture(language.CultureTag);
    Localization::SetLanguage(CurrentLanguage);
}

bool IsTablet() {
    // The screen does not tell its density, so its width in pixels decides.
    return OriginalScreenWidth >= 1024;
}

bool IsStandalone() {
    return Market == eMarket::MAC || Market == eMarket::WIN || Market == eMarket::XBOX;
}

std::string GetLocalIPAddress() {
    std::string address = Device::LocalAddress();
    if (address.empty()) throw std::runtime_error("No network adapters with an IPv4 address in the system!");
    return address;
}

SceneObject* FindGO(SceneObject& container, std::string_view name) {
    return container.FindDescendant(name, Search::IncludeInactive);
}

std::string FormatTime(float seconds) {
    // The negated test also catches NaN, which a plain `seconds <= 0` would let through.
    if (!(seconds > 0)) return {};
    // Rounding once, before the split, lets the carry reach the minutes: 59.999 becomes 6000
    // hundredths and "01:00.00", not "00:60.00". Minutes do not roll over into hours, so 3600
    // gives "60:00.00".
    const long long hundredths = std::llround(seconds * 100.0);
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

} // namespace torvane::Master
