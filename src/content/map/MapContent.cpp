#include "content/map/MapContent.h"

#include "content/ui/MenuKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "game/scene/Layers.h"
#include "map/AirportPopUp.h"
#include "map/CardSlider.h"
#include "map/KLineRender.h"
#include "map/KW_Route.h"
#include "map/KW_WaypointRender.h"
#include "map/MapDetail.h"
#include "map/MapInGame.h"
#include "map/MapManager.h"
#include "map/MapMoveWorld.h"
#include "map/MapPalette.h"
#include "map/MapZoom.h"
#include "map/MenuViewMap.h"
#include "map/MenuViewWorld.h"
#include "map/PinAircraft.h"
#include "map/SceneObjectPool.h"
#include "menus/flight/MenuViewInGame.h"

namespace torvane {

namespace {

using namespace Theme;

/// The planner's world: 4 scene units by 2.625, the whole Mercator image.
constexpr Vec3 PlannerScale{4, 2.625f, 1};
/// The in-flight map: 2 scene units to the loaded block.
constexpr float FlightMapScale = 2;
/// The map camera stands back from the map, which lies at z = 0; pins lie a little before it.
constexpr float CameraBack = 10, PinLift = 1;
/// The in-flight map lies under the flight's own cameras, so that the cockpit's inset stays on top of it.
constexpr int PlannerCameraDepth = 50, FlightMapCameraDepth = -1, OverheadCameraDepth = 20;
/// Of the planner's line and icon batches, in scene units and in the world picture's space.
constexpr float RouteLineScale = 0.06f, RouteIconScale = 0.04f;
/// Of the in-flight map's line batch.
constexpr float FlightLineScale = 0.1f;

// Pins.

struct PinParts {
    SceneObject& Main;
    SceneObject& Face; ///< Its widgets are in canvas units.
};

/// A pin's object: its behaviour on the root, and the part that keeps its size on the screen.
PinParts AddParts(SceneObject& root, PinBase& pin) {
    SceneObject& main = root.AddChild("Main");
    SceneObject& face = main.AddChild("Face", {0, 0, -PinLift});
    face.SetLocalScale({2 / Canvas::Height, 2 / Canvas::Height, 1});
    pin.Main = &main;
    return {main, face};
}

Label& PinLabel(SceneObject& face, std::string_view name, Vec2 at, float size, Color tint, Vec2 pivot,
                Typeface typeface = Typeface::Regular) {
    SceneObject& object = face.AddChild(name, {at, 0});
    auto& label = object.Add<Label>("", size, tint);
    label.Pivot = pivot;
    label.Face = typeface;
    label.Shadow = Night.WithAlpha(0.85f);
    label.SingleLine = true;
    return label;
}

Sprite& Mark(SceneObject& parent, std::string_view name, std::string_view sprite, Vec2 size, Color tint, Vec2 at = {}) {
    SceneObject& object = parent.AddChild(name, {at, 0});
    return object.Add<Sprite>(sprite, size, tint);
}

/// An airport of the planner: far off a dot, near its runway, ident and name.
void BuildAirportLabel(SceneObject& root) {
    auto& pin = root.Add<PinScenarioObject>();
    pin.ZoomDetailLimit = 0.012f;
    auto [main, face] = AddParts(root, pin);
    pin.GoMini = &Mark(face, "Mini", "disc", {7, 7}, Ink.WithAlpha(0.85f)).Object();
    SceneObject& normal = face.AddChild("Normal");
    Mark(normal, "Ring", "ring", {18, 18}, Ink);
    Mark(normal, "Runway", "pill", {5, 24}, Ink);
    pin.GoNormal = &normal;
    pin.GoSelected = &Mark(face, "Selected", "ring", {22, 22}, Amber).Object();
    pin.Title = &PinLabel(face, "Title", {0, -14}, 15, Ink, Pivots::Top, Typeface::Bold);
    pin.Description = &PinLabel(face, "Description", {0, -32}, 12, Muted, Pivots::Top);
}

void BuildCity(SceneObject& root, Color tint) {
    auto& pin = root.Add<PinCity>();
    // Far out, the names shrink no further than to some 8 pixels.
    pin.ZoomDetailLimit = 0.6f;
    auto [main, face] = AddParts(root, pin);
    Mark(face, "Dot", "disc", {5, 5}, tint);
    // Many of these show at once: no shadow, which would double what they cost to draw.
    pin.Title = &PinLabel(face, "Title", {6, 0}, 15, tint, Pivots::Left);
    pin.Title->Shadow = Color::Grey(0, 0);
}

void BuildSelection(SceneObject& root, Color tint) {
    auto& pin = root.Add<PinSelection>();
    auto [main, face] = AddParts(root, pin);
    Mark(face, "Ring", "ring", {34, 34}, tint);
    Mark(face, "Glow", "glow", {44, 44}, tint.WithAlpha(0.35f));
}

/// A point of the route: a disc with its ident, always in detail.
void BuildRoutePoint(SceneObject& root, Color tint, float size) {
    auto& pin = root.Add<PinScenarioObject>();
    pin.ZoomDetailLimit = 2;
    auto [main, face] = AddParts(root, pin);
    SceneObject& normal = face.AddChild("Normal");
    Mark(normal, "Halo", "disc", {size + 8, size + 8}, Night.WithAlpha(0.8f));
    Mark(normal, "Disc", "disc", {size, size}, tint);
    pin.GoNormal = &normal;
    pin.Title = &PinLabel(face, "Title", {0, size / 2 + 4}, 16, tint, Pivots::Bottom, Typeface::Bold);
}

/// A waypoint: its icon is in the batch, so the pin is only its name.
void BuildWaypointLabel(SceneObject& root) {
    auto& pin = root.Add<PinScenarioObject>();
    pin.ZoomDetailLimit = 2;
    auto [main, face] = AddParts(root, pin);
    pin.Title = &PinLabel(face, "Title", {8, 6}, 12, Amber, Pivots::BottomLeft, Typeface::Mono);
}

/// An airport on the in-flight map: its square is in the batch; the pin is its ident and name.
void BuildFlightAirport(SceneObject& root) {
    auto& pin = root.Add<PinScenarioObject>();
    pin.ZoomDetailLimit = 0.3f;
    auto [main, face] = AddParts(root, pin);
    pin.GoMini = &Mark(face, "Mini", "disc", {4, 4}, Ink).Object();
    pin.Title = &PinLabel(face, "Title", {0, -10}, 15, Ink, Pivots::Top, Typeface::Bold);
    pin.Description = &PinLabel(face, "Description", {0, -28}, 12, Muted, Pivots::Top);
}

void BuildAircraft(SceneObject& root) {
    auto& pin = root.Add<PinAircraft>();
    auto [main, face] = AddParts(root, pin);
    SceneObject& compass = face.AddChild("Compass");
    Mark(compass, "Ring", "ring", {64, 64}, Green.WithAlpha(0.5f));
    Mark(compass, "North", "disc", {6, 6}, Green, {0, 32});
    pin.compass = &compass;
    SceneObject& icon = face.AddChild("Icon");
    Mark(icon, "Plane", "plane", {34, 34}, Amber);
    pin.aircraft.emplace_back(&icon);
    pin.compassText = &PinLabel(face, "Heading", {0, -38}, 14, Green, Pivots::Top, Typeface::Mono);
}

struct PinTemplate {
    std::string_view Name;
    void (*Build)(SceneObject&);
};

constexpr PinTemplate PinTemplates[] = {
    {"AirportLabel", BuildAirportLabel},
    {"CityBlack", [](SceneObject& root) { BuildCity(root, Muted); }},
    {"City", [](SceneObject& root) { BuildCity(root, Muted); }},
    {"PinSelection", [](SceneObject& root) { BuildSelection(root, Amber); }},
    {"PinSelectionInGame", [](SceneObject& root) { BuildSelection(root, Amber); }},
    {"PinMissionTargetInGame", [](SceneObject& root) { BuildSelection(root, Green); }},
    {"RoutePointStart", [](SceneObject& root) { BuildRoutePoint(root, Green, 16); }},
    {"RoutePointMiddle", [](SceneObject& root) { BuildRoutePoint(root, Amber, 12); }},
    {"RoutePointEnd", [](SceneObject& root) { BuildRoutePoint(root, Amber, 16); }},
    {"RoutePointWaypoint", BuildWaypointLabel},
    {"RoutePoint", BuildFlightAirport},
    {"Aircraft", BuildAircraft},
};

void AddPools(SceneObject& parent, MapManager& map, std::initializer_list<std::pair<std::string_view, int>> sizes) {
    SceneObject& pools = parent.AddChild("Pools");
    for (const auto& [name, count] : sizes) {
        SceneObject& pool = pools.AddChild(name);
        for (int i = 0; i < count; ++i) Scene::Instantiate(std::string("kworld/menu/pins/") + std::string(name), &pool);
        for (SceneObject* member : pool.Children()) member->SetActive(false);
        map.PinPool.emplace_back(&pool.Add<SceneObjectPool>());
    }
}

// The map itself.

/// One panel draws all the shown pins, in a few batches. It lies among the map's meshes, which would otherwise be
/// drawn over it.
void AddPinPanel(SceneObject& holder) {
    holder.Add<Panel>().InWorld = true;
}

std::shared_ptr<Material> PictureMaterial(std::string_view picture) {
    auto material = Material::Unlit();
    material->MainTexture = Texture::Load(picture, {.Repeat = false, .Mipmaps = true});
    return material;
}

MeshRenderer& AddQuad(SceneObject& parent, std::string_view name, Vec3 at, Vec3 scale,
                      std::shared_ptr<Material> material) {
    SceneObject& object = parent.AddChild(name, at);
    object.SetLocalScale(scale);
    return object.Add<MeshRenderer>(Shapes::Quad({1, 1}), std::move(material));
}

std::shared_ptr<Material> LineMaterial(Color tint) {
    auto material = Material::Translucent("Unlit", Blend::Alpha, tint);
    material->DepthTest = false;
    return material;
}

Camera& AddMapCamera(SceneObject& root, int depth, float zoom) {
    SceneObject& object = root.AddChild("MapCamera", {0, 0, -CameraBack});
    auto& camera = object.Add<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = zoom;
    camera.NearClip = 0.1f;
    camera.FarClip = 2 * CameraBack;
    camera.Layers = MaskOf(Layers::Map);
    camera.Depth = depth;
    camera.UseFog = false;
    camera.Background = MapPalette::Sea;
    return camera;
}

MeshRenderer& AddAirspaceHolder(SceneObject& parent, std::string_view name) {
    return parent.AddChild(name, {0, 0, -0.02f})
        .Add<MeshRenderer>(std::shared_ptr<Mesh>(), LineMaterial(Color::Hex(0x7FB2FF, 0.55f)));
}

KLineRender& AddRouteLine(SceneObject& root) {
    SceneObject& object = root.AddChild("Route");
    object.Add<MeshRenderer>(std::shared_ptr<Mesh>(), LineMaterial(Amber.WithAlpha(0.9f)));
    return object.Add<KLineRender>();
}

template <class T>
T& AddIconBatch(SceneObject& root, std::string_view name, std::shared_ptr<Material> material) {
    SceneObject& object = root.AddChild(name);
    object.Add<MeshRenderer>(std::shared_ptr<Mesh>(), std::move(material));
    return object.Add<T>();
}

std::shared_ptr<Material> IconMaterial() {
    auto material = Material::Translucent("Unlit", Blend::Alpha);
    material->MainTexture = Texture::Load("kworld/menu/icons.png", {.Repeat = false});
    material->DepthTest = false;
    return material;
}

/// The planner's map, which wraps at the date line. Returns its camera's object.
SceneObject& BuildPlannerMap(SceneObject& root, MenuViewWorld& view) {
    auto world = PictureMaterial("kworld/menu/world.png");
    MeshRenderer& first = AddQuad(root, "Map1", {}, PlannerScale, world);
    AddQuad(root, "Map2", {-PlannerScale.x, 0, 0}, PlannerScale, world);

    auto heights = std::make_shared<Material>();
    heights->Shader = "MapHeights";
    heights->Set("Texel", Vec2(1.0f / (MapDetail::Tiles * MapDetail::TilePixels)));
    MeshRenderer& detail = AddQuad(first.Object(), "Detail", {0, 0, -0.01f}, {1 / 16.0f, 4 / 42.0f, 1}, heights);

    SceneObject& holder = first.Object().AddChild("PinsHolder");
    holder.SetLocalScale(1.0f / PlannerScale);
    AddPinPanel(holder);

    Camera& camera = AddMapCamera(root, PlannerCameraDepth, 0.6f);
    SceneObject& eye = camera.Object();
    auto& move = eye.Add<MapMoveWorld>();
    move.Map1 = &first.Object();
    move.Map2 = root.FindChild("Map2");
    move.Polar = false;
    move.MapSizePixelsX = 16384;
    move.MapSizePixelsY = 10752;
    auto& manager = eye.Add<MapManager>();
    manager.PinsHolder = &holder;
    eye.Add<MapZoom>();

    auto& details = eye.Add<MapDetail>();
    details.cameraRef = &camera;
    details.mapMove = &move;
    details.map = &first.Object();
    details.detailQuad = &detail;
    details.Airspace00 = &AddAirspaceHolder(first.Object(), "Airspace00");
    details.Airspace10 = &AddAirspaceHolder(first.Object(), "Airspace10");
    details.Airspace01 = &AddAirspaceHolder(first.Object(), "Airspace01");
    details.Airspace11 = &AddAirspaceHolder(first.Object(), "Airspace11");
    move.mapDetail = &details;

    // The batches ride on the first copy. Their own scales make their widths and sizes: the line's 0.1 z + 0.005
    // comes to 2 to 7 pixels, and a waypoint's icon to a square of 0.0026 scene units.
    SceneObject& lineSpace = first.Object().AddChild("RouteSpace");
    lineSpace.SetLocalScale(Vec3(RouteLineScale, RouteLineScale, 1) / PlannerScale);
    auto& route = eye.Add<KW_Route>();
    route.mapManager = &manager;
    route.lineRendererMap1 = &AddRouteLine(lineSpace);
    SceneObject& iconSpace = first.Object().AddChild("IconSpace");
    iconSpace.SetLocalScale({RouteIconScale, RouteIconScale, 1});

    view.Map1 = &first.Object();
    view.mapManager = &manager;
    view.waypointMap = &AddIconBatch<KW_WaypointRender>(iconSpace, "Waypoints", IconMaterial());
    // As many cities as the spacing lets a 21:9 screen show at the opening zoom, some 510, so that none is loaded
    // and destroyed again at each pass.
    AddPools(root, manager,
             {{"AirportLabel", 220},
              {"CityBlack", 520},
              {"PinSelection", 2},
              {"RoutePointStart", 4},
              {"RoutePointMiddle", 16},
              {"RoutePointEnd", 4},
              {"RoutePointWaypoint", 40}});
    return eye;
}

void BuildAirportCard(MenuViewWorld& view, SceneObject& main) {
    constexpr Vec2 Size{400, 250};
    SceneObject& edge = Kit::Edge(main, Pivots::Right, {-Margin - Size.x / 2, 0});
    SceneObject& card = Kit::Card(edge, {}, Size);
    view.mapManager->NameCovers.emplace_back(card.Get<Sprite>());
    auto& hider = card.Add<CardSlider>();
    hider.HiddenOffset = {Size.x + 2 * Margin, 0, 0};
    auto& popup = card.Add<AirportPopUp>();
    popup.menuViewWorld = &view;
    const float left = -Size.x / 2 + Padding, top = Size.y / 2 - Padding;
    popup.title = &Kit::Title(card, "", {left, top}, Size.x - 2 * Padding, Pivots::TopLeft);
    popup.title->Tint = Amber;
    popup.description = &Kit::Line(card, "", {left, top - 52}, Size.x - 2 * Padding, Pivots::TopLeft);
    popup.detail = &Kit::Paragraph(card, "", {left, top - 86}, {Size.x - 2 * Padding, 56});
    popup.detail->FontSize = SmallSize;
    popup.detail->Tint = Muted;
    const Vec2 button{0, -Size.y / 2 + Padding + ControlHeight / 2};
    popup.ButtomAdd =
        &Kit::Primary(card, "map_add", button, Size.x - 2 * Padding, Calls(popup, &AirportPopUp::Add), "next").Object();
    popup.ButtomRemove =
        &Kit::Secondary(card, "map_remove", button, Size.x - 2 * Padding, Calls(popup, &AirportPopUp::Remove), "close")
             .Object();
    view.airportPopup = &popup;
}

void BuildRouteBar(MenuViewWorld& view, SceneObject& main) {
    constexpr Vec2 Size{560, 2 * Padding + ControlHeight + 40};
    SceneObject& edge = Kit::Edge(main, Pivots::BottomLeft, {Margin + Size.x / 2, Margin + Size.y / 2});
    SceneObject& card = Kit::Card(edge, {}, Size);
    view.mapManager->NameCovers.emplace_back(card.Get<Sprite>());
    const float left = -Size.x / 2 + Padding, top = Size.y / 2 - Padding;
    Kit::Caption(card, "map_distance", {left, top}, 0, Pivots::TopLeft);
    view.LblTotalDistance = &Kit::Readout(card, "0.0 nm", {Size.x / 2 - Padding, top}, BodySize, Pivots::TopRight);
    view.LblTotalDistance->Tint = Amber;
    constexpr float Width = 248;
    const float y = -Size.y / 2 + Padding + ControlHeight / 2;
    view.resetButton = &Kit::Secondary(card, "map_reset", {-Size.x / 2 + Padding + Width / 2, y}, Width,
                                       Calls(view, &MenuViewWorld::Reset), "restart")
                            .Object();
    view.confirmButton = &Kit::Primary(card, "map_confirm", {Size.x / 2 - Padding - Width / 2, y}, Width,
                                       Calls(view, &MenuViewWorld::Confirm), "check")
                              .Object();
}

/// Holds a plate behind a text at the text's printed size, in every language, so that the map's names under it
/// do not cross it.
class PlateBehindText : public Behaviour {
public:
    PlateBehindText(Sprite& plate, const Label& text, Vec2 border) : plate(&plate), text(&text), border(border) {}

