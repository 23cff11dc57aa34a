#include "menus/home/AircraftHome.h"

#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "menus/widgets/ActivityIndicator.h"

#include <fmt/format.h>

namespace torvane {

std::string MenuModelPath(std::string_view id) {
    return fmt::format("Aircrafts/{}/AircraftMenu", id);
}

SceneObject* LoadMenuModel(std::string_view id, SceneObject& container) {
    if (!Scene::HasTemplate(MenuModelPath(id))) return nullptr;
    SceneObject& model = Scene::Instantiate(MenuModelPath(id), &container);
    model.SetLocalPosition({});
    model.SetLocalRotation(Quat(1, 0, 0, 0));
    return &model;
}

void ShowModelSpinner(bool shown) {
    if (!ActivityIndicator::Instance) return;
    if (shown) ActivityIndicator::Instance->Show(false);
    else ActivityIndicator::Instance->Hide();
}

std::string AircraftHome::Shown() const {
    return Container && Container->ChildCount() > 0 ? Container->Child(0).Name : "";
}

void AircraftHome::OnEnable() {
    if (!Container || Master::Aircraft == Shown()) return;
    if (Container->ChildCount() > 0) {
        SceneObject& old = Container->Child(0);
        // It stays the first child until the frame ends; unnamed and hidden, it shows nothing and matches nothing.
        old.Name.clear();
        old.SetActive(false);
        old.Destroy();
    }
    loading = true;
    ShowModelSpinner(true);
    StartRoutine(Load(Master::Aircraft), "Load");
}

void AircraftHome::OnFrame(float dt) {
    if (Rotate) Object().RotateLocal({0, DegreesPerSecond * dt, 0});
}

void AircraftHome::OnDisable() {
    if (!std::exchange(loading, false)) return;
    StopRoutine("Load");
    ShowModelSpinner(false);
}

Routine AircraftHome::Load(std::string id) {
    // The model is built on the next frame, not the one that chose the aircraft.
    co_await WaitFrame();
    if (Container)
        if (SceneObject* model = LoadMenuModel(id, *Container)) model->Name = id;
    loading = false;
    ShowModelSpinner(false);
}

} // namespace torvane
