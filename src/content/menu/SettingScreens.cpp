/*
 * Builds the menu's settings, key list, profile, weather, hangar and more-games screens. Each
 * builder makes a named view, lays out its controls, stores handles to them in the view's fields
 * and ties their callbacks to the view's methods; no setting is read or saved here directly. The
 * settings and profile screens share Tabbed, which fills the view's PanelSwitch. Rows are placed
 * by RowAt, whose coordinates start at the middle of a full PanelSize with y pointing up, even
 * where the card is shorter. The hangar screen also gets a component that moves the aircraft while
 * the view is enabled and puts it back afterwards.
 */
#include "content/menu/MenuParts.h"
#include "content/menu/MenuStage.h"
#include "controls/InputKeyText.h"
#include "controls/InputKeys.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "menus/framework/DynamicBuildCode.h"
#include "menus/framework/MenuCrossFade.h"
#include "menus/home/AircraftHome.h"
#include "menus/home/AircraftPresentation.h"
#include "menus/home/RotateHangar.h"
#include "menus/settings/MoreGames.h"
#include "menus/settings/SettingViews.h"

namespace torvane {

namespace MenuParts {

namespace {

using namespace Theme;

// The reference frame for the panels' coordinates, spanning x from -380 to 380 and y from -215 to
// 215. A card may be drawn shorter, but its top stays at 215.
constexpr Vec2 PanelSize{760, 430};
// TabY puts the lower edge of the tabs one Gap above the card's top edge at 215.
constexpr float RowHeight = 64, ControlX = 170, TabY = PanelSize.y / 2 + Gap + ControlHeight / 2;

/// A row of a panel: what it is at the left, and its control at `ControlX`.
Vec2 RowAt(SceneObject& panel, int row, std::string_view key, std::string_view note = {}) {
    // Row 0 has its centre at 183 - Padding, and each further row lies 64 lower, so row 1 is at
    // 119 - Padding. The row number is not checked against the height of the card.
    const float y = PanelSize.y / 2 - Padding - RowHeight / 2 - RowHeight * float(row);
    // ControlX - 130 is 40, so the text ends at x = 40 - Gap, and its width comes to 420 - Padding
    // - Gap.
    const float left = -PanelSize.x / 2 + Padding, width = ControlX - 130 - left - Gap;
    // Without a note the caption sits on the row's centre line. With one it moves up by 11 and the
    // note goes 14 below the centre, so the pair stays roughly centred on the control.
    Kit::Line(panel, key, {left, y + (note.empty() ? 0 : 11)}, width, Pivots::Left);
    if (!note.empty()) {
        Label& small = Kit::Line(panel, note, {left, y - 14}, width, Pivots::Left);
        small.FontSize = SmallSize;
        small.Tint = Muted;
    }
    // The labels are already made by now, so a second call for the same row would draw them twice.
    return {ControlX, y};
}

/// The height of a card that holds `rows` rows.
constexpr float RowsHeight(int rows) {
    // Must agree with RowAt. Four rows give 256 + 2 * Padding: the last row then ends at y = 215 -
    // Padding - 256, one Padding above the card's bottom.
    return 2 * Padding + RowHeight * float(rows);
}

/// The card of a screen with panels, under a row of tabs; each tab opens its panel. The card keeps its top and takes
/// the height of the panel shown, from `heights` or else the whole `PanelSize`. Returns the panels by name.
std::vector<SceneObject*> Tabbed(MenuView& view, PanelSwitch& panels, std::span<const std::string_view> names,
                                 std::string_view keyPrefix, const std::vector<Kit::Action>& opens,
                                 std::span<const float> heights = {}) {
    SceneObject& centre = Kit::Edge(*view.Main, Pivots::Center, {0, -30});
    SceneObject& card = Kit::Card(centre, {0, PanelSize.y / 2}, PanelSize);
    // The outline is a separate sprite and has to change height together with the card. It is
    // looked up by name and used unchecked, so the card must have a child called "outline".
    for (SceneObject* part : {&card, card.FindChild("outline")}) {
        auto* widget = part->Get<Sprite>();
        // The card was placed at y = 215. With its pivot at the top, that point becomes its upper
        // edge, so a change of height moves only the lower edge and the tabs keep their distance.
        widget->Pivot = Pivots::Top;
        panels.Frame.emplace_back(widget);
    }
    // The values are copied because the span may point to an array local to the caller, as it does
    // for both callers here.
    panels.Heights.assign(heights.begin(), heights.end());
    // The panels fade behind the screen's own fader, not the switcher's.
    SceneObject& fader = Kit::Layer(centre, "Fader", 0);
    auto& fade = fader.Add<MenuCrossFade>();
    fade.ModeIn = true;
    fade.Target = &view.Object();
    panels.CrossFade = &fade;

    // The tabs and the gaps between them fill the card's width exactly. With five names the pitch
    // is 152 + Gap / 5; the first tab starts at x = -380 and the last ends at 380. An empty list
    // of names is not allowed: it would divide by zero here and fail at names[0] below.
    const float pitch = (PanelSize.x + Gap) / float(names.size());
    std::vector<SceneObject*> made;
    // One index ties everything together: the name, its entry in `opens`, the mark, the panel and
    // the place in the returned vector. There must be at least as many actions as names, and the
    // heights follow the same order.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Vec2 at{-PanelSize.x / 2 + pitch * (float(i) + 0.5f) - Gap / 2, TabY};
        // Only the text key is in lower case. A name such as "Audio" with the prefix
        // "settings_tab_" gives the key "settings_tab_audio", while the object is called
        // "tab_Audio".
        Button& tab = Kit::TextButton(centre, fmt::format("{}{}", keyPrefix, Text::ToLower(names[i])), at, pitch - Gap,
                                      opens[i], Kit::Tone::Secondary);
        tab.Object().Name = fmt::format("tab_{}", names[i]);
        // The mark under the tab of the panel shown.
        Sprite& mark = Kit::Shape(tab.Object(), "pill", {0, -ControlHeight / 2 + 3}, {pitch - Gap - 4 * Gap, 4}, Amber);
        mark.Object().Name = "tabOn";
        panels.Marks.emplace_back(&mark.Object());
        // The panels are children of the fader, whereas the tabs and their marks belong to the
        // centre, so a fade of the panels does not take the tabs with it.
        SceneObject& panel = Kit::Group(fader, names[i]);
        // Each panel starts hidden, and nothing here shows the first one; that is left to whatever
        // activates a panel later.
        panel.SetActive(false);
        panels.Panels.emplace_back(&panel);
        made.push_back(&panel);
    }
    // Relies on the object name given to the first tab in the loop, so the two formats have to
    // stay the same.
    view.FirstControlFocus = centre.FindChild(fmt::format("tab_{}", names[0]));
    return made;
}

void AddSettings(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewSettings>(menus, "Settings");
    Kit::Header(view, "settings_title");
    // System, Pairing, Controls, Sound and About: each card as tall as its rows.
    constexpr float InfoHeight = 360;
    // In the order of the panel names and of the actions passed below; a new tab needs an entry in
    // all three.
    constexpr float heights[] = {RowsHeight(4), RowsHeight(2), RowsHeight(2), RowsHeight(4), InfoHeight};
    const auto panels = Tabbed(view, view.Panels, MenuViewSettings::PanelNames, "settings_tab_",
                               {Calls(view, &MenuViewSettings::System), Calls(view, &MenuViewSettings::Profile),
                                Calls(view, &MenuViewSettings::Controls), Calls(view, &MenuViewSettings::Audio),
                                Calls(view, &MenuViewSettings::Info)},
                               heights);
    const auto slider = [&](SceneObject& panel, int row, std::string_view key, std::string_view note,
                            Handle<Slider>& field, const Kit::Action& changed, int steps = 0) {
        // The action is captured by value. A reference would outlive the temporaries that most
        // calls pass in, and the slider calls it long after this function has returned.
        Slider& made = Kit::SliderBar(panel, key, RowAt(panel, row, key, note), 300, [changed](float) { changed(); });
        made.Steps = steps;
        field = &made;
        return &made;
    };
    const auto onOff = [&](SceneObject& panel, int row, std::string_view key, Handle<Slider>& field) {
        // The view is captured by reference, so it has to live as long as the switch. The offset
        // moves the switch from x = 170 to x = 52, towards the left of the control column.
        field = &Kit::SwitchSlider(panel, key, RowAt(panel, row, key) + Vec2(-118, 0),
                                   [&view](float) { view.SaveAudioSettings(); });
    };
    const Kit::Action save = Calls(view, &MenuViewSettings::SaveAudioSettings);

    SceneObject& system = *panels[0];
    view.Quality = &Kit::Group(system, "Quality");
    slider(*view.Quality, 0, "settings_detail", "settings_detail_note", view.SldQuality,
           Calls(view, &MenuViewSettings::QualityChanged), 3);
    // Row 1 is used only for its position, with an empty caption: the name of the chosen quality
    // starts at x = 20, under the slider of row 0.
    view.LblQuality = &Kit::Line(*view.Quality, "", RowAt(*view.Quality, 1, "") + Vec2(-150, 0), 300, Pivots::Left);
    view.LblQuality->Tint = Amber;
    // Placed in the panel itself and not in the Quality group, so that hiding the group would
    // leave it in place. Row 3 is the last of the four that the card's height allows for.
    slider(system, 3, "settings_reset", "settings_reset_note", view.SldReset, Calls(view, &MenuViewSettings::Reset));

    SceneObject& profile = *panels[1];
    slider(profile, 0, "settings_host", "settings_host_note", view.SldServer, Calls(view, &MenuViewSettings::Server));
    slider(profile, 1, "settings_controller", "settings_controller_note", view.SldRemote,
           Calls(view, &MenuViewSettings::Remote));

    SceneObject& controls = *panels[2];
    slider(controls, 0, "settings_sensitivity", "settings_sensitivity_note", view.SldSensitivity, save);
    Kit::Secondary(controls, "settings_keys", RowAt(controls, 1, "settings_keys_caption"), 300,
                   Calls(view, &MenuViewSettings::Keys), "keyboard");

    SceneObject& audio = *panels[3];
    onOff(audio, 0, "settings_sound", view.SldMaster);
    onOff(audio, 1, "settings_music", view.SldMusic);
    slider(audio, 2, "settings_music_volume", "", view.SldMusicVolume, save);
    onOff(audio, 3, "settings_radio", view.SldRadio);

    SceneObject& info = *panels[4];
    const float width = PanelSize.x - 2 * Padding, top = PanelSize.y / 2 - Padding;
    view.Title = &Kit::Heading(info, "", {-width / 2, top - 18}, width, Pivots::Left);
    // top + Padding is the card's upper edge at 215, so subtracting InfoHeight gives its lower
    // edge at -145. The buttons stand one Padding above that.
    const float half = (width - Gap) / 2, buttonY = top + Padding - InfoHeight + Padding + ControlHeight / 2;
    // The text shrinks, if it must, to end above the build's line.
    const float textTop = top - 52, textBottom = buttonY + ControlHeight / 2 + Gap + 24;
    view.InfoText = &Kit::Paragraph(info, "settings_info_text", {-width / 2, textTop}, {width, textTop - textBottom});
    // The same height as the paragraph's box, kept in the view for fitting the text. It comes to
    // 284 - 2 * Padding - ControlHeight - Gap.
    view.InfoTextHeight = textTop - textBottom;
    view.BtnPrivacy = &Kit::Secondary(info, "settings_privacy", {-(half + Gap) / 2, buttonY}, half,
                                      Calls(view, &MenuViewSettings::Privacy), "info")
                           .Object();
    view.BtnRate = &Kit::Secondary(info, "settings_rate", {(half + Gap) / 2, buttonY}, half,
                                   Calls(view, &MenuViewSettings::Rate), "star")
                        .Object();
    view.Foot = &Kit::Group(info, "Foot", {});
    // The distance from the bottom of the build's line to the bottom of the buttons. Lowering the
    // Foot group by this much puts the line where the buttons stand.
    view.FootDrop = ControlHeight + Gap;
    Label& build =
        Kit::Caption(*view.Foot, "", {width / 2, buttonY + ControlHeight / 2 + Gap}, width, Pivots::BottomRight);
    build.Tint = Muted;
    build.Uppercase = false; // a code, as it is written
    build.Object().Add<DynamicBuildCodeLabel>();

    auto& reset = Kit::View<MenuViewReset>(menus, "Reset");
    Question(reset, "reset_title", "reset_text",
             {{"reset_keep", "back", Calls(reset, &MenuViewReset::Back)},
              {"reset_confirm", "restart", Calls(reset, &MenuViewReset::Reset)}},
             Kit::Tone::Secondary);
    // The button is found by the key it was given in the list above, so a renamed key must be
    // changed in both places. Inactive objects are included because the view need not be showing
    // while it is being built. The result is used unchecked.
    reset.Main->FindDescendant("reset_confirm", Search::IncludeInactive)->Get<Button>()->Looks.front().Tints = {
        Red * 0.8f, Red * 0.95f, Red * 0.62f, Steel.WithAlpha(0.45f)};
}

void AddKeys(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewKeys>(menus, "Keys");
    Kit::Header(view, "keys_title");
    constexpr Vec2 Size{860, 560};
    SceneObject& card = Kit::Card(Kit::Edge(*view.Main, Pivots::Center, {0, -30}), {}, Size);
    // Two columns with a Padding at either side and one between them: the left column ends at x =
    // -Padding / 2 and the right one starts at Padding / 2.
    const float columnWidth = (Size.x - 3 * Padding) / 2, top = Size.y / 2 - Padding;
    const float left = -Size.x / 2 + Padding, right = Padding / 2;
    Kit::Caption(card, "keys_yours", {left, top - 10}, columnWidth, Pivots::Left);
    Kit::Caption(card, "keys_fixed", {right, top - 10}, columnWidth, Pivots::Left);

    constexpr float Pitch = 50;
    // Each row refers to the binding itself, and the button takes its setting from there, so the
    // caption and the setting are paired only by this table.
    const std::pair<std::string_view, const InputKeys::Binding*> mine[] = {
        {"keys_throttle_up", &InputKeys::KeyThrottleUp},
        {"keys_throttle_down", &InputKeys::KeyThrottleDown},
        {"keys_flaps_up", &InputKeys::KeyFlapsUp},
        {"keys_flaps_down", &InputKeys::KeyFlapsDown},
        {"keys_gear", &InputKeys::KeyGear},
        {"keys_brake", &InputKeys::KeyBrake},
        {"keys_radar", &InputKeys::KeyRadar},
        {"keys_wings", &InputKeys::KeyWings},
        {"keys_vertical", &InputKeys::KeyVertical}};
    for (int row = 0; const auto& [key, binding] : mine) {
        const float y = top - 50 - Pitch * float(row++);
        Kit::Line(card, key, {left, y}, columnWidth - 150, Pivots::Left).FontSize = 20;
        // The button is 130 wide and centred 65 before the column's right edge, so it ends on that
        // edge. The caption's width of columnWidth - 150 leaves 20 units between them.
        Button& button = Kit::Plate(card, key, {left + columnWidth - 65, y}, {130, 40}, {});
        button.Object().Name = fmt::format("{}_button", key);
        Label& shown = Kit::Readout(button.Object(), "", {}, 19);
        auto& text = button.Object().Add<InputKeyText>();
        text.KeyPrefCode = binding->Setting;
        text.LblKey = &shown;
        button.Clicked.Subscribe(text, [&text] { text.changeClick(); });
        // Only the first row passes this test, so the focus starts on the topmost key.
        if (!view.FirstControlFocus) view.FirstControlFocus = &button.Object();
    }

    // In the order of the words beside them: the pitch keys as a stick, pulled back for the nose up.
    const std::pair<std::string_view, std::string_view> fixed[] = {
        {"keys_pitch", "↓ ↑"},    {"keys_roll", "← →"}, {"keys_rudder", "A  D"}, {"keys_view", "Tab"},
        {"keys_pause", "Return"}, {"keys_menu", "Esc"}, {"keys_time", "T"}};
    // These names are fixed text and do not come from InputKeys, so they have to be kept in step
    // by hand. The rows use the same start and pitch as the left column, which keeps the two
    // level.
    for (int row = 0; const auto& [key, names] : fixed) {
        const float y = top - 50 - Pitch * float(row++);
        Kit::Line(card, key, {right, y}, columnWidth - 150, Pivots::Left).FontSize = 20;
        Label& shown = Kit::Readout(card, names, {right + columnWidth - 65, y}, 19);
        shown.Object().Name = fmt::format("{}_keys", key);
        shown.Tint = Muted;
    }
}

void AddProfile(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewProfile>(menus, "Profile");
    Kit::Header(view, "profile_title");
    // The records and the medals end under their lowest lines, where the services' buttons would stand.
    constexpr float RecordsHeight = 2 * Padding + 32 + 160, MedalsHeight = 2 * Padding + 290;
    // The records end 192 below the top padding, as 32 + 160 gives, and the medals 290 below it:
    // the second row's captions are centred at 70 + 150 + 58 = 278, with 12 more for their lower
    // half.
    constexpr float heights[] = {PanelSize.y, RecordsHeight, MedalsHeight};
    const auto panels =
        Tabbed(view, view.Panels, MenuViewProfile::PanelNames, "profile_tab_",
               {Calls(view, &MenuViewProfile::PanelProfile), Calls(view, &MenuViewProfile::PanelLeaderboards),
                Calls(view, &MenuViewProfile::PanelAchievements)},
               heights);
    const float width = PanelSize.x - 2 * Padding, left = -width / 2, top = PanelSize.y / 2 - Padding;

    SceneObject& profile = *panels[0];
    Kit::Caption(profile, "profile_name", {left, top - 10}, 300, Pivots::Left);
    view.InpPilot = &Kit::Field(profile, "pilot_name", {left + 170, top - 52}, 340);
    Kit::Caption(profile, "profile_landings", {left, top - 104}, 300, Pivots::Left);
    // One paragraph holds all the captions and LabelResult all the values. Line n of one stands
    // beside line n of the other only while both have the same top, font size and line height, and
    // while no caption wraps.
    Label& captions = Kit::Paragraph(profile, "profile_statistics", {left, top - 126}, {width - 200, 240});
    captions.FontSize = 19;
    captions.LineHeight = 1.3f;
    // -left is the right edge of the content, and the top right pivot makes the values end there.
    // The captions stop 200 before it and the values take 180, which leaves 20 between.
    view.LabelResult = &Kit::Paragraph(profile, "", {-left, top - 126}, {180, 240}, Pivots::TopRight);
    view.LabelResult->FontSize = 19;
    view.LabelResult->LineHeight = 1.3f;
    view.LabelResult->Face = Typeface::Mono;

    SceneObject& boards = *panels[1];
    // Wide enough that the first column's records do not run into the second's names.
    constexpr float Gutter = 5 * Gap;
    const float column = (width - Gutter) / 2;
    for (int part = 0; part < 2; ++part) {
        // The second column starts one column and one Gutter after the first and so ends at the
        // right padding. In each, the last 120 units belong to the records and the rest to the
        // names.
        const float x = left + part * (column + Gutter);
        Kit::Caption(boards, part == 0 ? "profile_islands" : "profile_canyon", {x, top - 10}, column, Pivots::Left);
        Label& names = Kit::Paragraph(boards, "", {x, top - 32}, {column - 120, 160});
        Label& records = Kit::Paragraph(boards, "", {x + column, top - 32}, {120, 160}, Pivots::TopRight);
        // Both labels need the same size and line height, or the records would drift away from
        // their names further down.
        for (Label* label : {&names, &records}) {
            label->FontSize = 19;
            label->LineHeight = 1.3f;
        }
        records.Face = Typeface::Mono;
        (part == 0 ? view.Label1 : view.Label2) = &names;
        (part == 0 ? view.Label1b : view.Label2b) = &records;
    }
    // Placed against the bottom of a full PanelSize at -215, whereas the shortened card already
    // ends at 23 - 2 * Padding. Showing the button inside the card therefore takes the full
    // height.
    view.BtnLeaderboards =
        &Kit::Secondary(boards, "profile_leaderboards", {0, -PanelSize.y / 2 + Padding + ControlHeight / 2}, width,
                        Calls(view, &MenuViewProfile::Leaderboards), "trophy")
             .Object();

    SceneObject& medals = *panels[2];
    const float pitch = width / 4;
    for (int i = 0; i < 8; ++i) {
        // Fills two rows of four from the left. For i = 5 this gives column 1 and row 1, so the
        // medal stands at left + 1.5 * pitch and top - 220.
        const int column = i % 4, row = i / 4;
        const Vec2 at{left + pitch * (float(column) + 0.5f), top - 70 - 150 * float(row)};
        Sprite& medal = Kit::Icon(medals, "medal", at, 64, i < 4 ? Silver : Gold);
        // The position in the list matches the caption's number less one: entry 0 is
        // "profile_medal1". Reordering one without the other would light the wrong medal.
        view.Medals.emplace_back(&medal);
        Label& name = Kit::Caption(medals, fmt::format("profile_medal{}", i + 1), at - Vec2(0, 58), pitch - Gap);
        name.Uppercase = false;
    }
    view.BtnAchievements =
        &Kit::Secondary(medals, "profile_achievements", {0, -PanelSize.y / 2 + Padding + ControlHeight / 2}, width,
                        Calls(view, &MenuViewProfile::Achievements), "medal")
             .Object();
}

void AddMeteo(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewMeteo>(menus, "Meteo");
    Kit::Header(view, "meteo_title");
    // As high as its five rows, with its top where the other screens' cards have theirs.
    constexpr float Height = RowsHeight(5), Lift = (PanelSize.y - Height) / 2;
    // Five rows give a height of 320 + 2 * Padding and so a Lift of 55 - Padding. Raised by that
    // much, the card has its top at 215, as in the tabbed screens.
    SceneObject& frame = Kit::Card(Kit::Edge(*view.Main, Pivots::Center, {0, -30}), {0, Lift}, {PanelSize.x, Height});
    // Undoes the lift, because RowAt counts from the middle of a full PanelSize. Without this, the
    // rows would stand too high by Lift.
    SceneObject& card = Kit::Group(frame, "Rows", {0, -Lift});
    view.SldMode =
        &Kit::SwitchSlider(card, "meteo_mode", RowAt(card, 0, "meteo_mode", "meteo_mode_note") + Vec2(-118, 0),
                           [&view](float) { view.Mode(); });
    view.FirstControlFocus = &view.SldMode->Object();
    // The mode switch stays outside this layer, so that dimming or blocking the details through
    // PanelOff does not take away the control that brings them back.
    SceneObject& details = Kit::Layer(card, "Details", 0);
    view.PanelOff = details.Get<Panel>();
    const auto row = [&](int index, std::string_view key, Handle<Slider>& slider, Handle<Label>& shown,
                         const Kit::Action& changed, int steps) {
        const Vec2 at = RowAt(details, index, key);
        Slider& made = Kit::SliderBar(details, key, at - Vec2(120, 0), 220, [changed](float) { changed(); });
        made.Steps = steps;
        slider = &made;
        // The value starts at x = 180, just right of the slider, and its width of 200 - Padding
        // brings it to the card's right padding.
        shown = &Kit::Line(details, "", at + Vec2(10, 0), PanelSize.x / 2 - Padding - ControlX - 10, Pivots::Left);
        shown->Tint = Amber;
    };
    // Counting starts at 1 because the mode switch holds row 0 of the same card.
    row(1, "meteo_time", view.SldTime, view.LblMeteoTime, Calls(view, &MenuViewMeteo::MeteoTime), 25);
    row(2, "meteo_clouds", view.SldClouds, view.LblMeteoClouds, Calls(view, &MenuViewMeteo::MeteoClouds), 5);
    row(3, "meteo_type", view.SldType, view.LblMeteoType, Calls(view, &MenuViewMeteo::MeteoType), 5);
    row(4, "meteo_wind_strength", view.SldWind, view.LblMeteoWind, Calls(view, &MenuViewMeteo::MeteoWind), 31);
}

/// While the hangar view is open, the chosen aircraft stands in the hall and the camera presents it there; on
/// leaving, both go back to the deck.
class HangarStage : public MenuStage {
public:
    // Set by AddHangar after the component has been added. OnEnable passes it on to the
    // presentation, so it must be filled before the view is opened.
    Handle<Sprite> Fader;

