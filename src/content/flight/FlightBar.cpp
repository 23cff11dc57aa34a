/*
 * Builds the button bars shown in flight and the view shown in a replay. Each function makes a
 * view, hangs buttons on it and stores the parts that change later in the view's own fields, so
 * groups must be set before the helpers that add to them. Simple clicks go straight to a method of
 * the view, while buttons that must also know of the release use a press relay. The replay adds a
 * timeline whose filled part follows the thumb each frame.
 */
#include "content/flight/FlightBar.h"

#include "cockpit/SkyReadouts.h"
#include "content/flight/FlightKit.h"
#include "content/ui/MenuKit.h"
#include "controls/InputKeys.h"
#include "controls/widgets/Buttons.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "levels/Level_Replay.h"
#include "menus/flight/MenuViewInGame.h"
#include "menus/flight/MenuViewReplay.h"
#include "menus/flight/PressRelay.h"

#include <fmt/format.h>

namespace torvane {

namespace {

using FlightKit::BarButton;
using FlightKit::BarButtonSize;

/// A button's place in the bar, from the top left corner of the screen.
Vec2 Slot(int column, int row = 0) {
    // Counts from 0, with rows going down, so y is negative. Column 2 lies two button widths and
    // two gaps to the right of column 0.
    return Vec2(1, -1) * (FlightKit::Margin + BarButtonSize / 2.0f + Vec2(column, row) * (BarButtonSize + Theme::Gap));
}

/// Placed as the controls are, which keep in from the edges of a very wide screen.
SceneObject& AddBar(SceneObject& parent) {
    auto& bar = parent.AddChild("Bar").Add<SingleControlManager>();
    bar.side = SingleControlManager::Side::TopLeft;
    bar.isPanel = true;
    bar.managePos = false;
    return bar.Object();
}

void ReportPresses(Button& button, MenuViewInGame& view, void (MenuViewInGame::*receive)(bool)) {
    // The relay passes on a bool, so the view learns of both press and release, which a plain
    // click would not tell it. That is why these buttons are made with an empty action.
    button.Object().Add<PressRelay>(
        [view = Handle<MenuViewInGame>(&view), receive](bool pressed) { (view.Get()->*receive)(pressed); });
}

void AddViewButton(MenuViewInGame& view, Vec2 at) {
    // The position comes from the group, so the manager is told not to set it. The normalButtons
    // group must already be there.
    auto& control = Kit::Group(*view.normalButtons, "View", at).Add<SingleControlManager_GuiButton>();
    control.manageSizeAndPos = false;
    FlightKit::Glow(control.Object(), "buttonEvidence", BarButtonSize);
    Button& button = BarButton(control.Object(), "GuiButton", "camera", {}, {}, KeyNames::Of(Buttons::View));
    ReportPresses(button, view, &MenuViewInGame::OnViewPress);
    view.BtnView = &control;
}

void AddTimeButton(MenuViewInGame& view, SceneObject& parent, Vec2 at) {
    SceneObject& button = BarButton(parent, "AccelTime", "fast_forward", at, Calls(view, &MenuViewInGame::AccelTime),
                                    KeyNames::Of(Buttons::AccelTime))
                              .Object();
    // Called once for each group that has this button. The frames gather in one list, so the view
    // can mark them all together.
    view.FastTimeMarks.emplace_back(&Kit::Shape(button, "frame", {}, BarButtonSize, Theme::Amber));
}

void AddSkyButtons(MenuViewInGame& view) {
    Button& clock = BarButton(*view.moreCtls, "Clock", "clock", Slot(0, 1), {});
    // Lifts the icon to make room for the time beneath it.
    clock.Object().FindChild("Icon")->SetLocalPosition({0, 15, 0});
    view.ClockLabel = &Kit::Line(clock.Object(), "", {0, -18}).Object().Add<GUI_CurrentUTCTime_Label>();
    ReportPresses(clock, view, &MenuViewInGame::OnAddTime);

    Button& weather =
        BarButton(*view.moreCtls, "Weather", "day", Slot(1, 1), Calls(view, &MenuViewInGame::ChangeWeather));
    view.WeatherIcon = &weather.Object().FindChild("Icon")->Add<GUI_CurrentWeather_Sprite>();
}

/// Fills the timeline in amber from its start to the thumb, as the sliders of the menus are.
class PlayedPart : public Behaviour {
public:
    Handle<SceneObject> Thumb;
    Handle<Sprite> Fill;

