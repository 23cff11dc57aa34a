/*
 * Fills the briefing screen of a flight scene from the selected entry and the stored settings, and
 * starts the mission from it. InitView copies the stored control modes into the switches, and
 * StartLevel writes them back just before the mission begins. While the device is remote
 * controlled the settings stay hidden, and both starting and leaving return at once.
 */
#include "menus/flight/MenuViewStart.h"

#include "controls/InputManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/flight/Briefing.h"
#include "menus/flight/FlightActions.h"
#include "menus/framework/MenuMusic.h"
#include "menus/widgets/UILabelWriter.h"

namespace torvane {

namespace {

std::string BriefingFor(const PlayBox& entry) {
    if (Briefing::IsCompetition() && entry.aircraft.empty()) return entry.BoxDescription;
    return Briefing::Describe(Briefing::FlownAircraft(entry));
}

} // namespace

void MenuViewStart::OnCreate() {
    MenuMusic::instance->PlayClip(MenuMusic::Briefing);
}

void MenuViewStart::InitView() {
    MenuView::InitView();
    Settings->SetActive(!Level::ActiveLevel->IsTutorial && !Master::RemoteControlled);
    SldControls->ShowValue(Master::ControlModeFull());
    if (SldMode) SldMode->ShowValue(Master::ControlModeSimulation());
    Settings1->SetActive(!Master::RemoteControlled && !Master::IsStandalone() && !Master::InputKeyboard);

    if (Briefing::IsCompetition()) Briefing::ListScores(*LblText1, *LblText2);
    Briefing::ShowForecast(*menuWeatherManager, false);
    briefingText->setText(BriefingFor(*Master::SelectedPlayBox), true);
    FullTitleAndNumber->Text = Briefing::Header();
}

void MenuViewStart::StartLevel() {
    // The exchange raises the flag while testing it, so a second call stops here and the mission
    // starts once per view. A remote-controlled call returns before the flag is touched.
    if (Master::RemoteControlled || std::exchange(started, true)) return;
    // InitView hides these switches in a tutorial, and then the stored modes must stay as they
    // are.
    if (Settings->ActiveSelf()) {
        Master::SetControlModeFull(SldControls->Value());
        if (SldMode) Master::SetControlModeSimulation(SldMode->Value());
    }
    InputManager& hub = *InputManager::ActiveInputManager;
    hub.SetCalibration();
    Level::ActiveLevel->StartMission();
    hub.SetResumed();
}

void MenuViewStart::Home() {
    if (Master::RemoteControlled) return;
    FlightActions::LeaveForMenu(Briefing::IsCompetition() ? "Home" : "Missions");
}

} // namespace torvane
