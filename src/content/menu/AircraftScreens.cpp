#include "content/aircraft/model/AircraftGeometry.h"
#include "content/flight/Sheet.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuStage.h"
#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Master.h"
#include "menus/home/AircraftMenu.h"
#include "menus/home/AircraftPresentationEvent.h"
#include "menus/home/RotateAR1.h"
#include "menus/selection/AircraftViews.h"

namespace torvane::MenuParts {

namespace {

using namespace Theme;

/// Models are made to fit within this many metres, so that the viewer's camera, 20 m out, stays clear of them.
constexpr float FitWithin = 22;
constexpr float LeftWidth = 400, RightWidth = 440;
/// The models stand this far above the point that the camera turns about, which lifts them clear of the panels below.
constexpr Vec3 Raised{0, 3, 0};

/// The scale that fits an aircraft to the viewer, and its middle in its own axes.
struct Fit {
    float Scale;
    Vec3 Middle;
};

Fit FitOf(std::string_view id) {
    const Bounds& extent = AircraftGeometry::Of(id).Extent;
    const float largest = std::max(extent.Size().x, extent.Size().z);
    return {largest > FitWithin ? FitWithin / largest : 1, extent.Center()};
}

/// A dark disc under a model, where its feet are, so that it stands on something in the sky.
void AddDisc(SceneObject& stand, std::string_view id, const Fit& fit) {
    // Wide enough to catch the whole shadow of the model, nose to tail and tip to tip.
    const Vec3 size = AircraftGeometry::Of(id).Extent.Size();
    const float radius = 0.56f * std::max(size.x, size.z),
                ground = -AircraftGeometry::Of(id).ParkedHeight - fit.Middle.y;
    stand.AddChild("Disc", {0, ground - 0.05f, 0})
        .Add<MeshRenderer>(Shapes::Cylinder(radius, radius, 0.1f, 48), Material::Lit(Color::Hex(0x1b2533), 0.6f));
}

/// Lists the aircraft that have a menu model.
std::vector<std::string> ModelIds() {
    std::vector<std::string> ids;
    for (const AircraftItem& item : Master::Aircrafts)
        if (Assets::Exists("aircraft/" + item.ID + "/shape.yaml")) ids.push_back(item.ID);
    return ids;
}

/// A model viewer high over the sea, where the camera sees only sky and water round the model. The viewer's camera
/// keeps to world z = -20, so the viewer stands at z = 0.
constexpr Vec3 ViewerSpot{-1800, 260, 0};

RotateAR1& AddViewer(SceneObject& scene, std::string_view name, SceneObject& camera) {
    SceneObject& object = scene.AddChild(name, ViewerSpot);
    auto& viewer = object.Add<RotateAR1>();
    viewer.AutoRotate = false;
    viewer.AircraftCamera = &camera;
    object.SetActive(false);
    return viewer;
}

/// While its view is open, the camera is the viewer's; on leaving, the viewer hides and the camera drifts again.
class ViewerStage : public MenuStage {
public:
    Handle<RotateAR1> Viewer;

