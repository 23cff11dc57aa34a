#include "content/flight/Sheet.h"
#include "content/menu/MenuParts.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/flight/StartPanelManager.h"
#include "menus/home/MenuViewHome.h"
#include "menus/selection/LevelBoxes.h"
#include "menus/selection/SelectionViews.h"
#include "menus/widgets/ChallengerResultManager.h"
#include "menus/widgets/MenuWeatherManager.h"
#include "menus/widgets/PanelSimpleFade.h"
#include "menus/widgets/UILabelWriter.h"

#include <span>

namespace torvane {

namespace MenuParts {

namespace {

using namespace Theme;
using Type = PlayBox::PlayBoxType;

constexpr Vec2 BoxSize{276, 80};
/// Inside a column's card, which is narrower than other cards' so that three fit on the narrowest screen.
constexpr float Inset = 12;
constexpr float ColumnPitch = BoxSize.x + 2 * Inset + Gap;
/// The columns stand under the header, their tops level.
constexpr float ColumnsTop = 768.0f / 2 - Margin - ControlHeight - 2 * Gap;

/// One entry, to be pressed for its briefing.
MissionBox& AddBox(SceneObject& parent, const PlayBox& entry, Vec2 at, Loading& overlay) {
    SceneObject& object = Kit::Group(parent, entry.ID, at);
    auto& box = object.Add<MissionBox>();
    box.PlayBoxID = entry.ID;
    const auto choose = [box = Handle<MissionBox>(&box), overlay = Handle<Loading>(&overlay)] {
        if (!box || !overlay) return;
        box->Play();
        overlay->StartLoading();
    };
    Button& plate = Kit::Plate(object, "Button", {}, BoxSize, choose, Kit::Tone::Quiet);
    SceneObject& face = plate.Object();
    const float left = -BoxSize.x / 2;

    box.LblNumber = &Kit::Readout(face, "", {left + 26, 0}, 24);
    box.LblNumber->Tint = Amber;
    // Lessons and missions have a plain word for a title and their name below it; the other entries the other way
    // round, with a sentence to tell what they are.
    const bool named = entry.playBoxType == Type::Mission || entry.playBoxType == Type::Tutorials;
    const float textWidth = BoxSize.x - 70;
    if (named) {
        box.LblTitle = &Kit::Line(face, "", {left + 56, 20}, textWidth - 70, Pivots::Left);
        box.LblTitle->FontSize = SmallSize;
        box.LblTitle->Tint = Muted;
        box.LblDescription = &Kit::Line(face, "", {left + 56, -1}, textWidth, Pivots::Left);
        box.LblDescription->FontSize = 21;
    } else {
        box.LblTitle = &Kit::Line(face, "", {left + 56, 20}, textWidth, Pivots::Left);
        box.LblTitle->FontSize = 20;
        box.LblDescription = &Kit::Paragraph(face, "", {left + 56, 8}, {textWidth, 38});
        box.LblDescription->FontSize = 15;
        box.LblDescription->Tint = Muted;
    }

    const float right = BoxSize.x / 2 - 16;
    const std::pair<Handle<Sprite>*, Color> medals[] = {
        {&box.SprBronze, Bronze}, {&box.SprSilver, Silver}, {&box.SprGold, Gold}};
    for (int i = 0; const auto& [medal, metal] : medals)
        *medal = &Kit::Icon(face, "medal", {right - 44 + 22 * float(i++), 20}, 22, metal);
    // The record has a line of its own under the name, which leaves the name the whole width.
    box.LblScore = &Kit::Readout(face, "", {right, -23}, 15, Pivots::Right);
    box.LblScore->Tint = Muted;
    box.SprChecked = &Kit::Icon(face, "check", {right - 8, 0}, 26, Green).Object();
    box.SprLocked = &Kit::Icon(face, "lock", {right - 8, 0}, 24, Muted).Object();
    return box;
}

/// A titled card of boxes, one under another, for the entries of one kind and scenario.
SceneObject& AddColumn(SceneObject& parent, std::string_view titleKey, float x, int rows) {
    const float height = 34 + float(rows) * (BoxSize.y + Gap) + Padding;
    SceneObject& column = Kit::Group(parent, titleKey, {x, ColumnsTop - height / 2});
    Kit::Card(column, {}, {BoxSize.x + 2 * Inset, height + Padding});
    Kit::Caption(column, titleKey, {-BoxSize.x / 2, height / 2 - Padding / 2 - 10}, BoxSize.x, Pivots::Left);
    return column;
}

/// Where the n-th box of a column of `rows` goes.
Vec2 RowOf(int index, int rows) {
    const float height = 34 + float(rows) * (BoxSize.y + Gap) + Padding;
    return {0, height / 2 - Padding / 2 - 34 - BoxSize.y / 2 - float(index) * (BoxSize.y + Gap)};
}

std::vector<const PlayBox*> EntriesOf(Type type, std::string_view scenario) {
    std::vector<const PlayBox*> entries;
    for (const auto& entry : PlayBox::PlayBoxes)
        if (entry->playBoxType == type && (scenario.empty() || entry->ScenarioName == scenario))
            entries.push_back(entry.get());
    return entries;
}

struct ColumnPlan {
    std::string_view TitleKey;
    Type Kind;
    std::string_view Scenario;
};

/// Columns side by side across the middle of a view; returns the first box, for the focus.
SceneObject* AddColumns(MenuView& view, std::span<const ColumnPlan> plans, Loading& overlay) {
    SceneObject& middle = Kit::Edge(*view.Main, Pivots::Center);
    SceneObject* first = nullptr;
    const float start = -ColumnPitch * float(plans.size() - 1) / 2;
    for (int c = 0; const ColumnPlan& plan : plans) {
        const std::vector<const PlayBox*> entries = EntriesOf(plan.Kind, plan.Scenario);
        const int rows = static_cast<int>(entries.size());
        SceneObject& column = AddColumn(middle, plan.TitleKey, start + ColumnPitch * float(c++), rows);
        for (int row = 0; const PlayBox* entry : entries) {
            MissionBox& box = AddBox(column, *entry, RowOf(row++, rows), overlay);
            if (plan.Kind == Type::FreeFlight)
                box.Object().Add<FreeFlightBox>().OnlyCarrierEnabled = entry->levelName == "carriertakeoff";
            if (plan.Kind == Type::Tutorials) {
                auto& lesson = box.Object().Add<TutorialBox>();
                lesson.MissionID = entry->oldLevelName.substr(entry->oldLevelName.find('_') + 1);
                lesson.LblTime = box.LblScore;
            }
            if (!first) first = box.Object().FindChild("Button");
        }
    }
    return first;
}

void AddCareer(MenuMaster& menus, Loading& overlay) {
    auto& view = Kit::View<MenuViewCareer>(menus, "Career");
    Kit::Header(view, "career_title");
    SceneObject& corner = Kit::Edge(*view.Main, Pivots::TopRight, {-Margin - 120, -Margin - ControlHeight / 2});
    Kit::Secondary(corner, "home_meteo", {}, 240, Calls(view, &MenuViewCareer::Meteo), "day");
    const ColumnPlan plans[] = {{"Training", Type::Tutorials, "Training"},
                                {"Islands", Type::Mission, "Islands"},
                                {"Canyon", Type::Mission, "Canyon"}};
    view.FirstControlFocus = AddColumns(view, plans, overlay);
}

void AddCompetitions(MenuMaster& menus, Loading& overlay) {
    auto& view = Kit::View<MenuViewCompetitions>(menus, "Competitions");
    Kit::Header(view, "competitions_title");
    const ColumnPlan plans[] = {{"home_competition", Type::Competition, ""},
                                {"competitions_islands", Type::FreeFlight, "Islands"},
                                {"competitions_canyon", Type::FreeFlight, "Canyon"}};
    view.FirstControlFocus = AddColumns(view, plans, overlay);
}

/// The briefing of the chosen entry over the menu, with Start, Continue and Back.
Loading& AddOverlay(SceneObject& canvas) {
    constexpr float Width = 480, BriefingFadeSeconds = 0.35f;
    SceneObject& layer = Kit::Layer(canvas, "Briefing", Kit::Depths::Views + 50);
    auto& overlay = layer.Add<Loading>();
    auto& trap = layer.Add<FocusTrap>();
    Kit::Veil(layer, 0.35f);

    Sheet sheet(layer, Pivots::Left, Width);
    SceneObject& panel = sheet.Object();
    panel.Add<Panel>();
    // It hides itself when the overlay is first shown, and fades in each time it is shown again.
    auto& fade = panel.Add<PanelSimpleFade>();
    fade.inverse = true;
    fade.timeToFade = BriefingFadeSeconds;
    auto& manager = panel.Add<StartPanelManager>();
    overlay.startPanelManager = &manager;
    manager.FullTitleAndNumber = &Kit::Line(sheet.Content(), "", sheet.RowStart(28), Width, Pivots::Left);
    manager.FullTitleAndNumber->FontSize = 26;
    sheet.AddRule();
    // The card closes up under the text, and over the record where the entry has none.
    sheet.BeginStretch();
    Label& text = sheet.AddParagraph(150);
    const int textStretch = sheet.EndStretch();
    manager.briefingText = &Kit::Writer(text);
    manager.briefingText->charPerSecond = 120;
    manager.menuWeatherManager = &Kit::WeatherBadge(sheet.Content(), sheet.Row(56) + Vec2(20, 0));

    sheet.BeginStretch();
    SceneObject& record = sheet.Content().AddChild("Record");
    manager.challengerInfoBox = &record;
    manager.ChallengeTitle = &Kit::Writer(Kit::Line(record, "", sheet.RowStart(24), Width, Pivots::Left));
    manager.challengerResultManager = &Kit::ResultBox(record, sheet.Row(170));
    const int recordStretch = sheet.EndStretch();
    sheet.AddRule();

    SceneObject& buttons = sheet.Content().AddChild("Buttons");
    manager.buttons = &buttons.Add<Panel>();
    const Vec2 main = sheet.Row(ControlHeight);
    Button& start = Kit::Primary(buttons, "flight_start", main, Width, Calls(overlay, &Loading::Play), "play");
    overlay.startButton = &start;
    overlay.FirstControlFocus = trap.First = &start.Object();
    const float half = (Width - Gap) / 2;
    const Vec2 pair = sheet.Row(ControlHeight, Gap);
    // Back shares its row with Continue while a flight can be resumed, and has the whole row otherwise.
    Button& back = Kit::Secondary(buttons, "briefing_back", pair - Vec2((half + Gap) / 2, 0), half,
                                  Calls(overlay, &Loading::Back), "back");
    Button& backAlone = Kit::Secondary(buttons, "briefing_back", pair, Width, Calls(overlay, &Loading::Back), "back");
    back.Shortcuts = backAlone.Shortcuts = {Key::Escape, Key::PadEast};
    overlay.backButton = &back;
    overlay.backAloneButton = &backAlone;
    manager.BtnBeside = &back.Object();
    manager.BtnBackAlone = &backAlone.Object();
    manager.BtnContinue = &Kit::Secondary(buttons, "briefing_continue", pair + Vec2((half + Gap) / 2, 0), half,
                                          Calls(overlay, &Loading::Continue), "next")
                               .Object();
    sheet.FollowText(textStretch, text);
    sheet.FollowShown(recordStretch, record);

    Label& loading = Kit::Heading(Kit::Edge(layer, Pivots::Center), "loading_flight", {}, 600);
    loading.Object().SetActive(false);
    overlay.LoadingText = &loading;
    layer.SetActive(false);
    return overlay;
}

} // namespace

void AddCareerViews(MenuMaster& menus, SceneObject& canvas) {
    Loading& overlay = AddOverlay(canvas);
    AddCareer(menus, overlay);
    AddCompetitions(menus, overlay);
}

} // namespace MenuParts

} // namespace torvane
