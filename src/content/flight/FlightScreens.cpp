#include "content/flight/FlightScreens.h"

#include "content/flight/FlightBar.h"
#include "content/flight/FlightKit.h"
#include "content/ui/MenuKit.h"
#include "controls/InputKeys.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"
#include "menus/flight/Briefing.h"
#include "menus/flight/MenuViewLoadingTerrain.h"
#include "menus/flight/MenuViewPause.h"
#include "menus/flight/MenuViewResult.h"
#include "menus/flight/MenuViewStart.h"
#include "menus/widgets/MenuWeatherManager.h"
#include "menus/widgets/UILabelWriter.h"

#include <fmt/format.h>

namespace torvane {

namespace {

using Theme::ControlHeight;
using Theme::Gap;
using Theme::Padding;

constexpr float TextWidth = 440;
constexpr float SideWidth = 300;
constexpr Vec2 StepRowSize{TextWidth, 36};

/// A card that is filled from the top down, and is as high as what is put on it.
class Sheet {
public:
    /// It lies against the point `pivot` of the screen's edge.
    Sheet(SceneObject& parent, Vec2 pivot, float width)
        : anchor(Kit::Edge(parent, pivot, (Pivots::Center - pivot) * 2.0f * Theme::Margin)),
          card(Kit::Card(anchor, {}, {})), Content(card.AddChild("Content")), Width(width), pivot(pivot) {
        Fit();
    }

private:
    SceneObject& anchor;
    SceneObject& card;

public:
    /// Its origin is the top of the card's middle.
    SceneObject& Content;
    const float Width;

    /// The centre of the next row.
    Vec2 Row(float height, float gapAbove = 2 * Gap) {
        used += (used > 0 ? gapAbove : 0) + height;
        Fit();
        return {0, height / 2 - used};
    }
    Vec2 RowStart(float height, float gapAbove = 2 * Gap) { return Row(height, gapAbove) - Vec2(Width / 2, 0); }
    Label& Paragraph(float height) {
        return Kit::Paragraph(Content, "", RowStart(height) + Vec2(0, height / 2), {Width, height});
    }
    void Rule() { Kit::Rule(Content, Row(1), Width); }
    SceneObject& Object() const { return anchor; }

private:
    void Fit() {
        const Vec2 size = Vec2(Width, used) + 2 * Padding;
        card.Get<Widget>()->Size = size;
        card.SetLocalPosition({(Pivots::Center - pivot) * size, 0});
        Content.SetLocalPosition({0, used / 2, 0});
    }

