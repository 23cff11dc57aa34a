/*
 * Shows the selected entry's briefing, record and forecast in the menu, and decides whether an
 * interrupted flight may be continued. Each init rewrites the whole panel, so it can run again
 * whenever the selection changes. The animated flag is passed on to the texts and the forecast,
 * and also chooses between fading the buttons in and showing them at once.
 */
#include "menus/flight/StartPanelManager.h"

#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"
#include "levels/CompetitionScores.h"
#include "levels/PlayBox.h"
#include "menus/flight/Briefing.h"
#include "menus/widgets/ChallengerResultManager.h"
#include "menus/widgets/UILabelWriter.h"
#include "navigation/KW_FlightPlan.h"
#include "world/KW_Main.h"

namespace torvane {

namespace {

constexpr std::string_view FlightPlanEntry = "0601";

std::string BriefingFor(const PlayBox& entry) {
    if (!Briefing::IsCompetition() || !entry.aircraft.empty())
        return Briefing::Describe(Briefing::FlownAircraft(entry));
    // A remote-controlled device shows the plain title here instead of the description that
    // carries the competition total.
    if (Master::RemoteControlled) return entry.BoxTitle;
    return Text::Fill(Localization::Get("landingcompetitiondesc"),
                      Master::AppCulture.Format(CompetitionScores::Total(), "#,##0"));
}

} // namespace

bool StartPanelManager::CanContinue(const PlayBox& entry) {
    if (entry.ID != FlightPlanEntry) return false;
    const auto& points = KW_Main::FlightPlan.points;
    // The emptiness test must come first, since front() and back() need an element. The saved
    // flight has to match the active plan in both end points and in length: one saved with 5
    // points is not offered for a plan of 4. A missing count reads as -999, which no size equals.
    return !points.empty() && Settings::Has("ContinueData_Aircraft") &&
           Settings::GetString("ContinueData_Start_Ident", "??") == points.front()->Ident &&
           Settings::GetString("ContinueData_End_Ident", "??") == points.back()->Ident &&
           Settings::GetInt("ContinueData_PointCount", -999) == std::ssize(points);
}

void StartPanelManager::init(bool animated) {
    const PlayBox& entry = *Master::SelectedPlayBox;
    FullTitleAndNumber->Text = Briefing::Header();
    briefingText->setText(BriefingFor(entry), animated);
    ShowRecord(animated);
    Briefing::ShowForecast(*menuWeatherManager, animated);
    const bool resumable = CanContinue(entry);
    BtnContinue->SetActive(resumable);
    if (BtnBeside && BtnBackAlone) {
        BtnBeside->SetActive(resumable);
        BtnBackAlone->SetActive(!resumable);
    }

    // A fade left over from an earlier init would go on writing the alpha and undo the value set
    // below.
    StopAllRoutines();
    if (animated) StartRoutine(ShowButton());
    else buttons->Alpha = 1;
}

void StartPanelManager::ShowRecord(bool animated) const {
    using enum PlayBox::PlayBoxType;
    const PlayBox& entry = *Master::SelectedPlayBox;
    const bool hasMedals = entry.playBoxType == Mission || entry.playBoxType == Challenge;
    challengerInfoBox->SetActive(hasMedals);
    // For a competition entry that also has medals, the record line further down replaces this
    // title.
    if (Briefing::IsCompetition()) ChallengeTitle->setText(entry.BoxTitle, animated);
    if (!hasMedals) return;

    if (TitleAndNumber) TitleAndNumber->Text = entry.TitleAndNumber;
    const std::string record = entry.record != 0 ? entry.GetRecord() : Localization::Get("results_none");
    ChallengeTitle->setText(fmt::format("{}: {}", Localization::Get("RECORD"), record), animated);
    challengerResultManager->init(Master::SelectedPlayBox, true);
}

Routine StartPanelManager::ShowButton() const {
    const float start = Time::Real();
    // The alpha is the share of buttonAnimationTime that has passed in real time: with 0.5 s, it
    // is 0.4 after 0.2 s. The clamp makes it end at exactly 1, which also ends the loop.
    for (buttons->Alpha = 0; buttons->Alpha < 1; buttons->Alpha = Clamp01((Time::Real() - start) / buttonAnimationTime))
        co_await WaitFrame();
}

} // namespace torvane
