#pragma once

#include <optional>

#include "map/MapPin.h"
#include "map/PinFixedGroup.h"

#include "engine/scene/SceneObject.h"

#include <memory>
#include <vector>

namespace torvane {

class Camera;
class MapMove;
class SceneObjectPool;
class Widget;

/// The controller of one map: where a place lies in the scene, which pins are shown, and what a tap picks. It sits on
/// the map camera's object beside `MapMove` and `MapZoom`, and the most recently enabled map is the active one, through
/// which every pin behaviour and screen reaches it.
class MapManager : public Behaviour {
public:
    static inline Handle<MapManager> ActiveMapManager;

    /// Pins closer than this many zooms keep apart.
    static constexpr float PinSpacing = 0.09f;
    /// A press that travels this far, in screens, is a drag and no tap.
    static constexpr float TapTravel = 1.0f / 15;

    std::shared_ptr<PinFixedGroupManager> pinFixedGroupManager;
    Handle<SceneObject> PinsHolder; ///< A child of `Map1`; the parent of the shown pins.
    bool Polar = false;
    std::vector<Handle<SceneObjectPool>> PinPool;
    std::vector<std::shared_ptr<MapPin>> Pins;
    std::vector<std::shared_ptr<MapPin>> VisiblePins;
    /// Marks that the map draws in one batch whatever its pins show, such as the in-flight map's airport squares: the
    /// places of their middles, and half their size in the scene. Ordinary names give way to them too.
    std::vector<KW_Coordinate> BatchedMarks;
    Vec2 BatchedMarkHalf{0};
    /// Panels of the screen over the map, such as a card or a bar of hints: a name that gives way keeps out from
    /// under them while they show, as it keeps within the map's picture.
    std::vector<Handle<Widget>> NameCovers;
    bool FirstMoved = false; ///< The player has moved the map since the last reset.
    float baseDistanceForClick = 5, variabileDistanceForClick = 40; ///< Tap radius: km + km per zoom.
    Vec2 lastTouchPosition;
    float MovingAmount = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    MapMove& Move() const { return *mapMove; }
    Camera& MapCamera() const { return *camera; }

    /// From `Map1`'s position, in the scene.
    Vec3 CalculateRelativePosition(float latitude, float longitude) const;
    /// In the scene, on the nearer copy of a wrapping map.
    Vec3 CalculatePosition(float latitude, float longitude);
    /// Longitude and latitude under a screen pixel.
    Vec2 CalculateCoordinates(Vec2 screenPoint) const;
    Vec2 CalculateCoordinatesNoReformed(Vec2 screenPoint) const;
    bool IsInMap(float latitude, float longitude) const;
    bool IsInMap2(float latitude, float longitude) const;
    static float ReformAngle(float angle);

    void Refresh();
    void MapClick(Vec2 screenPoint);

    void ZoomImmediate(float zoomTarget);
    void ZoomImmediate(float latitude, float longitude, float zoomTarget);
    void ZoomImmediate(float latitude, float longitude);
    void Zoom(float latitude, float longitude, float zoomTarget);
    void Zoom(float latitude, float longitude);
    void ZoomAndReset(float latitude, float longitude);
    void Zoom(float zoomTarget);

    /// Decides which pins have an object: those in their zoom window and in view, spaced apart by level.
    void UpdatePinsVisibility();
    void ShowPin(MapPin& pin);
    void HidePin(MapPin& pin);
    void RefreshPin(MapPin& pin, Vec2 coordinate);
    void ReloadPin(MapPin& pin);
    void ClearPins();
    /// The first pin with this id, or null.
    std::shared_ptr<MapPin> FindPin(std::string_view id) const;

private:
    Vec2 Coordinates(Vec2 screenPoint, bool wrap) const;
    bool InViewBox(const MapPin& pin, Vec2 from, Vec2 to) const;
    bool Crowded(const MapPin& pin) const;
    /// Sizes a shown pin, and shows or hides its name, for the present zoom, as its next frame would.
    static void ShowAsZoomed(const MapPin& pin);
    /// What a shown pin takes of the map at the present zoom: its name, and the spot of its mark.
    struct PinRoom {
        Rect Name, Spot;
    };
    /// None while the pin shows no name. `Name` holds the description under it too, while that shows.
    static std::optional<PinRoom> RoomOf(const MapPin& pin);
    /// What a shown pin's mark takes of the map, named or not: all of an airport's ring and runway, at least the
    /// spot of a route's point while it shows a name. None while it shows neither.
    static std::optional<Rect> SpotOf(const MapPin& pin);
    /// Whether a pin just shown has its name on the name or the mark of another shown pin, of any kind, named or
    /// not, or its mark on another's name.
    bool NameCrowded(const MapPin& pin) const;
    /// Whether a name, in the scene, would be cut by the edge of the map's picture or lie under one of `NameCovers`.
    bool NameCovered(const Rect& name) const;
    /// The pins that show however crowded keep their marks, but their names give way to the names of the pins shown
    /// before them and of one another, an airport's to those of airports with longer runways, and to every other
    /// shown mark.
    void GiveWayNames() const;
    Vec3 PlaceOf(const MapPin& pin) const;

    Handle<MapMove> mapMove;
    Handle<Camera> camera;
};

} // namespace torvane
