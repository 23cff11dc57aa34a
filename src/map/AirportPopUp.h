#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>
#include <string>

namespace torvane {

class Label;
class MapPin;
class MenuViewWorld;
class CardSlider;

/// The card of the route planner that slides in when an airport is tapped: its ident, name and place, and a button to
/// add it to the route or take it off. Switching airports slides the card out, refills it and slides it back.
class AirportPopUp : public Behaviour {
public:
    Handle<CardSlider> hider;
    std::string currentAirport;
    std::optional<std::string> nextAirport;
    Handle<Label> title, description, detail;
    std::shared_ptr<MapPin> pin;
    Handle<MenuViewWorld> menuViewWorld;
    Handle<SceneObject> ButtomAdd, ButtomRemove;

    void OnCreate() override;

    void ShowAirport(const std::shared_ptr<MapPin>& selectedPin);
    void Hide();
    void Add();
    void Remove();
    void Hided();
    void Showed() {}

private:
    bool Busy() const;
    void ShowButtons(bool inRoute) const;
};

} // namespace torvane
