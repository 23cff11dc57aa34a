/*
 * Runs the screens after a flight: the summary waits two seconds, fades in over one more, and then
 * time may stop. InitView resets the fade and reports the outcome, OnFrame advances it, and
 * activate fills the panel through FillSummary, which MenuViewWin, MenuViewWinA and MenuViewEnd
 * each write for their own texts. Replay completes the summary at once, before the replay screen
 * takes over. An active panel is the sign, shared by InitView and activate, that the summary is
 * already filled.
 */
#include "menus/flight/MenuViewResult.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"
#include "levels/CompetitionScores.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/flight/Briefing.h"
#include "menus/flight/FlightActions.h"
#include "menus/framework/MenuMaster.h"
#include "menus/widgets/MenuWeatherManager.h"
#include "menus/widgets/UILabelWriter.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float SummaryDelay = 2, FadeTime = 1; ///< Seconds.
constexpr std::string_view WonColor = "7CFC00", LostColor = "FF4500";

std::string Figure(int points) {
    return Master::AppCulture.Format(points, "#,##0");
}

std::string DescribeLanding(int wire, float seconds) {
    const CompetitionScores::Landing landing(Master::SelectedPlayBox->ID, wire, seconds);
    const std::string base = Figure(landing.Base), time = Master::FormatTime(seconds);
    const std::string penalty = Figure(landing.TimePenalty), points = Figure(landing.Points());
    // Wire 0 takes the text without a wire. The carrier's text gets the wire as its first value,
    // which moves the others one place on.
    if (wire == 0) return Text::Fill(Localization::Get("landingcompetitionwin"), base, time, penalty, points);
    return Text::Fill(Localization::Get("landingcompetitionwincarrier"), wire, base, time, penalty, points);
}

/// The flight's result beside the record, for an entry that keeps one; empty for the others.
std::string DescribeResult(const PlayBox& entry) {
    if (entry.score == 0) return {};
    const std::string result =
        fmt::format("\n\n{}: [b]{}[/b]", Localization::Get("results_last"), entry.formatValue(entry.score));
    // Only a positive comparison is a new record; a tie shows the standing record beside the
    // result.
    if (entry.compareValue(entry.score, entry.beaten) > 0)
        return fmt::format("{}   [{}]{}[-]", result, WonColor, Localization::Get("results_newrecord"));
    return fmt::format("{}   {}: [b]{}[/b]", result, Localization::Get("results_record"),
                       entry.formatValue(entry.beaten));
}

} // namespace

void MenuViewResult::InitView() {
    MenuView::InitView();
    Time::SetScale(1);
    timeElapsed = 0;
    fading = true;
    // The panel is already up on a return from the replay. The fade is skipped, and FinishFade may
    // stop the time that was just set running.
    if (SummaryPanel->Object().ActiveSelf()) FinishFade();
    FlightActions::ReportResult(kind.Outcome);
}

void MenuViewResult::OnFrame(float dt) {
    if (!fading) return;
    timeElapsed += dt;
    if (timeElapsed < SummaryDelay) return;
    activate();
    // At 2.5 seconds the alpha is 0.5, and at 3 the fade is finished.
    SummaryPanel->Alpha = (timeElapsed - SummaryDelay) / FadeTime;
    if (SummaryPanel->Alpha >= 1) FinishFade();
}

void MenuViewResult::activate() {
    // Keeps the summary from being filled again on each frame of the fade, which would also repeat
    // the scores, as ListScores appends to its labels.
    if (SummaryPanel->Object().ActiveSelf()) return;
    SummaryPanel->Object().SetActive(true);
    FullTitleAndNumber->Text = Briefing::Header(kind.Header);
    // Comes before FillSummary, where MenuViewWin may replace this badge with a random one.
    menuWeatherManager->initFromWeatherCondition(Master::SelectedPlayBox->weather, false);
    FillSummary();
    // Has to follow FillSummary, which can move FirstControlFocus to the button for the next
    // entry.
    FocusOn(FirstControlFocus);
}

void MenuViewResult::FinishFade() {
    fading = false;
    // A long frame can carry the alpha past 1, and Replay can come here before it gets there.
    SummaryPanel->Alpha = 1;
    if (kind.StopsTime) Time::SetScale(0);
}

void MenuViewResult::Home() {
    if (Master::RemoteControlled) return;
    FlightActions::Report("ResultsMenu", "_Menu");
    FlightActions::LeaveForMenu(HomeMenu());
}

void MenuViewResult::Restart() {
    if (!Master::RemoteControlled) FlightActions::Restart();
}

void MenuViewResult::Next() {
    if (Master::RemoteControlled) return;
    FlightActions::Report("ResultsNext", "_Next");
    Time::SetScale(1);
    // Has to precede the load, because MenuViewWinA draws the next flight's aircraft here.
    PrepareNext();
    Level::ActiveLevel->LoadNextLevel();
}

void MenuViewResult::Replay() {
    if (Master::RemoteControlled) return;
    FlightActions::Report("ResultsReplay", "_Replay");
    // The button may be pressed before the delay is over, when the panel is still empty.
    activate();
    FinishFade();
    MenuMaster::instance->LoadView("Replay");
}

void MenuViewWin::FillSummary() {
    const PlayBox& entry = *Master::SelectedPlayBox;
    missionTitle->Text = Localization::Get("mission_result_success");
    briefingText->setText(Localization::Get("MISSIONCOMPLETED") + DescribeResult(entry), false);
    // A mission or a tutorial keeps the badge of its own weather, even with the random weather
    // engine.
    const bool setsItsWeather = entry.playBoxType == PlayBox::PlayBoxType::Mission || Level::ActiveLevel->IsTutorial;
    if (!setsItsWeather && Master::WeatherEngine == "random") menuWeatherManager->initRandom(false);
    BtnNext->SetEnabled(!entry.nextID.empty());
    // Without a next entry the button is disabled, and the focus stays with the control set
    // before.
    if (BtnNext->Enabled()) FirstControlFocus = &BtnNext->Object();
}

void MenuViewWinA::FillSummary() {
    const Level& level = *Level::ActiveLevel;
    briefingText->setText(DescribeLanding(level.ActiveAircraft->WireNumber, level.LevelTime), false);
    LblText3->Text = Text::Fill(Localization::Get("landingcompetitionscore"), Figure(CompetitionScores::Total()));
    Briefing::ListScores(*LblText1, *LblText2, WonColor);
}

void MenuViewWinA::PrepareNext() {
    Master::Aircraft = Master::GetRandomAircraft();
}

void MenuViewEnd::FillSummary() {
    const std::string& reason = Level::ActiveLevel->EndMessage;
    briefingText->setText(Localization::Get(reason.empty() ? "MissionIncomplete" : reason), false);
    // A lost competition lists the scores too, with the newest in the colour for a loss.
    if (Briefing::IsCompetition()) Briefing::ListScores(*LblText1, *LblText2, LostColor);
}

std::string MenuViewEnd::HomeMenu() const {
    return Briefing::IsCompetition() ? "Home" : "Missions";
}

} // namespace torvane
