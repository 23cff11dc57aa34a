/*
 * Places the map's pins, decides which of them and which names can be shown, and turns taps into
 * selections. Coordinates become scene positions through the pixel measures of MapMove, and screen
 * points go back the same way. UpdatePinsVisibility is the centre: it filters Pins by zoom and
 * view, takes objects from the pools through ShowPin, measures the names and gives crowded pins
 * back through HidePin. VisiblePins is shared by these steps and changes under them, so loops that
 * hide pins run over a copy. Positions are worked out on the first map copy, and
 * RepositionDoubleMap must follow.
 */
#include "map/MapManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "map/MapInGame.h"
#include "map/MapMoveWorld.h"
#include "map/MapZoom.h"
#include "map/PinBase.h"
#include "map/SceneObjectPool.h"
#include "menus/framework/MenuMaster.h"
#include "world/KW_Airport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane {

namespace {

/// Scene units per degree from the pole, on the polar map.
constexpr float PolarScale = 0.0625f;

// Brings an angle into the range above -180 up to 180: 190 gives -170, and -190 gives 170. The
// added 360 is needed because fmod keeps the sign of its argument.
float Wrap360(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360;
    return a > 180 ? a - 360 : a;
}

} // namespace

void MapManager::OnCreate() {
    ActiveMapManager = this;
    mapMove = Object().Get<MapMove>();
    camera = Object().Get<Camera>();
    Listen<Vec2>("MapTouchDown", [this](const Vec2& p) {
        // Positions are kept as fractions of the screen, so the tap limit does not depend on the
        // resolution.
        lastTouchPosition = p / MapMove::ScreenSize();
        MovingAmount = 0;
    });
    Listen<Vec2>("MapTouchMove", [this](const Vec2& p) {
        const Vec2 at = p / MapMove::ScreenSize();
        // Sums the path rather than the distance from the start, so a finger that wanders and
        // returns does not count as a tap.
        MovingAmount += glm::length(at - lastTouchPosition);
        lastTouchPosition = at;
    });
    Listen<Vec2>("MapTouchUp", [this](const Vec2& p) {
        if (MovingAmount < TapTravel) MapClick(p);
    });
    Listen("Map_StartMove", [this] { FirstMoved = true; });
    // Pins are chosen again when a move ends, not at each step of it.
    Listen("Map_EndMove", [this] { UpdatePinsVisibility(); });
    Listen("RouteChanged", [this] { UpdatePinsVisibility(); });
}

void MapManager::OnEnable() {
    // With more than one manager, the one enabled last becomes the active one.
    ActiveMapManager = this;
}

void MapManager::OnStart() {
    mapMove = Object().Get<MapMove>();
}

float MapManager::ReformAngle(float angle) {
    return MapMove::ReformAngle(angle);
}

// Offset of a place from the centre of the first map copy, in scene units. Callers add the copy's
// own position.
Vec3 MapManager::CalculateRelativePosition(float latitude, float longitude) const {
    if (Polar) {
        // With the centre at 90, latitude 80 gives r = 10 * 0.0625 = 0.625; longitude 0 then
        // points down and 90 to the right. Around the south pole r is negative, which mirrors the
        // directions: longitude 0 points up.
        const float r = (mapMove->MapCenterStart.y - latitude) * PolarScale;
        const float lon = glm::radians(longitude);
        return {std::sin(lon) * r, -std::cos(lon) * r, 0};
    }
    // The pixel distance from the image centre is taken as a share of the image and stretched by
    // its scale: 128 pixels in an image 512 wide, scaled to 2, make 0.5 units.
    const Vec3 scale = mapMove->Map1->LocalScale();
    return {(mapMove->CalculatePixelFromLongitude(longitude) - mapMove->MapImageCenterStart.x) /
                static_cast<float>(mapMove->MapSizePixelsX) * scale.x,
            (mapMove->CalculatePixelFromLatitude(latitude) - mapMove->MapImageCenterStart.y) /
                static_cast<float>(mapMove->MapSizePixelsY) * scale.y,
            0};
}

