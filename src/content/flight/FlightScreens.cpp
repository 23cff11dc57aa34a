/*
 * Builds the views of a flight's menu switcher: start, pause, three results and loading, with the
 * in-game and replay views coming from other builders. A view is made by `Kit::View`, filled with
 * cards, and given handles to the labels, writers and buttons it works with; the buttons call the
 * view's methods back. Cards are filled from the top down, so the order of the calls is the order
 * on the screen. Stretches that shrink with their contents are connected only after the last row
 * is in place.
 */
#include "content/flight/FlightScreens.h"

#include "content/flight/FlightBar.h"
#include "content/flight/FlightKit.h"
#include "content/flight/Sheet.h"
#include "content/ui/MenuKit.h"
#include "controls/InputKeys.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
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

using Choice = Sheet::Choice;
using Theme::Gap;

constexpr float TextWidth = 440;
constexpr float SideWidth = 300;
constexpr Vec2 StepRowSize{TextWidth, 34};

/// The card at the left, which leaves the aircraft in view.
Sheet MainSheet(SceneObject& parent, Handle<Label>& header, Vec2 pivot = Pivots::Left) {
    Sheet sheet(parent, pivot, TextWidth);
    header = &Kit::Line(sheet.Content(), "", sheet.RowStart(28), TextWidth, Pivots::Left);
    header->FontSize = 26;
    sheet.AddRule();
    return sheet;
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
    sheet.AddCaption("legend_title");
    for (const auto& [task, keys] : rows) {
        const Vec2 start = sheet.RowStart(28, Gap);
        Kit::Line(sheet.Content(), task, start, SideWidth - 96, Pivots::Left).FontSize = 20;
        // Caps are 40 apart and the last is centred 20 from the right end: in a width of 300, one
        // key sits at 280, two at 240 and 280. A third would run past the edge.
        Vec2 at = start + Vec2(SideWidth - (keys.size() == 1 ? 20 : 60), 0);
        for (const KeyNames& key : keys) {
            FlightKit::Hint(sheet.Content(), key, at);
            at.x += 40;
        }
    }
}

/// Shows a note in place of a list while the list is empty.
class NoneYet : public Behaviour {
public:
    Handle<Label> List;
    Handle<SceneObject> Note;

    void OnLateFrame(float /*dt*/) override {
        if (List && Note) Note->SetActive(List->Text.empty());
    }
};

/// The card is there only in the competition. Returns the line under the two columns.
Label& AddScoreList(SceneObject& parent, Handle<Label>& newer, Handle<Label>& older) {
    Sheet sheet(parent, Pivots::TopRight, SideWidth);
    sheet.AddCaption("flight_last_scores");
    constexpr Vec2 Column{SideWidth / 2, 150};
    // `RowStart` gives the middle of the left end, while a paragraph hangs from its top left
    // corner, so half the height, 75, is added back.
    const Vec2 corner = sheet.RowStart(Column.y) + Vec2(0, Column.y / 2);
    newer = &Kit::Paragraph(sheet.Content(), "", corner, Column);
    older = &Kit::Paragraph(sheet.Content(), "", corner + Vec2(Column.x, 0), Column);
    newer->FontSize = older->FontSize = 20;
    older->Tint = Theme::Muted;
    // Lies over the columns from the same corner. `NoneYet` watches only the newer column, so that
    // one decides whether the note shows.
    Label& note = Kit::Paragraph(sheet.Content(), "flight_no_landings", corner, {SideWidth, Column.y});
    note.FontSize = 20;
    note.Tint = Theme::Muted;
    auto& none = sheet.Object().Add<NoneYet>();
    none.List = newer;
    none.Note = &note.Object();
    // Decided once, while the view is built.
    sheet.Object().SetActive(Briefing::IsCompetition());
    return Kit::Line(sheet.Content(), "", sheet.RowStart(24, 0), SideWidth, Pivots::Left);
}