    void OnEnable() override {
        presentation = Scene::FindOfType<AircraftPresentation>();
        rotate = Scene::FindOfType<RotateHangar>();
        stand = Scene::FindOfType<AircraftHome>();
        // Borrow stands last so that it is called only when all the objects have been found. If
        // any check fails, `staged` stays false and OnDisable has nothing to undo.
        if (!presentation || !rotate || !stand || !presentation->targetCamera || !Borrow()) return;
        // Saved before the move, since this is the only record of where the aircraft has to
        // return.
        deck = stand->Object().Position();
        stand->Object().SetPosition(MenuParts::HangarSpot + AxisY * MenuParts::TurntableTop);
        presentation->fader = Fader;
        presentation->SetEnabled(true);
        rotate->Reset();
        rotate->SetEnabled(true);
        staged = true;
    }
    void OnDisable() override {
        if (!staged) return;
        // Cleared first, so that a second call without a new OnEnable does nothing. The handles
        // are tested again below because their objects may have gone while the view was open, for
        // instance when the scene is torn down.
        staged = false;
        if (presentation) {
            // A shot's fade may be under way when the view closes; this keeps it from leaving the
            // screen dark.
            presentation->setFaderAlpha(0);
            presentation->SetEnabled(false);
        }
        if (rotate) rotate->SetEnabled(false);
        if (stand) stand->Object().SetPosition(deck);
        GiveBack();
    }

private:
    Handle<AircraftPresentation> presentation;
    Handle<RotateHangar> rotate;
    Handle<AircraftHome> stand;
    Vec3 deck;
    bool staged = false;
};

void AddHangar(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewHangar>(menus, "Hangar");
    auto& stage = view.Object().Add<HangarStage>();
    // Under the controls, so that the fades of the shots leave them in view.
    SceneObject& fader = Kit::Group(*view.Main, "Fader");
    fader.Add<Anchor>(Pivots::Center).Stretch = Vec2(1);
    // Starts fully transparent and covers the whole canvas; the stretching anchor makes it follow
    // the canvas in both directions.
    stage.Fader = &fader.Add<Sprite>("", Canvas::Size(), Color(0, 0, 0, 0));
    Kit::Header(view, "hangar_title");
    constexpr float Width = 600;
    Sheet sheet(*view.Main, Pivots::Bottom, Width);
    // The sheet's rows are requested without an index, so their order on screen follows the order
    // of these calls.
    view.LblAircraftTitle = &Kit::Heading(sheet.Content(), "", sheet.Row(36), Width);
    sheet.AddCaption("hangar_fuel_caption");
    view.SldFuel = &Kit::SliderBar(sheet.Content(), "hangar_fuel_slider", sheet.Row(40), Width,
                                   [&view](float) { view.FuelChanged(); });
    view.LblFuel = &Kit::Line(sheet.Content(), "", sheet.Row(24, Gap), Width);
    sheet.AddRule();
    sheet.AddButtons({{"hangar_cancel", "back", Calls(view, &MenuViewHangar::Back)},
                      {"hangar_inspect", "info", [] { MenuMaster::instance->LoadView("Aircraft"); }},
                      {"hangar_confirm", "check", Calls(view, &MenuViewHangar::Confirm)}});
    view.FirstControlFocus = &view.SldFuel->Object();
}

void AddMoreGames(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewMoregames>(menus, "Moregames");
    Kit::Header(view, "more_title");
    constexpr Vec2 Size{720, 560};
    SceneObject& card = Kit::Card(Kit::Edge(*view.Main, Pivots::Center, {0, -30}), {}, Size);
    ScrollView& scroller = Kit::Scroller(card, {}, Size - Vec2(2 * Padding));
    view.ScrollView = &scroller;
    // A single column with a pitch of 104. BuildMoreItem makes its rows 96 high, which leaves 8
    // units between them; change the two together.
    view.grid = &Kit::Group(*scroller.Content, "Grid").Add<Grid>(Vec2(0, 104), 1, Pivots::Top).Object();
    view.grid->SetLocalPosition({0, -Gap, 0});
    Label& note = Kit::Caption(*view.Main, "more_note", {}, 600);
    // The note belongs to Main and not to the card, so the card's own offset of -30 is added here:
    // the card ends at y = -310 and the note is 22 lower, at -332.
    note.Object().SetLocalPosition({0, -Size.y / 2 - 30 - 22, 0});
    view.BuiltInNote = &note.Object();
}

} // namespace

void BuildMoreItem(SceneObject& root) {
    // The 720 is the width of the card in AddMoreGames. Less its paddings and 16 units more, it
    // keeps the row narrower than the scroller's view.
    constexpr Vec2 Size{720 - 2 * Padding - 16, 96};
    auto& box = root.Add<MoreBox>();
    Button& button = Kit::Plate(root, "Item", {}, Size, Calls(box, &MoreBox::ItemClick), Kit::Tone::Quiet);
    box.IconSprite = &Kit::Icon(button.Object(), "apps", {-Size.x / 2 + 48, 0}, 48, Amber);
    // Stands on the same spot as the icon, so only one of the two should be showing at a time. At
    // 64 wide it ends 80 from the row's left edge, 16 before the text.
    box.TexIcon = &Kit::Group(button.Object(), "Picture", {-Size.x / 2 + 48, 0}).Add<Picture>();
    box.TexIcon->Size = {64, 64};
    box.LblTitle = &Kit::Line(button.Object(), "", {-Size.x / 2 + 96, 18}, Size.x - 120, Pivots::Left);
    box.LblTitle->Face = Typeface::Bold;
    // The box reaches from y = 4 down to -40, inside the row's lower edge at -48.
    box.LblDescription =
        &Kit::Paragraph(button.Object(), "", {-Size.x / 2 + 96, 4}, {Size.x - 120, 44}, Pivots::TopLeft);
    box.LblDescription->FontSize = SmallSize;
    box.LblDescription->Tint = Muted;
}

void AddSettingViews(MenuMaster& menus) {
    // No builder uses what another has made, so these calls do not depend on each other's results.
    AddSettings(menus);
    AddKeys(menus);
    AddProfile(menus);
    AddMeteo(menus);
    AddHangar(menus);
    AddMoreGames(menus);
}

} // namespace MenuParts

} // namespace torvane