// May move the map's centre by a whole turn, unlike CalculateRelativePosition, so that place and
// centre have longitudes of the same sign.
Vec3 MapManager::CalculatePosition(float latitude, float longitude) {
    Vec2& centre = mapMove->MapCenterStart;
    const float before = centre.x;
    // With the centre at -170 and a longitude of 175, the centre becomes 190, and the place lies
    // 15 degrees to its left instead of 345 to its right.
    if (longitude > 0 && centre.x < 0) centre.x += 360;
    else if (longitude < 0 && centre.x > 0) centre.x -= 360;
    if (centre.x != before) mapMove->SetMapCenterStart(centre.y, centre.x);

    const Vec3 relative = CalculateRelativePosition(latitude, longitude);
    const Vec3 p1 = mapMove->Map1->Position() + relative;
    const auto* world = dynamic_cast<const MapMoveWorld*>(mapMove.Get());
    if (!world || !world->Map2) return p1;
    const Vec3 p2 = world->Map2->Position() + relative;
    // Of the two copies of the world, the place nearer to the scene's origin is taken.
    return glm::length(p1) < glm::length(p2) ? p1 : p2;
}

// The inverse of the flat projection, returning longitude in x and latitude in y. The offset from
// the camera is turned into pixels and added to the image position under it.
Vec2 MapManager::Coordinates(Vec2 screenPoint, bool wrap) const {
    const Vec3 q = camera->ScreenToWorld({screenPoint, 0}) - camera->Object().Position();
    const Vec3 scale = mapMove->Map1->LocalScale();
    const float x = mapMove->CurrentImagePosition.x + q.x / scale.x * static_cast<float>(mapMove->MapSizePixelsX);
    const float y = mapMove->CurrentImagePosition.y + q.y / scale.y * static_cast<float>(mapMove->MapSizePixelsY);
    // In a world 16384 pixels wide, pixel 12288 is 0.75 * 360 - 180 = 90 degrees. Past the edge
    // the value leaves the usual range, and wrapping turns 185 into -175.
    const float longitude = x / static_cast<float>(mapMove->WorldWidthPixels) * 360 - 180;
    return {wrap ? Wrap360(longitude) : longitude, mapMove->CalculateLatitudeFromPixel(y)};
}

Vec2 MapManager::CalculateCoordinates(Vec2 screenPoint) const {
    return Coordinates(screenPoint, true);
}

Vec2 MapManager::CalculateCoordinatesNoReformed(Vec2 screenPoint) const {
    return Coordinates(screenPoint, false);
}

bool MapManager::IsInMap(float latitude, float longitude) const {
    return mapMove->IsInMap(latitude, longitude);
}

bool MapManager::IsInMap2(float latitude, float longitude) const {
    return mapMove->IsInMap2(latitude, longitude);
}

void MapManager::Refresh() {
    // The bounds come first, so that the pins are chosen for the map as it now lies.
    mapMove->UpdateBounds();
    UpdatePinsVisibility();
}

void MapManager::MapClick(Vec2 screenPoint) {
    // Until a pin group has been set, taps select nothing.
    if (mapMove->Frozen || !pinFixedGroupManager) return;
    const Vec2 c = CalculateCoordinates(screenPoint);
    // The radius is compared with coordinates, so it is in degrees; it grows with the zoom value,
    // as a wide view packs more degrees under a finger.
    const float radius = baseDistanceForClick + variabileDistanceForClick * mapMove->Zoom();
    const std::shared_ptr<MapPin> pin = pinFixedGroupManager->nearAt({c, 0}, radius);
    if (!pin) return;
    Log::Info("Selected:{}", pin->Id);
    if (MapInGame::instance) MapInGame::instance->MapSelectionChanged(pin);
    if (MenuMaster::instance && MenuMaster::instance->ActiveMenuView)
        MenuMaster::instance->ActiveMenuView->Object().Send("MapSelectionChanged", pin);
}

// This and the following zoom methods pass the call on to the MapZoom on the same object, and do
// nothing if it has none.
void MapManager::ZoomImmediate(float zoomTarget) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->ZoomImmediate(zoomTarget);
}
void MapManager::ZoomImmediate(float latitude, float longitude, float zoomTarget) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->ZoomImmediate(latitude, longitude, zoomTarget);
}
void MapManager::ZoomImmediate(float latitude, float longitude) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->ZoomImmediate(latitude, longitude);
}
void MapManager::Zoom(float latitude, float longitude, float zoomTarget) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->Zoom(latitude, longitude, zoomTarget);
}
void MapManager::Zoom(float latitude, float longitude) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->Zoom(latitude, longitude);
}
void MapManager::ZoomAndReset(float latitude, float longitude) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->ZoomAndReset(latitude, longitude);
}
void MapManager::Zoom(float zoomTarget) {
    if (auto* zoom = Object().Get<MapZoom>()) zoom->Zoom(zoomTarget);
}