// The key serves three times: for the title, with "_note" added for the line under it, and for the
// switch. The sheet makes the room, but the parts go into the group, so hiding the group hides the
// whole row.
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
    // The card ends its text where the briefing does, and closes up over the switches that a level hides.
    sheet.BeginStretch();
    // The stretch is this paragraph and the gap above it, 168 + 2 * Gap, which is why `FollowText`
    // can be left with its default room above the text.
    Label& text = sheet.AddParagraph(168);
    const int textStretch = sheet.EndStretch();
    view.briefingText = &Kit::Writer(text);
    view.briefingText->charPerSecond = 120;
    view.menuWeatherManager = &Kit::WeatherBadge(sheet.Content(), sheet.Row(56));
    sheet.AddRule();

    sheet.BeginStretch();
    // Made after the first stretch has ended, so the group hangs in the part that moves up with
    // the text. It stays at the origin of `Content`, because the rows' positions are used in it
    // unchanged.
    view.Settings = &sheet.Content().AddChild("Settings");
    view.SldControls = &AddSetting(sheet, *view.Settings, "flight_full_controls");
    // It changes only how tilting steers.
    if (!Master::InputKeyboard) view.SldMode = &AddSetting(sheet, *view.Settings, "flight_simulation");
    const int settingsStretch = sheet.EndStretch();

    view.FirstControlFocus =
        &sheet.AddMainButton({"flight_start", "play", Calls(view, &MenuViewStart::StartLevel)}).Object();
    sheet.AddButtons({{"flight_home", "home", Calls(view, &MenuViewStart::Home)}});
    // These wait until the buttons are in: a row added after a stretch has shrunk would get the
    // wrong place.
    sheet.FollowText(textStretch, text);
    sheet.FollowShown(settingsStretch, *view.Settings);

    Sheet tilt(*view.Main, Pivots::BottomRight, SideWidth);
    tilt.AddParagraph(84).SetKey("flight_hold_device");
    view.Settings1 = &tilt.Object();
    AddKeyLegend(*view.Main);
    AddScoreList(*view.Main, view.LblText1, view.LblText2);
}

void BuildStepRow(SceneObject& row) {
    // Positions count from the row's centre, so its left end is at -220. The box fills the first
    // 24 units, and the text starts 12 further on, at -184, with 404 left of the 440.
    Kit::Icon(row, "briefing_check_box", {12 - TextWidth / 2, 0}, 24, {});
    Label& order = Kit::Paragraph(row, "", {36 - TextWidth / 2, 0}, StepRowSize - Vec2(36, 0), Pivots::Left);
    order.FontSize = 20;
    order.LineHeight = 1.05f;
}

/// The checklist, or the mission's text, under the header: a stretch of the card, which closes up under what it lists.
int AddChecklist(MenuViewPause& view, Sheet& sheet) {
    sheet.BeginStretch();
    const Vec2 listSize = StepRowSize * Vec2(1, MenuViewPause::MaxRows);
    const Vec2 corner = sheet.RowStart(listSize.y) + Vec2(0, listSize.y / 2);
    // The text and the grid take the same place, so one sheet row with room for `MaxRows` steps
    // covers both.
    view.briefingText = &Kit::Writer(Kit::Paragraph(sheet.Content(), "", corner, listSize));
    view.Grid = &Kit::Group(sheet.Content(), "Grid", corner).Add<Grid>(StepRowSize, 1, Pivots::TopLeft);
    Scene::RegisterTemplate("Menu/Step", BuildStepRow);
    return sheet.EndStretch();
}

void AddPauseView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewPause>(menus, "Pause");
    Kit::BlurredStill(*view.Main);
    Kit::Veil(*view.Main, 0.3f);
    Sheet sheet = MainSheet(*view.Main, view.FullTitleAndNumber);
    const int list = AddChecklist(view, sheet);
    sheet.AddRule();
    Button& resume = sheet.AddMainButton({"flight_resume", "play", Calls(view, &MenuViewPause::Resume)});
    resume.Shortcuts = {Key::PadStart};
    view.FirstControlFocus = &resume.Object();
    // The restart button is picked by its place, so it must stay first in this row.
    view.GoRestart = sheet
                         .AddButtons({{"flight_restart", "restart", Calls(view, &MenuViewPause::Restart)},
                                      {"flight_map", "map", Calls(view, &MenuViewPause::Map)}})
                         .front();
    std::vector<Choice> last{{"flight_exit", "leave", Calls(view, &MenuViewPause::Exit)}};
    if (!Master::InputKeyboard)
        last.push_back({"flight_calibrate", "calibrate", Calls(view, &MenuViewPause::Calibrate)});
    sheet.AddButtons(last);
    // The stretch was made with the gap above the list, so 2 * Gap is added to the height that
    // comes in: 102, or three rows of 34, gives 2 * Gap + 102. The lambda keeps a copy of the
    // sheet, since the local one is gone by then; both share one layout.
    view.Filled.Subscribe(view, [sheet, list](float height) mutable { sheet.Resize(list, 2 * Gap + height); });
    AddKeyLegend(*view.Main);
}

