/*
 * Runs the airport card on the messages its slider sends. ShowAirport notes the wanted airport and
 * sends the card out if it is in view; once it is hidden, Hided fills in the texts, slides it back
 * in and sets the buttons. nextAirport is the airport still waiting for that, currentAirport the
 * one on the card.
 */
#include "map/AirportPopUp.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "map/CardSlider.h"
#include "map/MapManager.h"
#include "map/MapPin.h"
#include "map/MenuViewWorld.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane {

namespace {

bool InRoute(std::string_view ident) {
    return std::ranges::any_of(KW_Main::FlightPlan.points, [&](const auto& point) { return point->Ident == ident; });
}

} // namespace

void AirportPopUp::OnCreate() {
    hider = Object().Get<CardSlider>();
    // The names of the map keep out from under the card where it comes to rest, and come back where it has left.
    const auto refreshNames = [] {
        if (MapManager* map = MapManager::ActiveMapManager) map->UpdatePinsVisibility();
    };
    Listen("Hided", [this, refreshNames] {
        Hided();
        refreshNames();
    });
    Listen("Showed", [this, refreshNames] {
        Showed();
        refreshNames();
    });
}

bool AirportPopUp::Busy() const {
    // The pin changes at the tap while the card still shows the old airport, so the route buttons
    // wait until the card rests in view.
    return !hider || hider->isHide || hider->isMoving;
}

void AirportPopUp::ShowAirport(const std::shared_ptr<MapPin>& selectedPin) {
    if (!hider || !selectedPin) return;
    pin = selectedPin;
    if (hider->isHide) {
        nextAirport = selectedPin->Id;
        // A card still sliding out calls Hided itself at the end of the slide.
        if (!hider->isMoving) Hided();
    } else if (currentAirport != selectedPin->Id) {
        nextAirport = selectedPin->Id;
        hider->Hide();
    }
}

void AirportPopUp::Hided() {
    if (!nextAirport) return;
    const auto airport = KW_Main::getAirport(*nextAirport);
    if (!airport) {
        nextAirport.reset();
        return;
    }
    if (title) title->Text = airport->Ident;
    if (description) description->Text = airport->Name;
    if (detail)
        detail->Text = fmt::format("{}, {}, {} {}", airport->Continent, airport->Country, airport->City,
                                   airport->ToDecimalGradeString());
    // Emptied before the card shows, so that the next slide out does not bring it back.
    currentAirport = *std::exchange(nextAirport, std::nullopt);
    hider->Show();
    ShowButtons(InRoute(currentAirport));
}

void AirportPopUp::Hide() {
    if (hider) hider->Hide();
    // Cancels a switch under way, whose slide out would otherwise end with the card coming back.
    nextAirport.reset();
}

void AirportPopUp::ShowButtons(bool inRoute) const {
    if (ButtomAdd) ButtomAdd->SetActive(!inRoute);
    if (ButtomRemove) ButtomRemove->SetActive(inRoute);
}

void AirportPopUp::Add() {
    Log::Info("Add()");
    if (Busy() || !menuViewWorld || !pin) return;
    Log::Info("Add() ok");
    menuViewWorld->AddToRoute(pin);
    ShowButtons(true);
    Log::Info("Route points with {}: {}", pin->Id,
              std::ranges::count_if(KW_Main::FlightPlan.points, [&](const auto& p) { return p->Ident == pin->Id; }));
}

void AirportPopUp::Remove() {
    if (Busy() || !menuViewWorld || !pin) return;
    menuViewWorld->RemoveFromRoute(pin);
    ShowButtons(false);
}

} // namespace torvane