    Vec2 pivot;
    float used = 0;
};

/// The card at the left, which leaves the aircraft in view.
Sheet MainSheet(SceneObject& parent, Handle<Label>& header) {
    Sheet sheet(parent, Pivots::Left, TextWidth);
    header = &Kit::Line(sheet.Content, "", sheet.RowStart(28), TextWidth, Pivots::Left);
    header->FontSize = 26;
    sheet.Rule();
    return sheet;
}

struct Choice {
    std::string_view Key, Icon;
    Kit::Action Action;
};

std::vector<Button*> AddButtonRow(Sheet& sheet, const std::vector<Choice>& choices) {
    const float pitch = (sheet.Width + Gap) / static_cast<float>(choices.size());
    Vec2 at = sheet.RowStart(ControlHeight, Gap) + Vec2((pitch - Gap) / 2, 0);
    std::vector<Button*> buttons;
    for (const auto& [key, icon, action] : choices) {
        buttons.push_back(&Kit::Secondary(sheet.Content, key, at, pitch - Gap, action, icon));
        at.x += pitch;
    }
    return buttons;
}

Button& AddMainButton(Sheet& sheet, const Choice& choice) {
    return Kit::Primary(sheet.Content, choice.Key, sheet.Row(ControlHeight), sheet.Width, choice.Action, choice.Icon);
}

void AddKeyLegend(SceneObject& parent) {
    if (!Master::InputKeyboard) return;
    const FlightKit::StickKeys stick;
    const std::pair<std::string_view, std::vector<KeyNames>> rows[] = {
        {"legend_pitch", {stick.Down, stick.Up}},
        {"legend_roll", {stick.Left, stick.Right}},
        {"legend_throttle", {FlightKit::ThrottleUpKeys(), FlightKit::ThrottleDownKeys()}},
        {"legend_launch", {KeyNames::Of(Buttons::Spoilers)}},
        {"legend_gear", {KeyNames::Of(Buttons::GearDown)}},
        {"legend_view", {KeyNames::Of(Buttons::View)}},
    };
    Sheet sheet(parent, Pivots::BottomRight, SideWidth);
    Kit::Caption(sheet.Content, "legend_title", sheet.RowStart(20), SideWidth, Pivots::Left);
    for (const auto& [task, keys] : rows) {
        const Vec2 start = sheet.RowStart(28, Gap);
        Kit::Line(sheet.Content, task, start, SideWidth - 96, Pivots::Left).FontSize = 20;
        Vec2 at = start + Vec2(SideWidth - (keys.size() == 1 ? 40 : 62), 0);
        for (const KeyNames& key : keys) {
            FlightKit::Hint(sheet.Content, key, at);
            at.x += 44;
        }
    }
}

/// The card is there only in the competition. Returns the line under the two columns.
Label& AddScoreList(SceneObject& parent, Handle<Label>& newer, Handle<Label>& older) {
    Sheet sheet(parent, Pivots::TopRight, SideWidth);
    Kit::Caption(sheet.Content, "flight_last_scores", sheet.RowStart(20), SideWidth, Pivots::Left);
    constexpr Vec2 Column{SideWidth / 2, 150};
    const Vec2 corner = sheet.RowStart(Column.y) + Vec2(0, Column.y / 2);
    newer = &Kit::Paragraph(sheet.Content, "", corner, Column);
    older = &Kit::Paragraph(sheet.Content, "", corner + Vec2(Column.x, 0), Column);
    newer->FontSize = older->FontSize = 20;
    older->Tint = Theme::Muted;
    sheet.Object().SetActive(Briefing::IsCompetition());
    return Kit::Line(sheet.Content, "", sheet.RowStart(24, 0), SideWidth, Pivots::Left);
}

Toggle& AddSetting(Sheet& sheet, SceneObject& group, std::string_view key) {
    const Vec2 start = sheet.RowStart(48);
    Kit::Line(group, key, start + Vec2(0, 12), TextWidth - 96, Pivots::Left);
    Label& note = Kit::Line(group, fmt::format("{}_note", key), start - Vec2(0, 14), TextWidth - 96, Pivots::Left);
    note.FontSize = Theme::SmallSize;
    note.Tint = Theme::Muted;
    return Kit::Switch(group, key, start + Vec2(TextWidth - 36, 0));
}

void AddStartView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewStart>(menus, "Start");
    Sheet sheet = MainSheet(*view.Main, view.FullTitleAndNumber);
    view.briefingText = &Kit::Writer(sheet.Paragraph(190));
    view.briefingText->charPerSecond = 120;
    view.menuWeatherManager = &Kit::WeatherBadge(sheet.Content, sheet.Row(56));
    sheet.Rule();

    view.Settings = &sheet.Content.AddChild("Settings");
    view.SldControls = &AddSetting(sheet, *view.Settings, "flight_full_controls");
    // It changes only how tilting steers.
    if (!Master::InputKeyboard) view.SldMode = &AddSetting(sheet, *view.Settings, "flight_simulation");

    view.FirstControlFocus =
        &AddMainButton(sheet, {"flight_start", "play", Calls(view, &MenuViewStart::StartLevel)}).Object();
    AddButtonRow(sheet, {{"flight_home", "home", Calls(view, &MenuViewStart::Home)}});

    Sheet tilt(*view.Main, Pivots::BottomRight, SideWidth);
    tilt.Paragraph(84).SetKey("flight_hold_device");
    view.Settings1 = &tilt.Object();
    AddKeyLegend(*view.Main);
    AddScoreList(*view.Main, view.LblText1, view.LblText2);
}

void BuildStepRow(SceneObject& row) {
    Kit::Icon(row, "briefing_check_box", {12 - TextWidth / 2, 0}, 24, {});
    Label& order = Kit::Paragraph(row, "", {36 - TextWidth / 2, 0}, StepRowSize - Vec2(36, 0), Pivots::Left);
    order.FontSize = 20;
    order.LineHeight = 1.05f;
}

void AddPauseView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewPause>(menus, "Pause");
    Kit::Veil(*view.Main, 0.3f);
    Sheet sheet = MainSheet(*view.Main, view.FullTitleAndNumber);
    Label& description = sheet.Paragraph(MenuViewPause::MaxRows * StepRowSize.y);
    view.briefingText = &Kit::Writer(description);
    view.Grid = &sheet.Content.AddChild("Grid", description.Object().LocalPosition())
                     .Add<Grid>(StepRowSize, 1, Pivots::TopLeft);
    Scene::RegisterTemplate("Menu/Step", BuildStepRow);

