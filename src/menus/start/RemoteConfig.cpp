/*
 * Runs ahead of the intro: it fetches a text of settings when one is due, stores its lines, and
 * asks for consent when the privacy terms have a new version. OnStart goes to Download or straight
 * to CheckPrivacy, and Download ends in CheckPrivacy whatever its result. From there LoadIntro
 * follows at once, or after AcceptPrivacy. CodicePrivacy carries the accepted version at first and
 * the offered one once the terms are shown.
 */
#include "menus/start/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "game/analytics/KAnalytics.h"
#include "game/quality/QualitySet.h"
#include "levels/PlayBox.h"
#include "menus/start/InAppBrowser.h"
#include "menus/widgets/ActivityIndicator.h"

namespace torvane {

namespace {

// Counts ten million ticks to the second, the unit in which Device::LocalTicks is compared in
// DownloadDue.
constexpr double TicksPerHour = 3600.0 * 10'000'000;
constexpr std::string_view StampKey = "LastDownloadConfig", AcceptedKey = "PRIVACY_VER";

/// What the game alone writes: records and counters, the resumable flight, the route and the consent.
constexpr std::string_view ProtectedPrefixes[] = {"score_", "mission_", "ContinueData_", "LandScore", "Stat", "ACH_"};
// Were these open to the download, a line for "PRIVACY_VER" could mark terms as accepted that the
// player never saw, and one for "LastDownloadConfig" could shift the next download.
constexpr std::string_view ProtectedKeys[] = {"FlyPlan", "PRIVACY_VER", "LANDAIRBASE", "LastDownloadConfig"};

std::string MarketName() {
    constexpr std::string_view names[] = {"apple", "google", "amazon", "amazontv", "amazonphone", "samsung",
                                          "mac",   "win",    "win8",   "winphone", "xbox"};
    // Indexed by the numeric value of Master::Market, so the names must stay in the order of that
    // enum, and a value above 10 would read past the end.
    return std::string(names[static_cast<int>(Master::Market)]);
}

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Fill(Label* label, std::string_view key) {
    if (label) label->Text = Settings::GetString(key);
}

} // namespace

std::string RemoteConfig::ConfigUrl() const {
    return fmt::format("{}/cfg_pro_{}.txt", ConfigUrlPrefix, MarketName());
}

bool RemoteConfig::IsProtectedKey(std::string_view key) {
    // The comparison is exact and case-sensitive, while the prefixes below cast wider: "Stat"
    // covers every key that begins with those four letters.
    if (std::ranges::find(ProtectedKeys, key) != std::end(ProtectedKeys)) return true;
    if (std::ranges::any_of(ProtectedPrefixes, [key](std::string_view prefix) { return key.starts_with(prefix); }))
        return true;
    // Records kept under the names of an earlier layout.
    return std::ranges::any_of(
        PlayBox::PlayBoxes, [key](const auto& box) { return !box->oldLevelName.empty() && box->oldLevelName == key; });
}

int RemoteConfig::StoreEntries(std::string_view text) {
    int stored = 0;
    for (std::string_view line : Text::Split(text, '\n')) {
        // A server may end its lines either way.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only the first "=" separates, so "A=b=c" stores "b=c" under "A". Lines without one,
        // blank lines among them, are skipped and not counted.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        if (IsProtectedKey(key)) {
            Log::Warning("RC refused line {}", line);
            continue;
        }
        Log::Info("RC line {}", line);
        Settings::SetString(key, line.substr(equals + 1));
        ++stored;
    }
    return stored;
}

// The codes are the endings of the stored keys, as in "PRIVACY_TITLE_JP", so they must match what
// the configuration uses rather than a language standard. A language not listed gets "EN".
std::string_view RemoteConfig::LanguageCode(std::string_view language) {
    static const std::pair<std::string_view, std::string_view> codes[] = {
        {"russian", "RU"},    {"chinese", "ZH"},  {"chinesesimplified", "ZH"}, {"french", "FR"},
        {"portuguese", "PT"}, {"japanese", "JP"}, {"italian", "IT"},           {"korean", "KR"},
        {"german", "DE"},     {"spanish", "ES"}};
    const std::string lower = Text::ToLower(language);
    for (const auto& [name, code] : codes)
        if (lower == name) return code;
    return "EN";
}

// With an interval of 24, the next download is due once more than 864,000,000,000 ticks have
// passed since the stamp; an interval of 0 downloads at each start.
bool RemoteConfig::DownloadDue() const {
    if (CheckHoursInterval == 0) return true;
    // A stamp that is no number counts as never.
    const auto last = double(Text::ParseLong(Settings::GetString(StampKey)).value_or(0));
    return double(Device::LocalTicks()) > last + CheckHoursInterval * TicksPerHour;
}

// Versions are compared for equality, not order: with "3" accepted, both "4" and "2" bring the
// terms up again. An empty CodicePrivacy means that nothing has been accepted yet.
bool RemoteConfig::PrivacyNeeded() const {
    return Settings::GetString("PRIVACY_SHOW", "NO") == "YES" &&
           (CodicePrivacy.empty() || CodicePrivacy != Settings::GetString("PRIVACY_REMOTE_VER"));
}