Vec3 MapManager::PlaceOf(const MapPin& pin) const {
    return mapMove->Map1->Position() + CalculateRelativePosition(pin.Latitude, pin.Longitude);
}

bool MapManager::InViewBox(const MapPin& pin, Vec2 from, Vec2 to) const {
    // The view's corners are worked out with the flat projection and cannot bound a polar view, so
    // every pin passes.
    if (mapMove->Polar) return true;
    if (pin.Latitude < from.y || pin.Latitude > to.y) return false;
    // When the left edge is not below the right one, the view crosses the date line: from 170 to
    // -170, both 175 and -175 pass and 0 fails.
    if (from.x < to.x) return from.x <= pin.Longitude && pin.Longitude <= to.x;
    return from.x <= pin.Longitude || pin.Longitude <= to.x; // the view spans the date line
}

// Tests the distance to shown pins of the same level; pins of different levels do not push each
// other out. The spacing scales with the zoom, which keeps it about constant on the screen. The
// pin's Position must be set beforehand.
bool MapManager::Crowded(const MapPin& pin) const {
    const float spacing = PinSpacing * mapMove->Zoom();
    return std::ranges::any_of(VisiblePins, [&](const auto& shown) {
        return shown->Level == pin.Level && glm::distance(shown->Position, pin.Position) < spacing;
    });
}

void MapManager::ShowAsZoomed(const MapPin& pin) {
    // Runs the pin's frame step at once with no time passed, so that it can be measured in the
    // same pass instead of a frame later.
    if (auto* shown = pin.PinObject ? pin.PinObject->Get<PinBase>() : nullptr) shown->OnFrame(0);
}

namespace {

// In units of a screen 768 high: about the widest mark that stands beside a name, a point of the route; and the
// clearance that a name keeps from an airport's ring and runway, so as not to touch them.
constexpr float MarkSpan = 16, MarkClearance = 2;

/// What a widget of the map covers, in the scene, however its object is turned.
Rect Covered(const SceneObject& on, const Rect& local) {
    // All four corners are transformed because a turned rectangle has its extremes at any of them:
    // a square of side 2 turned by 45 degrees covers about 2.83 each way.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner :
         {local.Min, local.Max(), Vec2(local.Min.x, local.Max().y), Vec2(local.Max().x, local.Min.y)}) {
        const Vec2 at(on.TransformPoint({corner, 0}));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect{low, high - low};
}

Rect Printed(const Label& label) {
    const Vec2 size = label.PrintedSize();
    // The pivot is a share of the size: at 0.5, 0.5 a text of 40 by 10 starts at -20, -5.
    return Covered(label.Object(), Rect{-label.Pivot * size, size});
}

Rect Joined(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.Min, b.Min), high = glm::max(a.Max(), b.Max());
    return Rect{low, high - low};
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

} // namespace

// The area of a pin's mark, or nothing when the pin has no object, no title under a parent, or no
// mark to measure.
std::optional<Rect> MapManager::SpotOf(const MapPin& pin) {
    const PinBase* shown = pin.PinObject ? pin.PinObject->Get<PinBase>() : nullptr;
    const Label* name = shown ? shown->Title.Get() : nullptr;
    if (!name || !name->Object().Parent()) return std::nullopt;
    std::optional<Rect> spot;
    // A shown name implies a mark of 16 by 16 centred on the title's parent, reaching from -8 to
    // 8.
    if (!name->Text.empty() && name->Object().ActiveSelf())
        spot = Covered(*name->Object().Parent(), Rect{Vec2(-MarkSpan / 2), Vec2(MarkSpan)});
    // An airport's mark may be larger: its ring, and its runway turned the way the runway lies.
    if (const auto* scenario = dynamic_cast<const PinScenarioObject*>(shown))
        for (const auto& look : {scenario->GoNormal, scenario->GoMini, scenario->GoSelected}) {
            // Looks that are switched off take no room.
            if (!look || !look->IsActive()) continue;
            for (const Sprite* sprite : look->GetAllInChildren<Sprite>()) {
                const Rect local = sprite->LocalRect();
                // The clearance is added on both sides, so a sprite 10 wide counts as 14.
                const Rect covered =
                    Covered(sprite->Object(), Rect{local.Min - MarkClearance, local.Size + 2 * MarkClearance});
                spot = spot ? Joined(*spot, covered) : covered;
            }
        }
    return spot;
}