    void OnLateFrame(float /*dt*/) override {
        if (plate && text) plate->Size = text->PrintedSize() + 2.0f * border;
    }

private:
    Handle<Sprite> plate;
    Handle<const Label> text;
    Vec2 border;
};

void BuildHint(MenuViewWorld& view, SceneObject& main) {
    // Between the header and the right edge of the narrowest screen, held to that edge so that the header's title
    // keeps its room on a 4:3 screen.
    constexpr float HintWidth = 600;
    constexpr Vec2 PlateBorder{10, 5};
    // At the top, clear of the route's card and the airport's.
    SceneObject& edge = Kit::Edge(main, Pivots::TopRight, {-Margin, -Margin - 14});
    Sprite& plate = Kit::Shape(edge, "key", PlateBorder, {}, Night.WithAlpha(0.75f));
    plate.Pivot = Pivots::TopRight;
    view.mapManager->NameCovers.emplace_back(&plate);
    Label& hint = Kit::Caption(edge, Master::InputKeyboard ? "map_hint_mouse" : "map_hint_touch", {}, HintWidth,
                               Pivots::TopRight);
    hint.Shadow = Night.WithAlpha(0.9f);
    edge.Add<PlateBehindText>(plate, hint, PlateBorder);
}

} // namespace

void RegisterMapContent() {
    for (const PinTemplate& pin : PinTemplates)
        Scene::RegisterTemplate(std::string("kworld/menu/pins/") + std::string(pin.Name), pin.Build);
    Scene::Register("worldmap", [](SceneObject& scene) {
        MenuMaster& menus = Kit::Switcher(Kit::Screen(scene), "World");
        AddMapViews(menus);
    });
}

void AddMapViews(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewWorld>(menus, "World");
    // At the top of the scene, out of the canvas, whose camera alone would draw it.
    SceneObject& root = Scene::Create("WorldMap", [&view](SceneObject& map) { BuildPlannerMap(map, view); });
    root.SetLayerRecursively(Layers::Map);
    root.SetActive(false);
    view.MapRoot = &root;

    Kit::Header(view, "map_title");
    BuildRouteBar(view, *view.Main);
    BuildAirportCard(view, *view.Main);
    BuildHint(view, *view.Main);
}

Camera& AddOverheadEye(SceneObject& scene, std::string_view name) {
    SceneObject& eye = scene.AddChild(name, {0, 3000, 0});
    eye.SetEulerAngles({90, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.Orthographic = true;
    // Wide enough to show the nearest land and the way to it, not only the sea about the aircraft.
    camera.OrthographicSize = 9000;
    camera.FarClip = 6000;
    return camera;
}

void AddFlightMap(SceneObject& scene, MenuMaster& menus) {
    SceneObject& root = scene.AddChild("MapInGame");
    auto& panel = root.Add<MapInGame>();
    // The block's own height image, coloured as the planner's detail is.
    auto mercator = std::make_shared<Material>();
    mercator->Shader = "MapHeights";
    mercator->Set("Texel", Vec2(1.0f / 512));
    panel.MapMercatorMaterial = mercator;
    panel.MapPolarNorthMaterial = PictureMaterial("kworld/menu/polar_north.png");
    panel.MapPolarSouthMaterial = PictureMaterial("kworld/menu/polar_south.png");
    MeshRenderer& map = AddQuad(root, "Map", {}, Vec3(FlightMapScale, FlightMapScale, 1), mercator);
    panel.Map = &map.Object();
    SceneObject& holder = map.Object().AddChild("PinsHolder");
    holder.SetLocalScale(Vec3(1 / FlightMapScale, 1 / FlightMapScale, 1));
    AddPinPanel(holder);
    panel.Airspace00 = &AddAirspaceHolder(map.Object(), "Airspace00");
    panel.Airspace10 = &AddAirspaceHolder(map.Object(), "Airspace10");
    panel.Airspace01 = &AddAirspaceHolder(map.Object(), "Airspace01");
    panel.Airspace11 = &AddAirspaceHolder(map.Object(), "Airspace11");

    Camera& camera = AddMapCamera(root, FlightMapCameraDepth, 0.2f);
    SceneObject& eye = camera.Object();
    auto& move = eye.Add<MapMove>();
    move.Map1 = &map.Object();
    auto& manager = eye.Add<MapManager>();
    manager.PinsHolder = &holder;
    eye.Add<MapZoom>();
    // The batches ride on the map, in scene units; the line's own space makes its width.
    SceneObject& batches = map.Object().AddChild("Batches");
    batches.SetLocalScale(Vec3(1 / FlightMapScale, 1 / FlightMapScale, 1));
    SceneObject& lineSpace = map.Object().AddChild("RouteSpace");
    lineSpace.SetLocalScale(Vec3(FlightLineScale / FlightMapScale, FlightLineScale / FlightMapScale, 1));
    auto& route = eye.Add<KW_Route>();
    route.mapManager = &manager;
    route.lineRendererMap1 = &AddRouteLine(lineSpace);
    // One world only: the copies of the wrapping map would draw a ghost of a long route here.
    route.fromMapIndex = route.toMapIndex = 0;
    panel.ActiveMapManager = &manager;
    panel.Route = &route;

    auto squares = Material::Translucent("Unlit", Blend::Alpha, Ink.WithAlpha(0.9f));
    squares->DepthTest = false;
    panel.AirportRender = &AddIconBatch<KQuadsRender>(batches, "Airports", squares);
    panel.WaypointRender = &AddIconBatch<KW_WaypointRender>(batches, "Waypoints", IconMaterial());
    AddPools(root, manager,
             {{"RoutePoint", 80},
              {"City", 80},
              {"RoutePointWaypoint", 120},
              {"Aircraft", 1},
              {"PinSelectionInGame", 1},
              {"PinMissionTargetInGame", 1}});
    root.SetLayerRecursively(Layers::Map);

    // Its labels, on the screen.
    SceneObject& canvas = *menus.Object().Parent();
    SceneObject& corner = Kit::Edge(canvas, Pivots::TopLeft, {Margin, -Margin - 84});
    panel.m_Coordinates = &corner.AddChild("Coordinates");
    panel.currentCoordinate = &Kit::Readout(*panel.m_Coordinates, "", {}, BodySize, Pivots::TopLeft);
    panel.currentCoordinate->Shadow = Night.WithAlpha(0.9f);
    panel.m_Selection = &corner.AddChild("Selection", {0, -34, 0});
    panel.customNaviLabel = &Kit::Readout(*panel.m_Selection, "", {}, BodySize, Pivots::TopLeft);
    panel.customNaviLabel->Tint = Amber;
    panel.customNaviLabel->Shadow = Night.WithAlpha(0.9f);
    panel.m_Coordinates->SetActive(false);
    panel.m_Selection->SetActive(false);
    root.SetActive(false);

    if (auto* inGame = dynamic_cast<MenuViewInGame*>(menus.GetView("InGame"))) inGame->mapInGame = &root;

    // The overhead view of the flights without a world map.
    auto& overhead = Kit::View<MenuViewMap>(menus, "Map");
    Camera& above = AddOverheadEye(scene, "OverheadCamera");
    SceneObject& eyeAbove = above.Object();
    above.Depth = OverheadCameraDepth;
    above.Layers = ~MaskOf(Layers::Interface, Layers::Cockpit, Layers::Map);
    eyeAbove.SetActive(false);
    overhead.MapCamera = &eyeAbove;
    Kit::Header(overhead, "flight_map");
    overhead.SpriteAircraft = &Kit::Icon(*overhead.Main, "plane", {}, 40, Amber);
    SceneObject& bottom = Kit::Edge(*overhead.Main, Pivots::Bottom, {0, Margin + ControlHeight / 2});
    overhead.FirstControlFocus =
        &Kit::Primary(bottom, "flight_resume", {}, 300, Calls(overhead, &MenuViewMap::Resume), "play").Object();
}

} // namespace torvane
