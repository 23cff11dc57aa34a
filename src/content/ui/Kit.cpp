/*
 * Puts together the objects of the interface out of sprites, labels and behaviours. Most pieces
 * start from `Group`, which makes the child, and texts then go through `AddLabel` and controls
 * through `AddControl`, which gives them touch, sounds and a focus ring. A control's `Looks` pairs
 * each of its widgets with the colours for its states, mostly taken from `FinishOf` by tone, so a
 * part that is to change colour with the control must be entered there. Callbacks are optional and
 * are hooked up through `Notify`, or by hand in `Choice`.
 */
#include "content/ui/Kit.h"

#include "engine/core/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Tween.h"
#include "game/scene/Layers.h"

namespace torvane {

namespace Kit {
namespace {

using namespace Theme;

// Room between a control and its focus ring on each side, so the ring is 10 wider and 10 higher
// than the control's area.
constexpr float FocusClearance = 5;
constexpr float IconSize = 26;
constexpr Color Raised = Color::Hex(0x34527A, 0.96f), Sunk = Color::Hex(0x172A44, 0.96f);

/// The colours of a control's plate, and of what is on it.
struct Finish {
    Control::Colors Plate, Face;
};

// The first three states share the colour, and the last keeps 35% of its alpha: 1 becomes 0.35.
constexpr Control::Colors Steady(Color color) {
    return {color, color, color, color.WithAlpha(color.a * 0.35f)};
}

// In each plate the second colour is for a raised look, the third for a sunk one and the last is
// faded or clear; a new tone must keep that order. The face is chosen to be read on its plate,
// dark on amber and `Ink` on the others, so take both from the same tone.
Finish FinishOf(Tone tone) {
    const Color dull = Steel.WithAlpha(0.45f);
    switch (tone) {
    case Tone::Primary:
        return {{Amber, Color::Hex(0xFFC962), Amber * 0.82f, dull}, {Night, Night, Night, Muted.WithAlpha(0.6f)}};
    case Tone::Danger: return {{Red * 0.8f, Red * 0.95f, Red * 0.62f, dull}, Steady(Ink)};
    case Tone::Quiet: return {{Raised.WithAlpha(0), Raised.WithAlpha(0.7f), Sunk, Raised.WithAlpha(0)}, Steady(Ink)};
    // Leaves the switch for the return below, which also gives any value without a case a finish.
    case Tone::Secondary: break;
    }
    return {{Steel, Raised, Sunk, dull}, Steady(Ink)};
}

// A box of height 0 marks a single line, which is how the callers below ask for one. An empty key
// would leave the object without a name, so it is called "Label".
Label& AddLabel(SceneObject& parent, std::string_view key, Vec2 at, float fontSize, Vec2 box, Vec2 pivot) {
    auto& label = Group(parent, key.empty() ? "Label" : key, at).Add<Label>("", fontSize, Ink);
    label.SetKey(key);
    label.Size = box;
    label.Pivot = pivot;
    label.SingleLine = box.y == 0;
    return label;
}

// Captions ask for twice the spacing of titles and buttons, 0.08 against 0.04.
void Capitalise(Label& label, float tracking) {
    label.Face = Typeface::Bold;
    label.Uppercase = true;
    label.Tracking = tracking;
}

/// A control with its touch area, its sounds and the ring that marks the focus.
template <class T>
T& AddControl(SceneObject& parent, std::string_view name, Vec2 at, Vec2 size) {
    SceneObject& object = Group(parent, name, at);
    // The touch area may be larger than what is drawn: sliders and switches pass a size with a
    // `Gap` added.
    object.Add<TouchArea>(size);
    T& control = object.Add<T>();
    // Only a plain `Button` clicks; toggles, sliders and text fields get the sound of a switch.
    control.ClickSound = std::same_as<T, Button> ? "Audio/Interface/Click" : "Audio/Interface/Switch";
    control.HoverSound = "Audio/Interface/Hover";

    Sprite& ring = Shape(object, "focus", {}, size + 2 * FocusClearance);
    ring.Depth = 1;
    // Hidden until the control, which is given the ring as its `FocusMark`, has the focus.
    ring.Object().SetActive(false);
    control.FocusMark = &ring.Object();
    return control;
}

// The plate lies on the control's own object and is the first entry of `Looks`. `Field` relies on
// that place, so nothing may be entered before it.
template <class T>
T& AddPlated(SceneObject& parent, std::string_view name, Vec2 at, Vec2 size, Tone tone) {
    T& control = AddControl<T>(parent, name, at, size);
    control.Looks.push_back({&control.Object().template Add<Sprite>("panel", size), FinishOf(tone).Plate});
    return control;
}

void AddIcon(Control& control, std::string_view icon, Vec2 at, float size, Tone tone) {
    Sprite& sprite = Icon(control.Object(), icon, at, size);
    // `Icon` names the object after its sprite; the fixed name lets callers find it whatever the
    // picture.
    sprite.Object().Name = "Icon";
    control.Looks.push_back({&sprite, FinishOf(tone).Face});
}

/// The text, centred in the room that an icon at the left leaves it.
void AddFace(Control& control, std::string_view key, std::string_view icon, float width, Tone tone) {
    // The text moves right by half of what the icon takes. With a `Gap` of 8 and a width of 200,
    // the icon spans -84 to -58 and the text -50 to 84, which leaves 16 free at both ends and 8
    // between them.
    const float edge = 2 * Gap, indent = icon.empty() ? 0 : IconSize + Gap;
    if (!icon.empty()) AddIcon(control, icon, {-width / 2 + edge + IconSize / 2, 0}, IconSize, tone);
    Label& label = Line(control.Object(), key, {indent / 2, 0}, width - 2 * edge - indent);
    // `LabelOf` looks for this name, but `Line` has named the object after its key.
    label.Object().Name = "Label";
    Capitalise(label, 0.04f);
    control.Looks.push_back({&label, FinishOf(tone).Face});
}

// An empty function is not subscribed, since calling one throws. Callers can therefore leave a
// callback out.
template <class... Args>
void Notify(const Control& control, Event<Args...>& event, std::function<void(Args...)> listener) {
    if (listener) event.Subscribe(control, std::move(listener));
}

} // namespace

SceneObject& Screen(SceneObject& parent) {
    return Canvas::AddTo(parent.AddChild("Interface"), Layers::Interface).Object();
}

SceneObject& Group(SceneObject& parent, std::string_view name, Vec2 at) {
    return parent.AddChild(name, {at, 0});
}

// The group is given no position, because the anchor places it from `point` and `offset`.
SceneObject& Edge(SceneObject& parent, Vec2 point, Vec2 offset) {
    return Group(parent, "Edge").Add<Anchor>(point, offset).Object();
}

// Differs from `Column` only in the axis that has the pitch and in the second number given to the
// grid.
SceneObject& Row(SceneObject& parent, Vec2 at, float pitch, Vec2 pivot) {
    return Group(parent, "Row", at).Add<Grid>(Vec2(pitch, 0), 0, pivot).Object();
}

SceneObject& Column(SceneObject& parent, Vec2 at, float pitch, Vec2 pivot) {
    return Group(parent, "Column", at).Add<Grid>(Vec2(0, pitch), 1, pivot).Object();
}

ScrollView& Scroller(SceneObject& parent, Vec2 at, Vec2 size) {
    SceneObject& object = Group(parent, "Scroller", at);
    object.Add<Panel>().Clip = Rect{-size / 2.0f, size};
    object.Add<TouchArea>(size);
    auto& view = object.Add<ScrollView>();
    // The origin of the content is the middle of the window's top edge. For a window of 300 by 200
    // that is (0, 100), and the bar, 4 wide and centred at x = 148, ends flush with the right edge
    // at 150.
    view.Content = &Group(object, "Content", {0, size.y / 2});
    view.Bar = &Shape(object, "pill", size / 2.0f - Vec2(2, 0), {4, size.y}, Muted.WithAlpha(0.6f));
    // Hung by its top, the bar stays at the upper end when its height changes.
    view.Bar->Pivot = Pivots::Top;
    return view;
}

// The object's present position is taken as its place of rest, so put it there before calling
// this. At rest at x = 100 with an offset of -40, it slides from 60 to 100. The fade has the same
// length and delay, so both end together.
void Enter(SceneObject& object, Vec2 offset, float delay) {
    constexpr float seconds = 0.35f;
    if (!object.Get<Panel>()) object.Add<Panel>();
    const Vec2 rest(object.LocalPosition());
    Tween::Position(object, rest + offset, rest, seconds).Delay = delay;
    Tween::Alpha(object, 0, 1, seconds).Delay = delay;
}

SceneObject& Card(SceneObject& parent, Vec2 at, Vec2 size) {
    SceneObject& card = Group(parent, "Card", at);
    card.Add<Sprite>("panel", size, Navy);
    card.Add<TouchArea>();
    // The outline is a child with a size of its own, so a card that is resized later needs both
    // sprites changed. `Theme::Line` is written out because plain `Line` means the label function
    // of `Kit` here.
    Shape(card, "outline", {}, size, Theme::Line);
    return card;
}

Sprite& Veil(SceneObject& parent, float alpha) {
    SceneObject& object = Group(parent, "Veil");
    auto& anchor = object.Add<Anchor>(Pivots::Center);
    anchor.Stretch = Vec2(1);
    object.Add<TouchArea>();
    // Starts at the size of the canvas, while the anchor above is set to stretch fully both ways
    // from the centre.
    return object.Add<Sprite>("", Canvas::Size(), Night.WithAlpha(alpha));
}

Sprite& Shape(SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size, Color tint) {
    return Group(parent, sprite.empty() ? "Rectangle" : sprite, at).Add<Sprite>(sprite, size, tint);
}

Sprite& Icon(SceneObject& parent, std::string_view sprite, Vec2 at, float size, Color tint) {
    return Shape(parent, sprite, at, Vec2(size), tint);
}

Sprite& Rule(SceneObject& parent, Vec2 at, float width) {
    return Shape(parent, "", at, {width, 1}, Theme::Line);
}

Label& Title(SceneObject& parent, std::string_view key, Vec2 at, float width, Vec2 pivot) {
    Label& label = AddLabel(parent, key, at, TitleSize, {width, 0}, pivot);
    Capitalise(label, 0.04f);
    return label;
}

Label& Heading(SceneObject& parent, std::string_view key, Vec2 at, float width, Vec2 pivot) {
    Label& label = AddLabel(parent, key, at, HeadingSize, {width, 0}, pivot);
    label.Face = Typeface::Bold;
    return label;
}

Label& Line(SceneObject& parent, std::string_view key, Vec2 at, float width, Vec2 pivot) {
    return AddLabel(parent, key, at, BodySize, {width, 0}, pivot);
}

Label& Caption(SceneObject& parent, std::string_view key, Vec2 at, float width, Vec2 pivot) {
    Label& label = AddLabel(parent, key, at, SmallSize, {width, 0}, pivot);
    Capitalise(label, 0.08f);
    label.Tint = Muted;
    return label;
}

Label& Paragraph(SceneObject& parent, std::string_view key, Vec2 at, Vec2 box, Vec2 pivot) {
    Label& label = AddLabel(parent, key, at, BodySize, box, pivot);
    // Set again because `AddLabel` would make a box of height 0 a single line.
    label.SingleLine = false;
    return label;
}

// The text bypasses localisation through the empty key. Letters of equal width keep the figures
// from shifting as they change.
Label& Readout(SceneObject& parent, std::string_view text, Vec2 at, float fontSize, Vec2 pivot) {
    Label& label = AddLabel(parent, "", at, fontSize, {}, pivot);
    label.Text = text;
    label.Face = Typeface::Mono;
    return label;
}

Label& KeyCap(SceneObject& parent, std::string_view name, Vec2 at) {
    constexpr float height = 24, letterWidth = 8.5f;
    // One letter gives a square of 24, and each further letter adds 8.5: "Space" is 24 + 4 * 8.5 =
    // 58 wide. The lower bound keeps an empty name square too.
    const Vec2 size(height + letterWidth * std::max(0, Text::Length(name) - 1), height);
    SceneObject& cap = Group(parent, "KeyCap", at);
    cap.Add<Sprite>("key", size, Night.WithAlpha(0.8f));
    Shape(cap, "key_outline", {}, size, Muted);

    Label& label = AddLabel(cap, "", {}, 15, {size.x - 5, 0}, Pivots::Center);
    label.Text = name;
    label.Face = Typeface::Bold;
    return label;
}

Button& Plate(SceneObject& parent, std::string_view name, Vec2 at, Vec2 size, Action action, Tone tone) {
    auto& button = AddPlated<Button>(parent, name, at, size, tone);
    Notify(button, button.Clicked, std::move(action));
    return button;
}

Button& TextButton(SceneObject& parent, std::string_view key, Vec2 at, float width, Action action, Tone tone,
                   std::string_view icon) {
    Button& button = Plate(parent, key, at, {width, ControlHeight}, std::move(action), tone);
    // Plate and face get the same tone, as the colour of the text is only meant for its own plate.
    AddFace(button, key, icon, width, tone);
    return button;
}

Button& Primary(SceneObject& parent, std::string_view key, Vec2 at, float width, Action action, std::string_view icon) {
    return TextButton(parent, key, at, width, std::move(action), Tone::Primary, icon);
}

Button& Secondary(SceneObject& parent, std::string_view key, Vec2 at, float width, Action action,
                  std::string_view icon) {
    return TextButton(parent, key, at, width, std::move(action), Tone::Secondary, icon);
}

Button& IconButton(SceneObject& parent, std::string_view icon, Vec2 at, Action action, float size) {
    Button& button = Plate(parent, icon, at, Vec2(size), std::move(action));
    // The plate above is left at its default tone, `Secondary`, so the icon must take that finish.
    // It fills half of the button's width.
    AddIcon(button, icon, {}, size / 2, Tone::Secondary);
    return button;
}

Slider& SliderBar(SceneObject& parent, std::string_view name, Vec2 at, float width,
                  std::function<void(float)> changed) {
    constexpr float thumb = 24;
    auto& slider = AddControl<Slider>(parent, name, at, {width + Gap, 40});
    SceneObject& object = slider.Object();
    // Shorter than the whole by one knob, so that the knob stays inside at both ends: a width of
    // 200 gives a track of 176, the knob's centre goes to 88 and its rim to 100.
    const Vec2 track(width - thumb, 6);
    slider.Track = &Shape(object, "pill", {}, track, Theme::Line);
    slider.Foreground = &Shape(object, "pill", {}, track);
    Sprite& knob = Icon(object, "disc", {}, thumb);
    slider.Thumb = &knob.Object();
    // The track itself is not entered and so keeps one colour in every state.
    slider.Looks = {{slider.Foreground, {Amber, Amber, Amber, Muted * 0.6f}},
                    {&knob, {Ink * 0.9f, {}, Amber, Muted * 0.7f}}};
    Notify(slider, slider.Changed, std::move(changed));
    return slider;
}

Slider& SwitchSlider(SceneObject& parent, std::string_view name, Vec2 at, std::function<void(float)> changed) {
    constexpr Vec2 size(64, 32);
    auto& slider = AddControl<Slider>(parent, name, at, size + Gap);
    SceneObject& object = slider.Object();
    slider.Steps = 2;
    // A widget without a picture, which only gives the length of the travel: 64 - 32 = 32. The
    // knob's centre thus goes 16 to each side, and its rim stops half a `Gap` short of the end of
    // the bed.
    slider.Track = &object.Add<Widget>();
    slider.Track->Size = {size.x - size.y, 0};
    Sprite& bed = Shape(object, "pill", {}, size);
    slider.Foreground = &Shape(object, "pill", {}, size);
    Sprite& knob = Icon(object, "disc", {}, size.y - Gap);
    slider.Thumb = &knob.Object();
    slider.Looks = {{&bed, FinishOf(Tone::Secondary).Plate},
                    {slider.Foreground, FinishOf(Tone::Primary).Plate},
                    {&knob, Steady(Ink)}};
    Notify(slider, slider.Changed, std::move(changed));
    return slider;
}

Toggle& Switch(SceneObject& parent, std::string_view name, Vec2 at, std::function<void(bool)> changed) {
    constexpr Vec2 size(64, 32);
    auto& toggle = AddControl<Toggle>(parent, name, at, size + Gap);
    // Each side is a whole picture of the switch in one position, with the knob 16 left or right
    // of the centre. The knob is a child of its bed, so showing or hiding the bed takes both. Both
    // pictures are entered in `Looks`, since either may be the one on show.
    const auto addSide = [&](float side, Tone tone) {
        Sprite& bed = Shape(toggle.Object(), "pill", {}, size);
        toggle.Looks.push_back({&bed, FinishOf(tone).Plate});
        toggle.Looks.push_back(
            {&Icon(bed.Object(), "disc", {side * (size.x - size.y) / 2, 0}, size.y - Gap), Steady(Ink)});
        return &bed.Object();
    };
    toggle.OffMark = addSide(-1, Tone::Secondary);
    toggle.OnMark = addSide(1, Tone::Primary);
    Notify(toggle, toggle.Changed, std::move(changed));
    return toggle;
}

Toggle& Choice(SceneObject& parent, std::string_view key, Vec2 at, Vec2 size, Action chosen, std::string_view icon) {
    auto& toggle = AddPlated<Toggle>(parent, key, at, size, Tone::Secondary);
    toggle.Group = 1;
    // The tint and its frame form one object, the frame being the child, so that they come and go
    // together.
    toggle.OnMark = &Shape(toggle.Object(), "panel", {}, size, Amber.WithAlpha(0.14f)).Object();
    Shape(*toggle.OnMark, "frame", {}, size, Amber);
    AddFace(toggle, key, icon, size.x, Tone::Secondary);
    // `Changed` also reports a choice going off, which is passed over here, so `chosen` runs just
    // for the one that comes on. It may be empty, hence the second test.
    toggle.Changed.Subscribe(toggle, [chosen = std::move(chosen)](bool on) {
        if (on && chosen) chosen();
    });
    return toggle;
}

TextInput& Field(SceneObject& parent, std::string_view name, Vec2 at, float width) {
    const Vec2 size(width, ControlHeight);
    auto& input = AddPlated<TextInput>(parent, name, at, size, Tone::Secondary);
    // The first look is the plate that `AddPlated` entered. Only its normal colour is darkened;
    // the other states stay those of `Secondary`.
    input.Looks[0].Tints.Normal = Night.WithAlpha(0.7f);
    Shape(input.Object(), "outline", {}, size, Muted.WithAlpha(0.6f));
    // Starts two gaps in from the left edge and ends two gaps before the right: with a `Gap` of 8
    // and a width of 300, from -134 to 134.
    input.Display = &Line(input.Object(), "", {-width / 2 + 2 * Gap, 0}, width - 4 * Gap, Pivots::Left);
    // What the user types is shown as it stands, and never read as formatting.
    input.Display->Markup = false;
    return input;
}

} // namespace Kit

} // namespace torvane