// The room of a pin's name and mark, or nothing when no name shows.
std::optional<MapManager::PinRoom> MapManager::RoomOf(const MapPin& pin) {
    const PinBase* shown = pin.PinObject ? pin.PinObject->Get<PinBase>() : nullptr;
    const Label* name = shown ? shown->Title.Get() : nullptr;
    if (!name || name->Text.empty() || !name->Object().ActiveSelf()) return std::nullopt;
    Rect named = Printed(*name);
    // The airport's full name under its ident takes room too.
    if (const Label* description = shown->Description.Get();
        description && !description->Text.empty() && description->Object().ActiveSelf())
        named = Joined(named, Printed(*description));
    // SpotOf has a value here because the name is shown and not empty; this relies on the title
    // having a parent.
    return PinRoom{named, *SpotOf(pin)};
}

// Tells whether a name would be cut off by the edge of the map's picture or lie under one of the
// covering panels. The name comes in scene units and is compared in screen pixels.
bool MapManager::NameCovered(const Rect& name) const {
    // On the screen, in pixels from the bottom left.
    const auto onScreen = [&](float shift) {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vec2 corner :
             {name.Min, name.Max(), Vec2(name.Min.x, name.Max().y), Vec2(name.Max().x, name.Min.y)}) {
            const Vec2 at(camera->WorldToScreen({corner.x + shift, corner.y, 0}));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        return std::pair(low, high);
    };
    // The camera's viewport is a share of the screen, so it is scaled to pixels.
    const Vec2 screen(Screen::Size());
    const Rect picture{camera->Viewport.Min * screen, camera->Viewport.Size * screen};
    auto [low, high] = onScreen(0);
    // A pin of the endless map may stand on the copy a world away until the pass ends: it shows on the nearer one.
    if (dynamic_cast<const MapMoveWorld*>(mapMove.Get()) && mapMove->Map1)
        for (const float shift : {-mapMove->Map1->Scale().x, mapMove->Map1->Scale().x}) {
            const auto [otherLow, otherHigh] = onScreen(shift);
            const auto away = [&](Vec2 from, Vec2 to) { return std::abs((from.x + to.x) / 2 - picture.Center().x); };
            // The copies one map width to the left and right are tried, and the one whose middle
            // is nearest to the picture's middle is used.
            if (away(otherLow, otherHigh) < away(low, high)) std::tie(low, high) = std::pair(otherLow, otherHigh);
        }
    if (low.x < picture.Min.x || low.y < picture.Min.y || high.x > picture.Max().x || high.y > picture.Max().y)
        return true;
    const Rect printed{low, high - low};
    return std::ranges::any_of(NameCovers, [&](const Handle<Widget>& cover) {
        if (!cover || !cover->Object().IsActive()) return false;
        const Rect panel = Covered(cover->Object(), cover->LocalRect());
        // Panels are laid out on the canvas, so their corners are converted to the same pixels
        // before comparing.
        const Vec2 from = Canvas::ToScreen(panel.Min), to = Canvas::ToScreen(panel.Max());
        return Overlap(printed, Rect{from, to - from});
    });
}

// For a pin that is already shown, since its name can be measured only on its object. Without a
// name there is nothing to crowd.
bool MapManager::NameCrowded(const MapPin& pin) const {
    const auto room = RoomOf(pin);
    if (!room) return false;
    if (NameCovered(room->Name)) return true;
    const auto onBatched = [&](const KW_Coordinate& mark) {
        // Exact equality holds for an airport because its pin and its batched mark are made from
        // the same values.
        if (mark.Latitude == pin.Latitude && mark.Longitude == pin.Longitude) return false; // its own
        const Vec2 middle(mapMove->Map1->Position() + CalculateRelativePosition(mark.Latitude, mark.Longitude));
        return Overlap(room->Name, Rect{middle - BatchedMarkHalf, BatchedMarkHalf * 2.0f});
    };
    if (std::ranges::any_of(BatchedMarks, onBatched)) return true;
    return std::ranges::any_of(VisiblePins, [&](const auto& shown) {
        if (shown.get() == &pin) return false;
        // A pin whose name gave way keeps its mark.
        if (const auto spot = SpotOf(*shown); spot && Overlap(room->Name, *spot)) return true;
        const auto other = RoomOf(*shown);
        // Names may not meet, nor may this pin's mark lie under another's name; two marks may
        // overlap.
        return other && (Overlap(room->Name, other->Name) || Overlap(room->Spot, other->Name));
    });
}

