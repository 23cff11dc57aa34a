#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class RotateAR1;
class Slider;

/// The chosen aircraft close up, turned by the player's drags, with its figures and its fuel. The model is built at
/// once in the stand named after the aircraft; Home keeps the fuel and takes the model away, while Back keeps the
/// fuel only until the game ends.
class MenuViewAircraft : public MenuView {
public:
    Handle<Label> LblAircraftTitle, LblAircraftDetails, LblFuel;
    Handle<Slider> SldFuel;
    /// The stands, each named after the aircraft that it can show.
    std::vector<Handle<SceneObject>> Aircrafts;
    /// The model viewer that carries the stands; it starts each opening from its default angle.
    Handle<RotateAR1> Viewer;
    /// The model that the view built.
    Handle<SceneObject> aircraft;

    void InitView() override;
    void FuelChanged();
    void Home();

private:
    void ShowModel();
};

/// The model viewer alone: the stands of its viewer show the chosen aircraft by themselves.
class MenuViewAircraft1 : public MenuView {
public:
    Handle<RotateAR1> Viewer;

    void InitView() override;
    void Extra();
};

} // namespace torvane
