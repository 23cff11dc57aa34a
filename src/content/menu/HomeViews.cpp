/*
 * Builds the home view and the views for the tutorial offer, the exit question and the loading
 * screen, and registers them with the menu master. AddHomeViews drives it: it creates each view,
 * then helpers lay controls on the view's Main object and bind clicks to the view's own methods.
 * The home view also receives pointers to its first focused control and to its text writers,
 * through which its texts are filled later. Question is the shared builder for both question
 * views, and BuildBanner fills the template that AddBanner places by name.
 */
#include "content/flight/Sheet.h"
#include "content/menu/MenuParts.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/scene/Layers.h"
#include "menus/home/MenuCameraFraming.h"
#include "menus/home/MenuViewHome.h"
#include "menus/selection/SelectionViews.h"
#include "menus/start/InAppBrowser.h"
#include "menus/start/RemoteIntroAds.h"
#include "menus/widgets/UILabelWriter.h"

namespace torvane {

namespace MenuParts {

namespace {

using namespace Theme;
using Choice = Sheet::Choice;

// In canvas units. At 16:9, 1365 wide, the two columns leave 665 less two margins between them for
// the aircraft.
constexpr float HubWidth = 340, SummaryWidth = 360;

/// The column of the hub's buttons, under the game's name, at the left.
void AddHub(MenuViewHome& home) {
    SceneObject& corner = Kit::Edge(*home.Main, Pivots::TopLeft, {Margin, -Margin});
    Kit::Icon(corner, "emblem", {28, -28}, 56, Amber);
    // The emblem spans 0 to 56, so the name starts 16 units after it and gets the remaining 268
    // units of the hub's width.
    Label& name = Kit::Title(corner, "", {72, -28}, HubWidth - 72, Pivots::Left);
    name.Text = "TORVANE";
    name.Tracking = 0.25f;
    name.Shadow = Night.WithAlpha(0.45f);

    Sheet hub(*home.Main, Pivots::Left, HubWidth);
    auto& anchor = *hub.Object().Get<Anchor>();
    // Lowers the vertically centred column by 30 units to clear the name above; Apply comes after
    // the change so that the placement uses the new offset.
    anchor.Offset.y -= 30;
    anchor.Apply();
    home.FirstControlFocus =
        &hub.AddMainButton({"home_missions", "play", Calls(home, &MenuViewHome::Missions)}).Object();
    const Choice choices[] = {
        {"home_scenarios", "map", Calls(home, &MenuViewHome::Scenarios)},
        {"home_aircrafts", "plane", Calls(home, &MenuViewHome::Aircrafts)},
        {"home_hangar", "fuel_drop", Calls(home, &MenuViewHome::Aircraft)},
        {"home_meteo", "day", Calls(home, &MenuViewHome::Meteo)},
        {"home_competition", "trophy", Calls(home, &MenuViewHome::Competition)},
    };
    for (const Choice& choice : choices)
        Kit::Secondary(hub.Content(), choice.Key, hub.Row(ControlHeight, Gap), HubWidth, choice.Action, choice.Icon);
    // Every entry at a glance, in two halves of one row.
    const Vec2 glance = hub.Row(ControlHeight, Gap);
    // Two halves and one Gap add up to HubWidth, so this row lines up with the full-width buttons
    // above it.
    const float half = (HubWidth - Gap) / 2;
    // These two open other views directly instead of through a method of home; the instance is
    // looked up at the click, not while the menu is being built.
    const Choice halves[] = {{"home_career", "", [] { MenuMaster::instance->LoadView("Career"); }},
                             {"home_contests", "", [] { MenuMaster::instance->LoadView("Competitions"); }}};
    // `side` is -1 for the left button and 1 for the right, which puts the centres (half + Gap) /
    // 2 either way from the row's middle.
    for (int side = -1; const Choice& choice : halves) {
        Kit::Secondary(hub.Content(), choice.Key, glance + Vec2(float(side) * (half + Gap) / 2, 0), half, choice.Action,
                       choice.Icon);
        side += 2;
    }

    hub.AddRule();
    const Choice small[] = {
        {"home_settings", "settings", Calls(home, &MenuViewHome::Settings)},
        {"home_profile", "pilot", Calls(home, &MenuViewHome::Profile)},
        {"home_more", "apps", Calls(home, &MenuViewHome::More)},
        {"home_exit", "power", Calls(home, &MenuViewHome::Exit)},
    };
    const Vec2 row = hub.Row(ControlHeight, Gap);
    // Adding one Gap before dividing gives each button a share that includes its gap; the last gap
    // falls outside the column. With four buttons the centres lie at -3/8, -1/8, 1/8 and 3/8 of
    // HubWidth + Gap from the row's middle.
    const float pitch = (HubWidth + Gap) / float(std::size(small));
    for (int i = 0; const Choice& choice : small) {
        Button& button =
            Kit::IconButton(hub.Content(), choice.Icon,
                            {row.x - HubWidth / 2 + pitch * (float(i++) + 0.5f) - Gap / 2, row.y}, choice.Action);
        // An icon button is given no text key, so the key serves as the object's name.
        button.Object().Name = choice.Key;
    }
    ShrinkWhenNarrow(hub.Object());
}

/// The banner that the game's configuration may name, at the top right; hidden without one.
void AddBanner(MenuViewHome& home) {
    // Half the banner, 160 by 53, is added to the margins, so this point is the banner's centre
    // and its outer edges keep the margin.
    SceneObject& corner =
        Kit::Edge(*home.Main, Pivots::TopRight, {-Margin - BannerSize.x / 2, -Margin - BannerSize.y / 2});
    Scene::Instantiate("Menu/Banner", &corner);
}

/// What is chosen: the aircraft with its figures, the scenario and the weather.
void AddSummary(MenuViewHome& home) {
    Sheet summary(*home.Main, Pivots::BottomRight, SummaryWidth);
    summary.AddCaption("home_aircraft");
    Label& aircraft = Kit::Heading(summary.Content(), "", summary.RowStart(34, Gap), SummaryWidth, Pivots::Left);
    home.AircraftTitle = &Kit::Writer(aircraft);
    // The figures take the room that they need, up to eight lines.
    summary.BeginStretch();
    // Eight lines at 1.25 times the font size; the label's own size is set to SmallSize below to
    // match this reckoning.
    Label& details = summary.AddParagraph(8 * SmallSize * 1.25f);
    const int stretch = summary.EndStretch();
    details.FontSize = SmallSize;
    details.Tint = Muted;
    home.AircraftDescription = &Kit::Writer(details);
    home.AvailableAircraftsText =
        &Kit::Line(summary.Content(), "", summary.RowStart(20, Gap), SummaryWidth, Pivots::Left);
    home.AvailableAircraftsText->FontSize = SmallSize;
    home.AvailableAircraftsText->Tint = Muted;
    summary.AddRule();

    // Two columns with a double gap between them: the second starts at half + 2 * Gap and ends
    // exactly at SummaryWidth.
    const float half = (SummaryWidth - 2 * Gap) / 2;
    const Vec2 captions = summary.RowStart(20);
    Kit::Caption(summary.Content(), "home_scenario", captions, half, Pivots::Left);
    Kit::Caption(summary.Content(), "home_weather", captions + Vec2(half + 2 * Gap, 0), half, Pivots::Left);
    // Adding 42, half of the row's 84, moves from the row's middle to its top. The scenario
    // heading is then centred 17 lower, while the weather paragraph hangs from the top itself, so
    // both columns begin level.
    const Vec2 texts = summary.RowStart(84, Gap) + Vec2(0, 42);
    home.ScenarioText = &Kit::Writer(Kit::Heading(summary.Content(), "", texts - Vec2(0, 17), half, Pivots::Left));
    Label& weather = Kit::Paragraph(summary.Content(), "", texts + Vec2(half + 2 * Gap, 0), {half, 84});
    weather.FontSize = SmallSize + 1;
    home.MeteoText = &Kit::Writer(weather);
    summary.FollowText(stretch, details);
    ShrinkWhenNarrow(summary.Object());
}

} // namespace

void BuildBanner(SceneObject& banner) {
    banner.Name = "Banner";
    banner.Add<TouchArea>(BannerSize);
    auto& button = banner.Add<Button>();
    button.Focusable = false;
    auto& picture = banner.Add<Picture>();
    picture.Size = BannerSize;
    picture.Pivot = Pivots::Top;
    // The parent point is the banner's centre; going up by half the height, 53, and hanging the
    // picture from its top edge makes it fill the intended place.
    banner.SetLocalPosition({0, BannerSize.y / 2, 0});
    auto& ads = banner.Add<RemoteIntroAds>();
    ads.Texture = &picture;
    button.Clicked.Subscribe(ads, Calls(ads, &RemoteIntroAds::OpenUrl));
}

void Question(MenuView& view, std::string_view titleKey, std::string_view textKey, const std::vector<Choice>& answers,
              Kit::Tone firstTone) {
    constexpr float Width = 640;
    Kit::Veil(*view.Main, 0.4f);
    Sheet sheet(*view.Main, Pivots::Center, Width);
    Kit::Heading(sheet.Content(), titleKey, sheet.Row(36), Width);
    sheet.BeginStretch();
    Label& text = sheet.AddParagraph(100);
    text.SetKey(textKey);
    const int stretch = sheet.EndStretch();
    sheet.AddRule();
    // Each answer's share includes one gap, as in the hub's icon row: two answers are (640 - Gap)
    // / 2 wide each, three are (640 - 2 * Gap) / 3. Pass at least one answer, since the focus
    // comes from this list.
    const float pitch = (Width + Gap) / static_cast<float>(answers.size());
    Vec2 at = sheet.RowStart(ControlHeight) + Vec2((pitch - Gap) / 2, 0);
    for (const auto& [key, icon, action] : answers) {
        // The focus doubles as the mark of the first pass: it must still be null when the tone is
        // chosen and be set only afterwards. A view that already had a focus would keep it, and
        // all its answers would be Secondary.
        Button& button = Kit::TextButton(sheet.Content(), key, at, pitch - Gap, action,
                                         view.FirstControlFocus ? Kit::Tone::Secondary : firstTone, icon);
        if (!view.FirstControlFocus) view.FirstControlFocus = &button.Object();
        at.x += pitch;
    }
    sheet.FollowText(stretch, text);
}

void AddHomeViews(MenuMaster& menus) {
    auto& home = Kit::View<MenuViewHome>(menus, "Home");
    AddHub(home);
    AddSummary(home);
    AddBanner(home);
    // Above the summary, right of the hub and under the banner; at 16:9 too, where the aircraft is longer than the
    // room between the hub and the summary.
    auto& framing = home.Main->Add<MenuCameraFraming>();
    framing.Narrow.At = {0.3f, 0.69f};
    // 16:9 is about 1.78, below this limit, so it uses the narrow framing as well.
    framing.NarrowAspect = 2;
    // The backdrop's sun, which throws the showcased aircraft's shadow on the deck while home is shown.
    home.Main->AddChild("Sun").Add<Light>().Casters = MaskOf(Layers::Aircraft);

    auto& offer = Kit::View<MenuViewTutorialStart>(menus, "TutorialStart");
    Question(offer, "tutorial_offer_title", "tutorial_offer_text",
             {{"tutorial_offer_yes", "school", Calls(offer, &MenuViewTutorialStart::Tutorials)},
              {"tutorial_offer_later", "home", Calls(offer, &MenuViewTutorialStart::Menu)},
              {"tutorial_offer_never", "close", Calls(offer, &MenuViewTutorialStart::MenuDontShowAgain)}},
             Kit::Tone::Primary);

    auto& exit = Kit::View<MenuViewExit>(menus, "Exit");
    // Staying comes first and so takes the focus: confirming straight after the view opens runs
    // Back, not Exit. With Secondary as the first tone, neither answer stands out.
    Question(exit, "exit_title", "exit_text",
             {{"exit_stay", "back", Calls(exit, &MenuViewExit::Back)},
              {"exit_leave", "power", Calls(exit, &MenuViewExit::Exit)}},
             Kit::Tone::Secondary);

    auto& loading = Kit::View<MenuViewLoading>(menus, "Loading");
    // This view offers no controls, so no focus is set here; the spinner's animation sits on the
    // icon's own object.
    Kit::Veil(*loading.Main, 0.6f);
    Kit::Icon(*loading.Main, "spinner", {0, 40}, 56, Amber).Object().Add<LoadingAnimation>();
    Kit::Heading(*loading.Main, "loading_flight", {0, -30}, 600);
}

} // namespace MenuParts

} // namespace torvane