// Hides names, not pins, among those forced to stay with DontMatchColliding. Names of the other
// shown pins are fixed and are collected first as obstacles.
void MapManager::GiveWayNames() const {
    std::vector<std::shared_ptr<MapPin>> giving;
    std::vector<Rect> names;
    for (const auto& pin : VisiblePins) {
        if (pin->Force != MapPin::ForceType::DontMatchColliding) {
            if (const auto room = RoomOf(*pin)) names.push_back(room->Name);
            continue;
        }
        PinBase* shown = pin->PinObject ? pin->PinObject->Get<PinBase>() : nullptr;
        if (!shown) continue;
        // The name is shown again before measuring, so one hidden in an earlier pass can return
        // when there is room.
        shown->NameHidden = false;
        ShowAsZoomed(*pin);
        giving.push_back(pin);
    }
    // Every shown pin keeps its mark however crowded, so no name may lie on another's, whichever comes first.
    std::vector<std::pair<const MapPin*, Rect>> marks;
    for (const auto& pin : VisiblePins)
        if (const auto spot = SpotOf(*pin)) marks.emplace_back(pin.get(), *spot);
    const auto runway = [](const std::shared_ptr<MapPin>& pin) {
        const auto* airport = dynamic_cast<const KW_Airport*>(pin->Waypoint.get());
        return airport ? airport->Lenght : 0.0f;
    };
    // Longer runways choose first: lengths 2500, 0 and 3000 are handled as 3000, 2500, 0. Pins
    // without an airport count as 0, and equal ones keep their order.
    std::ranges::stable_sort(giving, std::greater{}, runway);
    for (const auto& pin : giving) {
        const auto room = RoomOf(*pin);
        if (!room) continue;
        const bool crowded =
            NameCovered(room->Name) ||
            std::ranges::any_of(
                names, [&](const Rect& other) { return Overlap(room->Name, other) || Overlap(room->Spot, other); }) ||
            std::ranges::any_of(
                marks, [&](const auto& mark) { return mark.first != pin.get() && Overlap(room->Name, mark.second); });
        if (crowded) {
            pin->PinObject->Get<PinBase>()->NameHidden = true;
            // The hidden state is applied at once, so later measurements no longer find this name.
            // A name that stays becomes an obstacle for the next ones.
            ShowAsZoomed(*pin);
        } else names.push_back(room->Name);
    }
}

// Chooses the shown pins anew. Forced pins keep their objects and go first, while ordinary ones
// compete for the space that is left.
void MapManager::UpdatePinsVisibility() {
    if (!mapMove || !mapMove->Map1) return;
    const Vec2 screen = MapMove::ScreenSize();
    const Vec2 from = CalculateCoordinates({0, 0}), to = CalculateCoordinates(screen);
    const float z = mapMove->Zoom();

    std::vector<std::shared_ptr<MapPin>> candidates;
    for (const auto& pin : Pins) {
        // ShowAlways overrides the zoom window but not the view: a pin outside the view box is
        // still dropped.
        const bool eligible = (pin->InZoomWindow(z) && pin->Force != MapPin::ForceType::ForceHide) ||
                              pin->Force == MapPin::ForceType::ShowAlways;
        if (eligible && InViewBox(*pin, from, to)) candidates.push_back(pin);
    }
    // Higher Force values come first, and equal ones keep the order of Pins.
    std::ranges::stable_sort(candidates, std::greater{}, [](const auto& pin) { return pin->Force; });

    // A copy, because HidePin erases from VisiblePins. All ordinary pins are taken down, as the
    // place for each depends on which others show now.
    const auto shownCopy = VisiblePins;
    for (const auto& pin : shownCopy)
        if (pin->Force == MapPin::ForceType::None || std::ranges::find(candidates, pin) == candidates.end())
            HidePin(*pin);

    // The names that stay are measured as the present zoom shows them.
    for (const auto& pin : VisiblePins) ShowAsZoomed(*pin);
    const auto show = [&](bool ordinary) {
        for (const auto& pin : candidates) {
            const bool givesWay = pin->Force == MapPin::ForceType::None;
            if (pin->PinObject || givesWay != ordinary) continue;
            // Crowded compares positions, so this one must be current.
            pin->Position = PlaceOf(*pin);
            // The distance test comes before an object is taken; the name test below needs the
            // object and has to undo ShowPin when it fails.
            if (givesWay && Crowded(*pin)) continue;
            ShowPin(*pin);
            // Its name gives way to the names already shown.
            ShowAsZoomed(*pin);
            if (givesWay && NameCrowded(*pin)) HidePin(*pin);
        }
    };
    // The order matters: forced pins appear, their names settle, and ordinary pins are then tested
    // against names that no longer change.
    show(false);
    GiveWayNames();
    show(true);
    // Comes last, since pins were placed on the first copy and may belong on the other.
    mapMove->RepositionDoubleMap();
}

