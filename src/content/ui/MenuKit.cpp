/*
 * Builds the larger pieces of a menu scene, and the template of its music, as trees of scene
 * objects. The bigger builders follow one path: they add a behaviour to a group or layer, build
 * labels, icons and buttons under it, store these in the behaviour's handles and return the
 * behaviour for the scene to use. Clicks come back through `Calls`, which holds a handle, so a
 * button whose target is gone does nothing. Pieces built with `Layer` are stacked by the numbers
 * in `Depths`.
 */
#include "content/ui/MenuKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Tween.h"
#include "menus/framework/MenuCrossFade.h"
#include "menus/framework/MenuMusic.h"
#include "menus/widgets/ActivityIndicator.h"
#include "menus/widgets/ChallengerResultManager.h"
#include "menus/widgets/ConsoleLog.h"
#include "menus/widgets/MenuInfoBox.h"
#include "menus/widgets/MenuWeatherManager.h"
#include "menus/widgets/ScreenBlurBase.h"
#include "menus/widgets/UIBlur.h"
#include "menus/widgets/UILabelWriter.h"
#include "menus/widgets/UIPopup.h"

namespace torvane {

void RegisterMenuMusic() {
    Scene::RegisterTemplate("Menu/MenuMusic", [](SceneObject& object) {
        // The body runs when the object is created, so the clips are loaded then and not at
        // registration. The source ignores the pause, so the music goes on while the game stands
        // still.
        object.Add<AudioSource>().IgnoresPause = true;
        auto& music = object.Add<MenuMusic>();
        for (const std::string piece : {"Opening", "Menu", "Briefing", "GameOver"})
            music.AudioClips.push_back(AudioClip::Load("Audio/Music/" + piece));
    });
}

namespace Kit {

using namespace Theme;

SceneObject& Layer(SceneObject& parent, std::string_view name, int depth) {
    SceneObject& layer = Group(parent, name);
    layer.Add<Panel>().Depth = depth;
    return layer;
}

void AddCurtain(ViewSwitcher& switcher) {
    SceneObject& curtain = Layer(switcher.Object(), "CrossFade", Depths::Curtain);
    curtain.SetActive(false);
    // The veil's touch area is switched off, so that the curtain does not take the touches meant
    // for what lies under it.
    Veil(curtain, 1).Object().Get<TouchArea>()->SetEnabled(false);
    switcher.CrossFade = &curtain.Add<MenuCrossFade>();
    switcher.CrossFade->Target = &switcher.Object();
}

SceneObject& ViewObject(ViewSwitcher& switcher, std::string_view name) {
    SceneObject& object = Layer(switcher.Object(), name, Depths::Views);
    // Switched off before `View` adds the view's behaviour. `View` then looks the content up by
    // the name "Main", so the name must stay the same in both places.
    object.SetActive(false);
    Layer(object, "Main", 0);
    return object;
}

Label& Header(MenuView& view, std::string_view titleKey) {
    // The button's centre lies 32 + 28 = 60 units in from both edges, which leaves the margin free
    // around a control 56 units high. The title starts 28 + 24 = 52 units to the right of that
    // centre.
    SceneObject& corner = Edge(*view.Main, Pivots::TopLeft, Vec2(1, -1) * (Margin + ControlHeight / 2));
    IconButton(corner, "back", {}, Calls(view, &MenuView::Back));
    Label& title = Title(corner, titleKey, {ControlHeight / 2 + Padding, 0}, 560, Pivots::Left);
    title.Shadow = Night.WithAlpha(0.35f);
    return title;
}

UILabelWriter& Writer(Label& label) {
    return label.Object().Add<UILabelWriter>();
}

UIPopup& Popup(SceneObject& canvas) {
    constexpr float buttonsY = -98, buttonWidth = 248;
    SceneObject& object = Layer(canvas, "Popup", Depths::Popup);
    object.SetActive(false);
    object.Add<FocusTrap>();
    auto& popup = object.Add<UIPopup>();
    // Both layouts of the buttons share these two actions, so a confirmation takes the same path
    // whichever layout is shown.
    const Action confirm = Calls(popup, &UIPopup::OnConfirmButtonPressed);
    const Action cancel = Calls(popup, &UIPopup::OnCancelButtonPressed);

    SceneObject& blur = Edge(object, Pivots::Center);
    blur.Get<Anchor>()->Stretch = Vec2(1);
    blur.Add<Picture>();
    popup.m_bgBlur = &blur.Add<UIBlur>();
    popup.m_bgForSlowDevices = &Veil(object).Object();
    // A button over the whole screen behind the card: a click beside the card counts as a cancel,
    // also when only the one button is shown. It takes no focus, so keys and pads reach the card's
    // own buttons only.
    auto& background = Veil(object, 0).Object().Add<Button>();
    background.Focusable = false;
    background.Clicked.Subscribe(popup, cancel);

    SceneObject& card = Card(object, {}, {560, 300});
    card.Add<Panel>();
    // Both tweens last 0.2 seconds, so the card has its full size and its full opacity at the same
    // moment.
    popup.m_popupScaleTweener = &Tween::Scale(card, 0, 1, 0.2f);
    popup.m_popupAlphaTweener = &Tween::Alpha(card, 0, 1, 0.2f);
    popup.m_titleLabel = &Heading(card, "", {0, 104}, 512);
    popup.m_messageLabel = &Paragraph(card, "", {0, 12}, {512, 124}, Pivots::Center);

    // The card reaches down to -150, so a button 56 units high centred at -98 ends at -126 and
    // leaves the padding of 24 under it. Two buttons take 2 * 248 + 16 = 512 units, the card's 560
    // less the padding on both sides.
    popup.m_1ButtonConfig = &Group(card, "OneButton", {0, buttonsY});
    popup.m_confirmLabel1 = &LabelOf(Primary(*popup.m_1ButtonConfig, "", {}, buttonWidth, confirm));
    popup.m_2ButtonsConfig = &Row(card, {0, buttonsY}, buttonWidth + 2 * Gap);
    popup.m_cancelLabel2 = &LabelOf(Secondary(*popup.m_2ButtonsConfig, "", {}, buttonWidth, cancel));
    popup.m_confirmLabel2 = &LabelOf(Primary(*popup.m_2ButtonsConfig, "", {}, buttonWidth, confirm));
    return popup;
}

ActivityIndicator& Spinner(SceneObject& canvas) {
    auto& indicator = Group(canvas, "ActivityIndicator").Add<ActivityIndicator>();
    // The behaviour sits on the group above its panel, so switching the panel off leaves the
    // behaviour itself active.
    indicator.m_panel = &Layer(indicator.Object(), "Panel", Depths::Spinner);
    indicator.m_background = &Veil(*indicator.m_panel).Object();
    indicator.m_loading = &Icon(Edge(*indicator.m_panel, Pivots::Bottom, {0, 160}), "spinner", {}, 44, Amber).Object();
    return indicator;
}

MenuInfoBox& InfoBar(SceneObject& canvas) {
    // The bar rises from below the screen's edge: by 75 units its message strip shows, by all 200 the detail under it.
    constexpr float strip = -MenuInfoBox::MessageShown;
    constexpr Vec2 Size{720, -MenuInfoBox::Hidden - strip};
    constexpr float lineY = Size.y - strip / 2, detailHeight = Size.y - strip;
    SceneObject& bar = Group(Layer(Edge(canvas, Pivots::Bottom), "InfoBar", Depths::InfoBar), "Bar");
    auto& box = bar.Add<MenuInfoBox>();
    Card(bar, {0, Size.y / 2}, Size);
    // The text starts at -336 and is 720 - 72 - 56 = 592 units wide, so it ends at 256. The info
    // button begins at 280, one padding further on.
    box.message = &Line(bar, "", {-Size.x / 2 + Padding, lineY}, Size.x - 3 * Padding - ControlHeight, Pivots::Left);
    box.detailMessage = &Paragraph(bar, "", {-Size.x / 2 + Padding, detailHeight - Gap},
                                   {Size.x - 2 * Padding, detailHeight - 2 * Gap});
    box.DetailButton = &IconButton(bar, "info", {Size.x / 2 - Padding - ControlHeight / 2, lineY},
                                   Calls(box, &MenuInfoBox::DetailButtonClicked))
                            .Object();
    return box;
}

ScreenBlurInGame& BlurredStill(SceneObject& parent) {
    SceneObject& object = Edge(parent, Pivots::Center);
    object.Name = "BlurredStill";
    // Stretched fully along both axes, the centre anchor fills its parent, like the blur behind
    // the popup.
    object.Get<Anchor>()->Stretch = Vec2(1);
    object.Add<Picture>().Cover = true;
    return object.Add<ScreenBlurInGame>();
}

ConsoleLog& Console(SceneObject& canvas) {
    // One step above the spinner, which is the highest of the named depths, so the log stays
    // readable over everything else.
    SceneObject& layer = Layer(Edge(canvas, Pivots::TopLeft, {Margin, -Margin}), "ConsoleLog", Depths::Spinner + 1);
    auto& lines = layer.Add<Label>("", SmallSize);
    lines.Pivot = Pivots::TopLeft;
    lines.Face = Typeface::Mono;
    lines.Tint = Color{}.WithAlpha(0.75f);
    auto& console = layer.Add<ConsoleLog>();
    layer.SetActive(false);
    return console;
}

MenuWeatherManager& WeatherBadge(SceneObject& parent, Vec2 at) {
    SceneObject& badge = Group(parent, "Weather", at);
    auto& manager = badge.Add<MenuWeatherManager>();
    // Builds an icon and a text from `left` onwards and hands both to the manager. The first
    // half's text runs from -168 to 36 and the second half begins at 40, so a longer text needs a
    // wider half.
    const auto addHalf = [&](float left, float width, Handle<Sprite>& icon, Handle<UILabelWriter>& writer) {
        SceneObject& group = Group(badge, "Group");
        icon = &Icon(group, "day", {left + 20, 0}, 40, Amber);
        Label& label = Paragraph(group, "", {left + 52, 0}, {width - 56, 56}, Pivots::Left);
        label.FontSize = 19;
        writer = &Writer(label);
    };
    addHalf(-220, 260, manager.weaterSetGroup, manager.weathersetLabel);
    addHalf(40, 180, manager.windGroup, manager.windLabel);
    return manager;
}

ChallengerResultManager& ResultBox(SceneObject& parent, Vec2 at) {
    SceneObject& box = Group(parent, "Results", at);
    auto& results = box.Add<ChallengerResultManager>();
    results.successCheckColor = Green;
    // `Line` alone would name the kit's function, which hides the palette's colour of the same
    // name here.
    results.failCheckColor = Theme::Line;

    // The pivot decides which way the width extends from `place`: the last score fills -220 to -20
    // and the record 20 to 220.
    const auto addFigure = [&](Vec2 place, float fontSize, float width, Vec2 pivot) {
        Label& label = Readout(box, "", place, fontSize, pivot);
        label.Size.x = width;
        return &Writer(label);
    };
    // The columns stand 148 units apart and a threshold is 136 wide, which leaves 12 units between
    // neighbours.
    const auto addMedal = [&](float x, Color metal, Handle<UILabelWriter>& threshold, Handle<Widget>& check) {
        Icon(box, "medal", {x - 14, 62}, 40, metal);
        check = &Icon(box, "check", {x + 22, 58}, 24);
        threshold = addFigure({x, 24}, SmallSize, 136, Pivots::Center);
    };
    addMedal(-148, Bronze, results.bronzeLabel, results.BronzeCheck);
    addMedal(0, Silver, results.silverLabel, results.silverCheck);
    addMedal(148, Gold, results.goldLabel, results.goldCheck);

    Rule(box, {0, 4}, 440);
    Caption(box, "results_last", {-220, -14}, 200, Pivots::Left);
    results.currentRecordLabel = addFigure({-220, -40}, BodySize, 200, Pivots::Left);
    results.lastRecordLabel = addFigure({220, -40}, BodySize, 200, Pivots::Right);
    // A child of the record's label, so it moves with it. At -40 + 26 = -14 it stands level with
    // the caption of the last score.
    Caption(results.lastRecordLabel->Object(), "results_record", {0, 26}, 200, Pivots::Right);
    Label& message = Line(box, "", {0, -72}, 440);
    message.Tint = Amber;
    results.message = &Writer(message);
    return results;
}

} // namespace Kit

} // namespace torvane