    Button& resume = AddMainButton(sheet, {"flight_resume", "play", Calls(view, &MenuViewPause::Resume)});
    resume.Shortcuts = {Key::PadStart};
    view.FirstControlFocus = &resume.Object();
    view.GoRestart = AddButtonRow(sheet, {{"flight_restart", "restart", Calls(view, &MenuViewPause::Restart)},
                                          {"flight_map", "map", Calls(view, &MenuViewPause::Map)}})
                         .front();
    std::vector<Choice> last{{"flight_exit", "leave", Calls(view, &MenuViewPause::Exit)}};
    if (!Master::InputKeyboard)
        last.push_back({"flight_calibrate", "calibrate", Calls(view, &MenuViewPause::Calibrate)});
    AddButtonRow(sheet, last);
    AddKeyLegend(*view.Main);
}

/// What the three result screens begin with: the header, the verdict, a text of the given height and the weather.
Sheet BeginSummary(MenuViewResult& view, std::string_view verdictKey, Color verdictColor, float textHeight) {
    SceneObject& summary = view.Main->AddChild("Summary");
    summary.SetActive(false);
    view.SummaryPanel = &summary.Add<Panel>();
    Sheet sheet = MainSheet(summary, view.FullTitleAndNumber);
    Label& verdict = Kit::Title(sheet.Content, verdictKey, sheet.RowStart(52), TextWidth, Pivots::Left);
    verdict.Tint = verdictColor;
    verdict.Object().Name = "Verdict";
    view.briefingText = &Kit::Writer(sheet.Paragraph(textHeight));
    view.menuWeatherManager = &Kit::WeatherBadge(sheet.Content, sheet.Row(56));
    return sheet;
}

Choice RestartChoice(MenuViewResult& view) {
    return {"flight_restart", "restart", Calls(view, &MenuViewResult::Restart)};
}

Choice ReplayChoice(MenuViewResult& view) {
    return {"flight_replay", "replay", Calls(view, &MenuViewResult::Replay)};
}

Choice HomeChoice(MenuViewResult& view) {
    return {"flight_home", "home", Calls(view, &MenuViewResult::Home)};
}

/// Returns "Next". The focus is on "Home".
Button& AddWinButtons(Sheet& sheet, MenuViewResult& view) {
    Button& next = AddMainButton(sheet, {"flight_next", "next", Calls(view, &MenuViewResult::Next)});
    AddButtonRow(sheet, {RestartChoice(view), ReplayChoice(view)});
    view.FirstControlFocus = &AddButtonRow(sheet, {HomeChoice(view)}).front()->Object();
    return next;
}

void AddWinView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewWin>(menus, "Win");
    Sheet sheet = BeginSummary(view, "", Theme::Green, 56);
    view.missionTitle = sheet.Content.FindChild("Verdict")->Get<Label>();
    view.BtnNext = &AddWinButtons(sheet, view);
}

void AddCompetitionWinView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewWinA>(menus, "WinA");
    Sheet sheet = BeginSummary(view, "mission_result_success", Theme::Green, 112);
    view.FirstControlFocus = &AddWinButtons(sheet, view).Object();
    view.LblText3 = &AddScoreList(view.SummaryPanel->Object(), view.LblText1, view.LblText2);
}

void AddEndView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewEnd>(menus, "End");
    Sheet sheet = BeginSummary(view, "mission_result_failure", Theme::Red, 56);
    view.FirstControlFocus = &AddMainButton(sheet, RestartChoice(view)).Object();
    AddButtonRow(sheet, {HomeChoice(view), ReplayChoice(view)});
    AddScoreList(view.SummaryPanel->Object(), view.LblText1, view.LblText2);
}

void AddLoadingView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewLoadingTerrain>(menus, "LoadingTerrain");
    constexpr Vec2 Bar{MenuViewLoadingTerrain::BarWidth, MenuViewLoadingTerrain::BarHeight};
    Kit::Veil(*view.Main, 1);
    Kit::Icon(*view.Main, "map", {0, 110}, 72, Theme::Muted);
    Kit::Heading(*view.Main, "flight_loading_terrain", {0, 30}, Bar.x);
    Kit::Shape(*view.Main, "pill", {0, -30}, Bar, Theme::Steel);
    view.ProgressBar = &Kit::Shape(*view.Main, "pill", {-Bar.x / 2, -30}, Bar, Theme::Amber);
    view.ProgressBar->Pivot = Pivots::Left;
}

} // namespace

void BuildFlightScreens(SceneObject& canvas) {
    InputKeys::Load();
    MenuMaster& menus = Kit::Switcher(canvas, "");
    AddStartView(menus);
    AddInGameView(menus);
    AddPauseView(menus);
    AddWinView(menus);
    AddCompetitionWinView(menus);
    AddEndView(menus);
    AddReplayView(menus);
    AddLoadingView(menus);
}

} // namespace torvane