// Returns the first pin with this id, or null.
std::shared_ptr<MapPin> MapManager::FindPin(std::string_view id) const {
    const auto found = std::ranges::find(Pins, id, &MapPin::Id);
    return found == Pins.end() ? nullptr : *found;
}

// Gives the pin a scene object and lists it as visible. The pin must be owned by a shared pointer,
// as shared_from_this needs one. A repeated call neither lists it twice nor takes a second object.
void MapManager::ShowPin(MapPin& pin) {
    const std::shared_ptr<MapPin> self = pin.shared_from_this();
    if (std::ranges::find(VisiblePins, self) == VisiblePins.end()) VisiblePins.push_back(self);
    if (pin.PinObject) return;
    // A pool serves the pins whose ResourceName equals its object's name; if it yields nothing,
    // the search goes on to the next.
    for (const auto& pool : PinPool)
        if (pool && pool->Object().Name == pin.ResourceName)
            if (SceneObject* member = pool->PoolInstantiate(pin.Position, {}); member) {
                pin.PinObject = member;
                break;
            }
    if (!pin.PinObject) {
        Log::Warning("{} OUT OF PIN POOL", pin.ResourceName);
        // With no pooled object to be had, a new one is made from the resource; HidePin destroys
        // it unless a pool takes it.
        pin.PinObject = &Scene::Instantiate("kworld/menu/pins/" + pin.ResourceName, pin.Position, {});
        if (PinsHolder) pin.PinObject->SetLayerRecursively(PinsHolder->Layer);
    }
    SceneObject& object = *pin.PinObject;
    SceneObject* holder =
        ActiveMapManager && ActiveMapManager->PinsHolder ? ActiveMapManager->PinsHolder.Get() : PinsHolder.Get();
    if (holder) object.SetParent(holder);
    // Set after the parent, so the pin stands at its scene position whichever holder it hangs
    // under.
    object.SetPosition(pin.Position);
    object.Name = pin.Id;
    if (auto* behaviour = object.Get<PinBase>(); behaviour) behaviour->SetMapPin(self);
}

void MapManager::HidePin(MapPin& pin) {
    if (SceneObject* object = pin.PinObject.Get()) {
        bool pooled = false;
        for (const auto& pool : PinPool)
            if (pool && pool->Object().Name == pin.ResourceName && pool->PoolDestroy(*object)) {
                object->SetParent(&pool->Object());
                pooled = true;
                break;
            }
        // An object that no pool takes back is destroyed.
        if (!pooled) object->Destroy();
    }
    // This may drop a reference to the pin, which is still written to below, so the caller must
    // hold another one.
    std::erase_if(VisiblePins, [&](const auto& shown) { return shown.get() == &pin; });
    pin.PinObject = nullptr;
}

// Moves a pin to a coordinate, longitude in x, and shows it if it has no object yet. A pin set to
// ForceHide that has an object is hidden instead and keeps its old coordinate.
void MapManager::RefreshPin(MapPin& pin, Vec2 coordinate) {
    if (pin.Force == MapPin::ForceType::ForceHide && pin.PinObject) return HidePin(pin);
    pin.SetCoordinate(coordinate);
    pin.Position = PlaceOf(pin);
    if (pin.PinObject) pin.PinObject->SetPosition(pin.Position);
    else ShowPin(pin);
    mapMove->RepositionDoubleMap();
}

void MapManager::ReloadPin(MapPin& pin) {
    // Giving up the object makes RefreshPin take a new one, which is set up again from the pin's
    // present data.
    if (pin.PinObject) HidePin(pin);
    RefreshPin(pin, pin.Coordinate());
}

void MapManager::ClearPins() {
    // The objects are given back while Pins still holds the pins; clearing the lists alone would
    // leave them in the scene.
    for (const auto& pin : std::vector(VisiblePins)) HidePin(*pin);
    Pins.clear();
    VisiblePins.clear();
    BatchedMarks.clear();
}

} // namespace torvane