    // Runs late in the frame, to follow a thumb moved earlier in it. The canvas width is read anew
    // each time, so the fill keeps its place when the screen changes size.
    void OnLateFrame(float /*dt*/) override {
        if (!Thumb || !Fill) return;
        const float start = -(Canvas::Size().x / 2 - MenuViewReplay::ThumbMargin);
        Fill->Object().SetLocalPosition({start, 0, 0});
        // With a canvas 1600 wide and a margin of 40 the start is -760, so a thumb at -200 gives a
        // fill of 560. A thumb left of the start gives 0, never a negative width.
        Fill->Size.x = std::max(0.0f, Thumb->LocalPosition().x - start);
    }
};

void AddTimeline(MenuViewReplay& view) {
    constexpr float Height = MenuViewReplay::TimelineHeight, Margin = MenuViewReplay::ThumbMargin;
    // The fill and the thumb are both children of this edge, so PlayedPart can subtract one x from
    // the other.
    SceneObject& bottom = Kit::Edge(*view.Main, Pivots::Bottom, {0, Height});
    // A panel under the bar and its start points, so that they read over a bright deck or sky.
    constexpr float PanelHeight = 88;
    Sprite& panel = Kit::Shape(*view.Main, "panel", {}, {0, PanelHeight}, Theme::Navy);
    panel.Depth = -1;
    // The panel's lower edge is half a margin above the screen's, the same distance as it keeps at
    // the sides.
    auto& band = panel.Object().Add<Anchor>(Pivots::Bottom, Vec2(0, PanelHeight / 2 + Margin / 2));
    band.Stretch = {1, 0};
    band.Inset = {Margin, 0};
    auto& stretch = Kit::Shape(*view.Main, "pill", {}, {0, 6}, Theme::Ink.WithAlpha(0.45f))
                        .Object()
                        .Add<Anchor>(Pivots::Bottom, Vec2(0, Height));
    stretch.Stretch = {1, 0};
    // Twice the margin in all, one at either end, so the line begins where PlayedPart starts its
    // fill.
    stretch.Inset = {2 * Margin, 0};
    Sprite& played = Kit::Shape(bottom, "pill", {}, {0, 6}, Theme::Amber);
    // With its pivot on the left, the bar grows to the right as Size.x does.
    played.Pivot = Pivots::Left;
    Sprite& thumb = Kit::Shape(bottom, "disc", {}, {20, 20}, Theme::Amber);
    thumb.Depth = 1;
    view.ThumbReplay = &thumb.Object();
    auto& fill = bottom.Add<PlayedPart>();
    fill.Thumb = &thumb.Object();
    fill.Fill = &played;

    for (int point = 0; point < Level_Replay::StartPoints; ++point) {
        constexpr Vec2 Size{76, 36};
        const float along = static_cast<float>(point) / Level_Replay::StartPoints;
        // The offset turns a share of the screen into the same share of the line. At 0.25 of a
        // width of 1600 with a margin of 40, 400 + 20 = 420, which is 40 + 0.25 * 1520. The last
        // mark falls short of the end, because each marks where a part begins.
        SceneObject& mark = Kit::Edge(*view.Main, {along, 0}, {Margin * (1 - 2 * along), Height});
        Kit::Shape(mark, "", {1, 8}, {2, 16}, Theme::Ink.WithAlpha(0.45f));
        Button& button = Kit::Plate(mark, fmt::format("replay_play{}", point + 1), {Size.x / 2, 38}, Size,
                                    [view = Handle<MenuViewReplay>(&view), point] { view->PlayFrom(point); });
        view.StartPointLabels.emplace_back(
            &Kit::Readout(button.Object(), std::to_string(point + 1), {}, Theme::SmallSize));
        // Gives the keys from 1 upwards, which holds for up to nine points. Labels count from 1
        // too, but PlayFrom gets the point from 0.
        button.Shortcuts = {KeyOf(static_cast<char>('1' + point))};
    }
}

/// The view with its pause button, and the group for the buttons beside that.
MenuViewInGame& BeginInGameView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewInGame>(menus, "InGame");
    SceneObject& corner = AddBar(*view.Main);
    BarButton(corner, "Pause", "pause", Slot(0), Calls(view, &MenuViewInGame::Pause),
              {"Esc", KeyNames::Of(Buttons::Pause).Pad});

