#include "menus/selection/AircraftViews.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Master.h"
#include "menus/framework/MenuMaster.h"
#include "menus/home/AircraftHome.h"
#include "menus/home/RotateAR1.h"
#include "menus/settings/SettingViews.h"

namespace torvane {

namespace {

/// Swings the viewer's camera in from straight ahead, with the stands turned by `yaw` degrees.
void ResetViewer(RotateAR1* viewer, float yaw) {
    if (!viewer) return;
    viewer->Reset();
    viewer->Object().SetLocalEulerAngles({0, yaw, 0});
}

} // namespace

void MenuViewAircraft::InitView() {
    MenuView::InitView();
    ResetViewer(Viewer, 90);
    const AircraftItem& item = Master::SelectedAircraftItem();
    if (LblAircraftTitle) LblAircraftTitle->Text = item.Name;
    if (LblAircraftDetails) LblAircraftDetails->Text = item.Details();
    ShowModel();
    const float fuel = Master::SelectedAircraftItem().GetSettingFuel();
    if (SldFuel) SldFuel->ShowValue(fuel);
    if (LblFuel) LblFuel->Text = MenuViewHangar::FuelText(item, fuel);
}

void MenuViewAircraft::ShowModel() {
    // A view opened again starts from empty stands, or every opening would add a model to the last.
    for (const auto& stand : Aircrafts)
        if (stand) stand->DestroyChildren();
    aircraft = nullptr;
    for (const auto& stand : Aircrafts) {
        if (!stand || stand->Name != Master::Aircraft) continue;
        SceneObject* model = LoadMenuModel(stand->Name, *stand);
        if (!model) continue;
        aircraft = model;
        // It floats here: a shadow would have nothing to fall on.
        if (SceneObject* shadow = model->FindDescendant("Shadow", Search::IncludeInactive)) shadow->SetActive(false);
    }
}

void MenuViewAircraft::FuelChanged() {
    if (!SldFuel) return;
    AircraftItem& item = Master::SelectedAircraftItem();
    item.SetSettingFuel(SldFuel->Value());
    if (LblFuel) LblFuel->Text = MenuViewHangar::FuelText(item, SldFuel->Value());
}

void MenuViewAircraft::Home() {
    Master::SelectedAircraftItem().SaveSettingFuel();
    if (aircraft) aircraft->Destroy();
    aircraft = nullptr;
    MenuMaster::instance->LoadView("Home");
}

void MenuViewAircraft1::InitView() {
    MenuView::InitView();
    ResetViewer(Viewer, 0);
}

void MenuViewAircraft1::Extra() {
    MenuMaster::instance->LoadView("Extra");
}

} // namespace torvane
