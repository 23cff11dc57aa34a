#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Keeps the chosen aircraft standing at its object in the menu's scene: whenever the choice changes, the model that
/// stood there goes and the new one is built.
class MenuShowcase : public Behaviour {
public:
    /// Builds the model of an aircraft type under the object given.
    std::function<void(SceneObject&, std::string_view)> BuildModel;

    const std::string& Shown() const { return shown; }

    void OnStart() override { Refresh(); }
    void OnFrame(float) override { Refresh(); }

private:
    void Refresh();

    std::string shown;
};

} // namespace torvane