    // Pause is left outside this group, so it stays when the group is hidden.
    view.normalButtons = &corner.AddChild("normalButtons");
    return view;
}

} // namespace

void AddControllerInGameView(MenuMaster& menus) {
    // Only the view button is added; the map and sky groups are not set up for this view.
    AddViewButton(BeginInGameView(menus), Slot(1));
}

void AddInGameView(MenuMaster& menus) {
    MenuViewInGame& view = BeginInGameView(menus);
    SceneObject& corner = *view.normalButtons->Parent();
    // Both Map and Fly use this action, one for going to the map and one for coming back.
    const auto map = Calls(view, &MenuViewInGame::Map);
    AddTimeButton(view, *view.normalButtons, Slot(1));
    BarButton(*view.normalButtons, "Map", "map", Slot(2), map);
    AddViewButton(view, Slot(3));

    // These buttons take the same slots as the normal ones, so only one of the two groups should
    // be active. This one starts hidden.
    view.mapButtons = &corner.AddChild("mapButtons");
    view.mapButtons->SetActive(false);
    AddTimeButton(view, *view.mapButtons, Slot(1));
    BarButton(*view.mapButtons, "Fly", "plane", Slot(2), map);
    BarButton(*view.mapButtons, "Refuel", "fuel_drop", Slot(3), Calls(view, &MenuViewInGame::Refuel));

    // Must be set before AddSkyButtons, which hangs its buttons on it.
    view.moreCtls = &corner.AddChild("moreCtls");
    AddSkyButtons(view);
}

void AddReplayView(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewReplay>(menus, "Replay");
    SceneObject& guide = Kit::Shape(*view.Main, "viewfinder", {}, {800, 450}, Theme::Ink.WithAlpha(0.7f)).Object();
    guide.Name = "GUICameraGuide";
    guide.SetActive(false);
    Kit::Header(view, "flight_replay").Shadow = Theme::Night.WithAlpha(0.6f);

    constexpr float Pitch = Theme::ControlHeight + Theme::Gap;
    SceneObject& corner = Kit::Edge(*view.Main, Pivots::TopRight, Vec2(-Theme::Margin - Theme::ControlHeight / 2));
    Kit::IconButton(corner, "camera", {}, Calls(view, &MenuViewReplay::View));
    Button& play = Kit::IconButton(corner, "pause", {-Pitch, 0}, Calls(view, &MenuViewReplay::PlayPause));
    Kit::IconButton(corner, "restart", {-2 * Pitch, 0}, Calls(view, &MenuViewReplay::Restart));
    // Kept so that the view can change the picture on the button, which starts as pause.
    view.PlayIcon = play.Object().FindChild("Icon")->Get<Sprite>();
    view.FirstControlFocus = &play.Object();
    // As wide as the three buttons with the two gaps between them, and centred under the middle
    // one.
    constexpr Vec2 Plate{3 * Pitch - Theme::Gap, 32};
    view.CameraTitle = &Kit::Caption(Kit::Card(corner, {-Pitch, -52}, Plate), "", {}, Plate.x - 2 * Theme::Gap);
    view.CameraTitle->Tint = Theme::Ink;
    AddTimeline(view);
}

} // namespace torvane
