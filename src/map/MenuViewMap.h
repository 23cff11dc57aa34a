#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Sprite;

/// The menu view "Map" of the flights that have no world map: the scene seen from straight above the aircraft, with
/// the fog off, while the flight is paused.
class MenuViewMap : public MenuView {
public:
    Handle<SceneObject> MapCamera; ///< Looks down; keeps its own height.
    Handle<Sprite> SpriteAircraft;

    void InitView() override;
    void CloseView() override;
    void Back() override;
    void Resume();
    void restore();
};

} // namespace torvane