    void OnEnable() override {
        Camera* camera = Viewer ? Borrow() : nullptr;
        if (!camera) return;
        Viewer->AircraftCamera = &camera->Object();
        Viewer->Object().SetActive(true);
    }
    void OnDisable() override {
        if (!Viewer || !Viewer->Object().ActiveSelf()) return;
        // A model left up in the air comes down again where it was before it is seen next.
        for (auto* event : Viewer->Object().GetAllInChildren<AircraftPresentationEvent>())
            if (event->isPlaying) event->Stop();
        Viewer->Object().SetActive(false);
        GiveBack();
    }
};

/// Shows only the stand of the chosen aircraft, so that each comes into view as it is chosen.
class ChosenStand : public Behaviour {
public:
    void OnFrame(float /*dt*/) override {
        for (SceneObject* stand : Object().Children()) stand->SetActive(stand->Name == Master::Aircraft);
    }
};

/// The viewer's aircraft, each on a stand that turns and loads it when it is first chosen.
void AddTurntables(RotateAR1& viewer) {
    SceneObject& stands = viewer.Object().AddChild("Stands");
    stands.Add<ChosenStand>();
    for (const std::string& id : ModelIds()) {
        const Fit fit = FitOf(id);
        SceneObject& stand = stands.AddChild(id, Raised);
        stand.SetLocalScale(Vec3(fit.Scale));
        SceneObject& container = stand.AddChild("Container", -fit.Middle);
        auto& menu = stand.Add<AircraftMenu>();
        menu.AircraftID = id;
        menu.Container = &container;
        AddDisc(stand, id, fit);
        stand.SetActive(false);
    }
}

/// The viewer's stands for the aircraft view: one for each aircraft, named after it, where the view builds its model.
std::vector<Handle<SceneObject>> AddStands(RotateAR1& viewer) {
    std::vector<Handle<SceneObject>> stands;
    SceneObject& parent = viewer.Object().AddChild("Stands");
    for (const std::string& id : ModelIds()) {
        const Fit fit = FitOf(id);
        SceneObject& stand = parent.AddChild(id, Raised - fit.Middle * fit.Scale);
        stand.SetLocalScale(Vec3(fit.Scale));
        stands.emplace_back(&stand);
    }
    return stands;
}

/// Shows the chosen aircraft's name whenever its view opens.
class ChosenName : public Behaviour {
public:
    void OnEnable() override {
        if (auto* label = Object().Get<Label>()) label->Text = Master::SelectedAircraftItem().Name;
    }
};

void AddAircraftView(MenuMaster& menus, SceneObject& scene, SceneObject& camera) {
    auto& view = Kit::View<MenuViewAircraft>(menus, "Aircraft");
    RotateAR1& viewer = AddViewer(scene, "AircraftViewer", camera);
    view.Viewer = &viewer;
    view.Aircrafts = AddStands(viewer);
    view.Object().Add<ViewerStage>().Viewer = &viewer;
    Kit::Header(view, "aircraft_title");

    Sheet about(*view.Main, Pivots::BottomLeft, LeftWidth);
    view.LblAircraftTitle = &Kit::Heading(about.Content(), "", about.RowStart(34), LeftWidth, Pivots::Left);
    about.BeginStretch();
    Label& details = about.AddParagraph(8 * SmallSize * 1.25f);
    about.FollowText(about.EndStretch(), details);
    details.FontSize = SmallSize;
    details.Tint = Muted;
    view.LblAircraftDetails = &details;

    Sheet fuel(*view.Main, Pivots::BottomRight, RightWidth);
    fuel.AddCaption("hangar_fuel_caption");
    view.SldFuel = &Kit::SliderBar(fuel.Content(), "aircraft_fuel_slider", fuel.Row(40), RightWidth,
                                   [&view](float) { view.FuelChanged(); });
    view.LblFuel = &Kit::Line(fuel.Content(), "", fuel.Row(24), RightWidth);
    view.LblFuel->FontSize = SmallSize + 1;
    fuel.AddRule();
    fuel.AddButtons({{"aircraft_home", "home", Calls(view, &MenuViewAircraft::Home)}});
    view.FirstControlFocus = &view.SldFuel->Object();
}

void AddModelView(MenuMaster& menus, SceneObject& scene, SceneObject& camera) {
    auto& view = Kit::View<MenuViewAircraft1>(menus, "Aircraft1");
    RotateAR1& viewer = AddViewer(scene, "ModelViewer", camera);
    view.Viewer = &viewer;
    AddTurntables(viewer);
    view.Object().Add<ViewerStage>().Viewer = &viewer;
    Kit::Header(view, "aircraft_view_title");

    constexpr float Width = 520;
    Sheet sheet(*view.Main, Pivots::Bottom, Width);
    Kit::Heading(sheet.Content(), "", sheet.Row(34), Width).Object().Add<ChosenName>();
    Label& hint = Kit::Line(sheet.Content(), "aircraft_drag_hint", sheet.Row(24, Gap), Width);
    hint.FontSize = SmallSize;
    hint.Tint = Muted;
    sheet.AddRule();
    const auto buttons = sheet.AddButtons({{"aircraft_gear", "up",
                                            [stands = Handle<SceneObject>(viewer.Object().FindChild("Stands"))] {
                                                if (!stands) return;
                                                if (SceneObject* chosen = stands->FindChild(Master::Aircraft))
                                                    ToggleEvents(*chosen);
                                            }},
                                           {"aircraft_back", "back", Calls(view, &MenuView::Back)}});
    view.FirstControlFocus = &buttons.front()->Object();
}

} // namespace

void AddAircraftViews(MenuMaster& menus, SceneObject& scene, SceneObject& camera) {
    AddAircraftView(menus, scene, camera);
    AddModelView(menus, scene, camera);
}

} // namespace torvane::MenuParts