/// What the three result screens begin with: the header, the verdict, a text of at most the given height, which is
/// stretch 0, and the weather.
Sheet BeginSummary(MenuViewResult& view, std::string_view verdictKey, Color verdictColor, float textHeight) {
    SceneObject& summary = view.Main->AddChild("Summary");
    // The card is built inside this hidden object, so the whole summary appears at once when it is
    // activated.
    summary.SetActive(false);
    view.SummaryPanel = &summary.Add<Panel>();
    Kit::BlurredStill(summary);
    Sheet sheet = MainSheet(summary, view.FullTitleAndNumber);
    Label& verdict = Kit::Title(sheet.Content(), verdictKey, sheet.RowStart(52), TextWidth, Pivots::Left);
    verdict.Tint = verdictColor;
    verdict.Object().Name = "Verdict";
    // The header and the verdict stay outside the stretch and keep their distance from the card's
    // top; the weather and what callers add move up as the text gets shorter. No stretch may come
    // before this one, because the callers pass 0 to `FollowText`.
    sheet.BeginStretch();
    view.briefingText = &Kit::Writer(sheet.AddParagraph(textHeight));
    sheet.EndStretch();
    view.menuWeatherManager = &Kit::WeatherBadge(sheet.Content(), sheet.Row(56));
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
    Button& next = sheet.AddMainButton({"flight_next", "next", Calls(view, &MenuViewResult::Next)});
    sheet.AddButtons({RestartChoice(view), ReplayChoice(view)});
    view.FirstControlFocus = &sheet.AddButtons({HomeChoice(view)}).front()->Object();
    return next;
}

void AddWinView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewWin>(menus, "Win");
    Sheet sheet = BeginSummary(view, "", Theme::Green, 112);
    // Found by the name that `BeginSummary` gives the label; the result is dereferenced, so the
    // two names must agree.
    view.missionTitle = sheet.Object().FindDescendant("Verdict")->Get<Label>();
    view.BtnNext = &AddWinButtons(sheet, view);
    sheet.FollowText(0, *view.briefingText->Object().Get<Label>());
}

void AddCompetitionWinView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewWinA>(menus, "WinA");
    Sheet sheet = BeginSummary(view, "mission_result_success", Theme::Green, 112);
    // The call itself puts the focus on "Home"; the assignment comes after it and moves the focus
    // to "Next".
    view.FirstControlFocus = &AddWinButtons(sheet, view).Object();
    sheet.FollowText(0, *view.briefingText->Object().Get<Label>());
    view.LblText3 = &AddScoreList(view.SummaryPanel->Object(), view.LblText1, view.LblText2);
}

void AddEndView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewEnd>(menus, "End");
    Sheet sheet = BeginSummary(view, "mission_result_failure", Theme::Red, 112);
    view.FirstControlFocus = &sheet.AddMainButton(RestartChoice(view)).Object();
    sheet.AddButtons({HomeChoice(view), ReplayChoice(view)});
    sheet.FollowText(0, *view.briefingText->Object().Get<Label>());
    AddScoreList(view.SummaryPanel->Object(), view.LblText1, view.LblText2);
}

void AddLoadingView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewLoadingTerrain>(menus, "LoadingTerrain");
    constexpr Vec2 Bar{MenuViewLoadingTerrain::BarWidth, MenuViewLoadingTerrain::BarHeight};
    Kit::Veil(*view.Main, 1);
    Kit::Icon(*view.Main, "map", {0, 110}, 72, Theme::Muted);
    Kit::Heading(*view.Main, "flight_loading_terrain", {0, 30}, Bar.x);
    Kit::Shape(*view.Main, "pill", {0, -30}, Bar, Theme::Steel);
    // Lies exactly over the steel track and is held by its left end, so narrowing it uncovers the
    // track from the right.
    view.ProgressBar = &Kit::Shape(*view.Main, "pill", {-Bar.x / 2, -30}, Bar, Theme::Amber);
    view.ProgressBar->Pivot = Pivots::Left;
}

} // namespace

void BuildFlightScreens(SceneObject& canvas) {
    // Comes before the views, whose legends look up the buttons' key names while they are built.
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