void RemoteConfig::OnStart() {
    Show(goPrivacyText, false);
    Show(goAcceptButton, false);
    Show(goLinkButton, false);
    Show(goLogo, true);
    CodicePrivacy = Settings::GetString(AcceptedKey);
    Log::Info("RC Application.internetReachability: {}", Device::IsOnline() ? "Reachable" : "NotReachable");
    // Offline, or before the next download is due, the check works with the settings stored
    // earlier.
    if (Device::IsOnline() && DownloadDue()) StartRoutine(Download());
    else CheckPrivacy();
}

void RemoteConfig::OnFrame(float /*dt*/) {
    if (Input::Pressed(Key::Escape)) Device::Quit();
}

Routine RemoteConfig::Download() {
    Log::Info("RC _________________________________");
    Log::Info("RC start at {}", Time::Now());
    if (ActivityIndicator::Instance) ActivityIndicator::Instance->Show(false);
    // Stored first, so that a failed or slow attempt defers the next one too.
    Settings::SetString(StampKey, std::to_string(Device::LocalTicks()));
    const std::string url = ConfigUrl();
    Log::Info("RC {}", url);

    // The request's own limit is one second longer than the loop's, so normally the loop gives up
    // first; both cases are reported as a timeout below.
    WebRequest request(url, TimeoutSeconds + 1, MaxBytes);
    const float start = Time::Real();
    while (!request.Poll() && Time::Real() - start < TimeoutSeconds) co_await WaitFrame();
    const float waited = Time::Real() - start;
    // Asks the request rather than the clock, so an answer that arrives in the very last frame
    // still counts.
    const bool done = request.Result() != WebRequest::Status::Running;
    Log::Info("RC w.isDone {}", done);
    Log::Info("RC duration {}", waited);
    Log::Info("RC w.error {}", request.Error());

    if (!done || request.Result() == WebRequest::Status::TimedOut) {
        Log::Info("RC timout");
        KAnalytics::DesignEvents("REMOTECONFIG", "Timeout");
    } else if (request.Succeeded()) {
        Log::Info("REMOTE CONFIG: {}", request.Body());
        if (request.Body().empty()) {
            Log::Info("RC empty");
            KAnalytics::DesignEvents("REMOTECONFIG", "Empty");
        } else {
            try {
                // Entries are stored one by one, so those written before an exception stay.
                StoreEntries(request.Body());
                Log::Info("RC updated");
                KAnalytics::DesignEvents("REMOTECONFIG", "Updated");
            } catch (const std::exception& failure) {
                Log::Info("RC parsing error {}", failure.what());
                KAnalytics::DesignEvents("REMOTECONFIG", "ParsingError");
            }
        }
    } else {
        Log::Info("RC download error {}", request.Error());
        KAnalytics::DesignEvents("REMOTECONFIG", "DownloadError");
    }

    if (ActivityIndicator::Instance) ActivityIndicator::Instance->Hide();
    Log::Info("RC end at {}", Time::Now());
    Log::Info("RC _________________________________");
    CheckPrivacy();
}

void RemoteConfig::CheckPrivacy() {
    if (!PrivacyNeeded()) {
        LoadIntro();
        return;
    }
    // Must come after PrivacyNeeded, which still needs the accepted version here; set earlier, the
    // two would match and the terms would not be shown.
    CodicePrivacy = Settings::GetString("PRIVACY_REMOTE_VER");
    const std::string code(LanguageCode(Localization::Language()));
    Fill(titleLabel, "PRIVACY_TITLE_" + code);
    if (Label* text = PrivacyTextLabel()) text->Text = Settings::GetString("PRIVACY_TEXT_" + code);
    Fill(linkLabel, "PRIVACY_LINK_LABEL_" + code);
    Fill(acceptLabel, "PRIVACY_ACCEPT_LABEL_" + code);
    Show(goPrivacyText, true);
    Show(goAcceptButton, true);
    Show(goLinkButton, true);
    Show(goLogo, false);
}

Label* RemoteConfig::PrivacyTextLabel() const {
    if (!goPrivacyText) return nullptr;
    // The text object is still hidden when CheckPrivacy calls this, so inactive objects have to be
    // searched as well. Only when nothing bears that name is another label beneath it used.
    if (SceneObject* named = goPrivacyText->FindDescendant("PrivacyText", Search::IncludeInactive))
        return named->Get<Label>();
    return goPrivacyText->GetInChildren<Label>(Search::IncludeInactive);
}

// Relies on CheckPrivacy having put the offered version into CodicePrivacy; that is what
// PrivacyNeeded compares at the next start.
void RemoteConfig::AcceptPrivacy() const {
    Settings::SetString(AcceptedKey, CodicePrivacy);
    LoadIntro();
}

void RemoteConfig::GoToPrivacyLink() {
    // The default applies when no link is stored; a link stored as empty text opens nothing.
    // Reading the terms does not accept them.
    const std::string link = Settings::GetString("PRIVACY_LINK", Device::Server() + "/privacy.html");
    if (!link.empty() && WebView::Instance) WebView::Instance->OpenUrl(link);
}

// Both ways on, with and without a question, pass through here, so this one save covers the stamp,
// the downloaded entries and the consent.
void RemoteConfig::LoadIntro() {
    Settings::Save();
    Scene::Load("intro");
}

} // namespace torvane
