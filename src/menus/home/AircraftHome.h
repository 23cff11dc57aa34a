#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// One stand that always shows the chosen aircraft: whenever it wakes to find another aircraft chosen, it takes the
/// old model away and loads the menu model of the new one under `Container`, behind the spinner.
class AircraftHome : public Behaviour {
public:
    static constexpr float DegreesPerSecond = 30;

    /// Holds the model as its first child, named after its aircraft.
    Handle<SceneObject> Container;
    /// Turns the stand about its own vertical axis.
    bool Rotate = true;

    /// The aircraft that the model of `Container` shows; empty without one.
    std::string Shown() const;

    void OnEnable() override;
    void OnFrame(float dt) override;
    /// A load cut short leaves no spinner behind, and is made again on waking.
    void OnDisable() override;

private:
    Routine Load(std::string id);

    bool loading = false;
};

/// The menu model of an aircraft, at "Aircrafts/ID/AircraftMenu".
std::string MenuModelPath(std::string_view id);
/// Builds it under `container`, at its origin; null when the aircraft has none.
SceneObject* LoadMenuModel(std::string_view id, SceneObject& container);
/// The scene's spinner, shown while a menu model loads; it leaves the menu usable.
void ShowModelSpinner(bool shown);

} // namespace torvane
