#pragma once

#include "content/ui/Kit.h"
#include "menus/framework/MenuMaster.h"

namespace torvane {

class ActivityIndicator;
class ChallengerResultManager;
class MenuWeatherManager;
class UILabelWriter;
class UIPopup;
class MenuInfoBox;
class ConsoleLog;
class ScreenBlurInGame;

/// Registers "Menu/MenuMusic", which the first `MenuMaster` creates.
void RegisterMenuMusic();

/// The larger pieces of a scene's menus.
///
///     MenuMaster& menus = Kit::Switcher(Kit::Screen(scene), "Start");
///     auto& pause = Kit::View<MenuViewPause>(menus, "Pause");
///     pause.FirstControlFocus = &Kit::Primary(*pause.Main, "RESUME", {0, 0}, 300, Calls(pause,
///     &MenuViewPause::Resume)).Object();
namespace Kit {

/// How panels lie over one another on the canvas. The flight's controls and instruments go below them all.
namespace Depths {
/// A flight's messages lie over its instruments and the marks of its targets, and under its views.
constexpr int Messages = 50, Views = 100, InfoBar = 150, Curtain = 200, Popup = 300, Spinner = 400;
} // namespace Depths

/// A group with a panel of its own.
SceneObject& Layer(SceneObject& parent, std::string_view name, int depth);
/// Gives a switcher the curtain that it fades behind.
void AddCurtain(ViewSwitcher& switcher);
/// An inactive object for a view, with its content "Main", which is a panel.
SceneObject& ViewObject(ViewSwitcher& switcher, std::string_view name);

template <class T = MenuMaster>
T& Switcher(SceneObject& canvas, std::string_view startView) {
    T& switcher = canvas.AddChild("Menu").Add<T>();
    switcher.StartView = startView;
    AddCurtain(switcher);
    return switcher;
}

/// Adds a view to a switcher; fill its `Main`.
template <class T = MenuView>
T& View(ViewSwitcher& switcher, std::string_view name) {
    SceneObject& object = ViewObject(switcher, name);
    T& view = object.Add<T>();
    view.Main = object.FindChild("Main");
    switcher.Views.push_back(&view);
    return view;
}

/// The top left of a full-screen view: a back button that calls the view's `Back`, and a title, which is returned.
Label& Header(MenuView& view, std::string_view titleKey);

/// Makes a label a typewriter.
UILabelWriter& Writer(Label& label);
UIPopup& Popup(SceneObject& canvas);
ActivityIndicator& Spinner(SceneObject& canvas);
/// The bar that slides up from the bottom edge with a message, and its detail under it.
MenuInfoBox& InfoBar(SceneObject& canvas);
/// A softened still of the flight over the whole screen, taken each time its object is shown.
ScreenBlurInGame& BlurredStill(SceneObject& parent);
/// The log over the whole screen, kept across scenes; it starts inactive.
ConsoleLog& Console(SceneObject& canvas);
/// The sky's icon and text, and beside them the wind's: 440 by 56 units around `at`.
MenuWeatherManager& WeatherBadge(SceneObject& parent, Vec2 at);
/// The three medals with their thresholds and checks, over the last score, the record and a word: 440 by 170 units.
ChallengerResultManager& ResultBox(SceneObject& parent, Vec2 at);

} // namespace Kit

/// An action that calls a method of a behaviour, for as long as that lives.
template <class T, class Method>
Kit::Action Calls(T& target, Method method) {
    return [handle = Handle<T>(&target), method] {
        if (handle) (handle.Get()->*method)();
    };
}

} // namespace torvane
