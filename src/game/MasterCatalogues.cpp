/*
 * Fills the aircraft and scenario catalogues from their YAML assets and looks records up by id.
 * The records sit by value in vectors, and the lists of available ones hold pointers into them.
 * Each loader clears both of its lists, reads the records, then collects pointers, and throws if
 * the default id is absent. Later code relies on that default as its fallback.
 */
#include "engine/core/Assets.h"
#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Master.h"

namespace torvane::Master {

namespace {

template <class Item>
Item* FindById(std::vector<Item>& items, std::string_view id) {
    // With duplicate ids the first record wins. The pointer leads into the vector, so adding
    // records may invalidate it.
    const auto found = std::ranges::find(items, id, &Item::ID);
    return found != items.end() ? &*found : nullptr;
}

AircraftItem ReadAircraft(const std::string& id, const Data& row) {
    AircraftItem aircraft;
    aircraft.ID = id;
    aircraft.Name = row["Name"].As<std::string>();
    aircraft.Description = row["Description"].As<std::string>();
    aircraft.CarrierType = row["CarrierType"].Or<std::string>("Carrier");
    aircraft.EmptyWeight = row["EmptyWeight"].As<float>();
    aircraft.InternalFuel = row["InternalFuel"].As<float>();
    aircraft.ExternalFuel = row["ExternalFuel"].As<float>();
    row["CarrierEnabled"].ReadInto(aircraft.CarrierEnabled);
    row["Vertical"].ReadInto(aircraft.Vertical);
    row["isNew"].ReadInto(aircraft.isNew);
    return aircraft;
}

} // namespace

void LoadAircrafts() {
    const Data catalogue = Data::Load("catalogue/aircraft.yaml");
    Aircrafts.clear();
    AircraftsAvailable.clear();
    // All records go in before the loop below takes their addresses, since a growing vector may
    // move its elements.
    for (const auto& [id, row] : catalogue["Types"].Entries()) Aircrafts.push_back(ReadAircraft(id, row));
    for (const Data& id : catalogue["Available"].Items()) {
        // `EnableAircraft` passes over an unknown id, so a mistake in the catalogue has to be
        // caught here.
        if (!FindAircraft(id.As<std::string>())) id.Fail("no such aircraft");
        EnableAircraft(id.As<std::string>());
    }
    // Every choice that cannot be honoured falls back on it.
    if (!FindAircraft(DefaultAircraft))
        throw AssetError(fmt::format("catalogue/aircraft.yaml: there is no type {}, the default one", DefaultAircraft));
}

void LoadScenarios() {
    Scenarios.clear();
    ScenariosAvailable.clear();
    for (const auto& [id, row] : Data::Load("catalogue/scenarios.yaml").Entries())
        Scenarios.push_back({.ID = id,
                             .Scene = row["Scene"].As<std::string>(),
                             .Airports = row["Airports"].As<std::string>(),
                             .isNew = row["isNew"].Or(false),
                             .isStandard = row["isStandard"].Or(false)});
    // A separate loop, because pointers taken while `Scenarios` still grew could be left dangling.
    for (ScenarioItem& scenario : Scenarios) ScenariosAvailable.push_back(&scenario);
    if (!FindScenario(DefaultScenario))
        throw AssetError(
            fmt::format("catalogue/scenarios.yaml: there is no scenario {}, the default one", DefaultScenario));
}

AircraftItem* FindAircraft(std::string_view id) {
    return FindById(Aircrafts, id);
}

ScenarioItem* FindScenario(std::string_view id) {
    return FindById(Scenarios, id);
}

AircraftItem& SelectedAircraftItem() {
    // Corrects `Aircraft` in memory only; the stored choice is not touched. The second search
    // finds a record because `LoadAircrafts` refuses a catalogue without the default.
    if (!FindAircraft(Aircraft)) Aircraft = DefaultAircraft;
    return *FindAircraft(Aircraft);
}

void EnableAircraft(std::string_view id) {
    Log::Info("ABILITO : {}", id);
    AircraftItem* aircraft = FindAircraft(id);
    // An aircraft enabled twice is listed once, at its first place.
    if (aircraft && std::ranges::count(AircraftsAvailable, aircraft) == 0) AircraftsAvailable.push_back(aircraft);
}

std::string GetRandomAircraft() {
    return Random::Pick(AircraftsAvailable)->ID;
}

} // namespace torvane::Master
