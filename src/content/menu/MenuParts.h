#pragma once

#include "content/flight/Sheet.h"
#include "content/ui/MenuKit.h"

namespace torvane {

class Camera;
class Carousel;
class WebView;

/// What the three scenes outside the flight are built from.
namespace MenuParts {

constexpr float ListWidth = 340, CardWidth = 560;

/// On a screen narrower than this, in canvas units (16:9 is 1365, 4:3 is 1024), the cards beside the chosen aircraft
/// shrink to `NarrowCardScale` against their edges, so that the aircraft stands clear between them.
constexpr float NarrowCanvasWidth = 1300, NarrowCardScale = 0.8f;
/// Makes the card of `edge` shrink on a narrow screen; `centred` is the size of a card centred on `edge`, and none
/// for one that grows from it. A card that `sinks` goes down to the bottom margin too.
void ShrinkWhenNarrow(SceneObject& edge, Vec2 centred = {}, bool sinks = false);

/// Sky and sea at a still hour, with a camera that drifts round `target`.
SceneObject& Backdrop(SceneObject& scene, Vec3 target, float radius, float height);
/// The carrier at the origin, and on its deck the chosen aircraft, which the camera circles. Returns the camera.
SceneObject& ShowcaseOnDeck(SceneObject& scene);
/// Where the hangar stands: closed, and far enough from the ship that neither shows from the other.
constexpr Vec3 HangarSpot{-2500, 60, -2500};
/// The top of the hall's turntable above its floor, where the aircraft stands, in metres.
constexpr float TurntableTop = 0.04f;
/// A lit hall at `at`, where the hangar view presents the chosen aircraft: the presentation and its drag controller
/// go on `camera`'s object, both disabled until the view opens.
SceneObject& Hangar(SceneObject& scene, Camera& camera, Vec3 at);
/// The emblem and the name of the game, centred on `at`.
SceneObject& Logo(SceneObject& parent, Vec2 at, float scale = 1);
/// The panel that shows web pages as text, inactive.
WebView& Browser(SceneObject& canvas);

/// A clipped card at the left of a view, for a side list; returns the object that the carousel moves, where rows
/// begin at y = 200.
SceneObject& ListCard(MenuView& view, float height);
/// The card at the right of a view, `height` high; fill it from its centre.
SceneObject& TextCard(MenuView& view, float height);
/// A strip of pages along the top of a card, clipped to it, with the two arrows at its ends. Returns the strip.
SceneObject& Strip(SceneObject& card, Carousel& carousel, float y, float height);

/// A question on a card, with its answers side by side under it; the first answer, of `firstTone`, takes the focus.
void Question(MenuView& view, std::string_view titleKey, std::string_view textKey,
              const std::vector<Sheet::Choice>& answers, Kit::Tone firstTone);

/// Registers the row templates of the three side lists.
void RegisterListRows();
void AddHomeViews(MenuMaster& menus);
void AddSelectionViews(MenuMaster& menus);
/// One game of the list of other games: "Menu/MoreItem".
void BuildMoreItem(SceneObject& root);
/// The banner that the game's configuration names, on Home: "Menu/Banner".
void BuildBanner(SceneObject& banner);
constexpr Vec2 BannerSize{320, 106};
/// The aircraft close up, with its fuel, and the model viewer alone: each a viewer in the sky that takes `camera`
/// while its view is open.
void AddAircraftViews(MenuMaster& menus, SceneObject& scene, SceneObject& camera);
/// The career and the contests, with the briefing that their boxes open over the menu.
void AddCareerViews(MenuMaster& menus, SceneObject& canvas);
/// Settings, keys, reset, profile, weather, hangar and the other games.
void AddSettingViews(MenuMaster& menus);

} // namespace MenuParts

} // namespace torvane
