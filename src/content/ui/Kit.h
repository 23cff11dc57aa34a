#pragma once

#include "content/ui/Theme.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace torvane {

class ScrollView;
class TextInput;

/// The pieces that every screen is made of. Each adds one child to `parent`, at a point in the parent's space, and
/// returns its main behaviour for further setting. A `key` is a localisation key, and names the object too.
namespace Kit {

using Action = std::function<void()>;

// Structure.

/// The canvas "Interface", on the layer of that name.
SceneObject& Screen(SceneObject& parent);
SceneObject& Group(SceneObject& parent, std::string_view name, Vec2 at = {});
/// A group that keeps to a point of the screen's edge: `Kit::Edge(main, Pivots::TopLeft, {32, -32})`.
SceneObject& Edge(SceneObject& parent, Vec2 point, Vec2 offset = {});
/// Groups that set their children `pitch` apart; `pivot` is the point of the whole that lies at `at`.
SceneObject& Row(SceneObject& parent, Vec2 at, float pitch, Vec2 pivot = Pivots::Center);
SceneObject& Column(SceneObject& parent, Vec2 at, float pitch, Vec2 pivot = Pivots::Center);
/// A clipped window centred on `at`. Fill its `Content` downward from y = 0.
ScrollView& Scroller(SceneObject& parent, Vec2 at, Vec2 size);
/// Makes an object slide in from `offset` whenever its view opens.
void Enter(SceneObject& object, Vec2 offset, float delay = 0);

// Surfaces.

/// A navy panel, which stops touches; its children are placed from its centre.
SceneObject& Card(SceneObject& parent, Vec2 at, Vec2 size);
/// Dims the whole screen and stops touches.
Sprite& Veil(SceneObject& parent, float alpha = 0.55f);
/// Any sprite of "assets/ui", in an object of the sprite's name; an empty name gives a plain rectangle.
Sprite& Shape(SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size, Color tint = Theme::Ink);
Sprite& Icon(SceneObject& parent, std::string_view sprite, Vec2 at, float size = 28, Color tint = Theme::Ink);
Sprite& Rule(SceneObject& parent, Vec2 at, float width);

// Text. It is aligned by `pivot`. The key may be empty, for a label that code fills.

/// These four are one line, which shrinks to `width` if that is not 0. A title and a caption are in capitals.
Label& Title(SceneObject& parent, std::string_view key, Vec2 at, float width = 0, Vec2 pivot = Pivots::Center);
Label& Heading(SceneObject& parent, std::string_view key, Vec2 at, float width = 0, Vec2 pivot = Pivots::Center);
Label& Line(SceneObject& parent, std::string_view key, Vec2 at, float width = 0, Vec2 pivot = Pivots::Center);
Label& Caption(SceneObject& parent, std::string_view key, Vec2 at, float width = 0, Vec2 pivot = Pivots::Center);
/// Wraps, and shrinks to fit its box.
Label& Paragraph(SceneObject& parent, std::string_view key, Vec2 at, Vec2 box, Vec2 pivot = Pivots::TopLeft);
/// Figures in the instruments' typeface; `text` is shown as it stands.
Label& Readout(SceneObject& parent, std::string_view text, Vec2 at, float fontSize = Theme::BodySize,
               Vec2 pivot = Pivots::Center);
/// A small key with a name on it, such as "G"; it is sized for the name that it is given here.
Label& KeyCap(SceneObject& parent, std::string_view name, Vec2 at);

// Controls, centred on `at`. A button's text is its child "Label", and its icon the child "Icon".

enum class Tone { Primary, Secondary, Danger, Quiet };

inline Label& LabelOf(const Control& control) {
    return *control.Object().FindChild("Label")->Get<Label>();
}

/// A button with nothing on it yet.
Button& Plate(SceneObject& parent, std::string_view name, Vec2 at, Vec2 size, Action action,
              Tone tone = Tone::Secondary);
Button& TextButton(SceneObject& parent, std::string_view key, Vec2 at, float width, Action action, Tone tone,
                   std::string_view icon = {});
Button& Primary(SceneObject& parent, std::string_view key, Vec2 at, float width, Action action,
                std::string_view icon = {});
Button& Secondary(SceneObject& parent, std::string_view key, Vec2 at, float width, Action action,
                  std::string_view icon = {});
Button& IconButton(SceneObject& parent, std::string_view icon, Vec2 at, Action action,
                   float size = Theme::ControlHeight);
/// The callbacks from here on are called by `SetValue` too, and not by `ShowValue`.
Slider& SliderBar(SceneObject& parent, std::string_view name, Vec2 at, float width,
                  std::function<void(float)> changed = {});
/// A switch that is a slider of two steps.
Slider& SwitchSlider(SceneObject& parent, std::string_view name, Vec2 at, std::function<void(float)> changed = {});
Toggle& Switch(SceneObject& parent, std::string_view name, Vec2 at, std::function<void(bool)> changed = {});
/// One of the choices under its parent, of which one is on; `chosen` is called when it comes on.
Toggle& Choice(SceneObject& parent, std::string_view key, Vec2 at, Vec2 size, Action chosen = {},
               std::string_view icon = {});
TextInput& Field(SceneObject& parent, std::string_view name, Vec2 at, float width);

} // namespace Kit

} // namespace torvane
