/*
 * Fills a tile with the buildings and airports whose coordinates lie in it, and repaints the
 * ground under airfields. A load generates airports and records their layouts in Airfields, from
 * which StampAirfields gets its input; RefreshTerrainElements1 places hand-made airports and
 * records none. Positions derive from the surface's tile number, so the surface must be shaped
 * first. Placed objects hang under Elements and are also listed in the world's
 * InstantiatedElements, which unloading has to keep in step.
 */
#include "world/terrain/KW_TerrainPart.h"

#include "airports/KAirportCompactDatabase.h"
#include "airports/MobileAirportGenerator.h"
#include "world/KW_WorldManager.h"
#include "world/TryInstantiate.h"
#include "world/WorldGrid.h"
#include "world/terrain/LandSurface.h"
#include "world/terrain/PremadeAirport.h"
#include "world/terrain/TileGrid.h"

namespace torvane {
namespace {

// Scene heights of the objects that templates and layouts are built up from.
constexpr float TemplateAnchor = -1128;
constexpr float AirportAnchor = -1130.1f;
/// How far beyond its base an airport's ground was levelled: two pixels of the world's images, and one more for the
/// heights' blending.
constexpr float LevelledPixels = 3;

/// A cell is wider than most airfields, so it counts as one as soon as any of several points in it does.
bool Touches(const KAirportCompactDefinition& layout, const Rect& cell) {
    for (const float z : {0.15f, 0.5f, 0.85f})
        for (const float x : {0.15f, 0.5f, 0.85f})
            if (layout.BaseContains(cell.Min + cell.Size * Vec2(x, z))) return true;
    return false;
}

} // namespace

KW_Coordinate KW_TerrainPart::CoordinateAt(float fraction) const {
    const glm::ivec2 first = Surface->Tile() * Tiles::Pixels;
    // Adding the width before the modulo keeps a column just west of 0 from staying negative. The
    // fraction is added after the wrap, so a tile's east edge never falls back to the image's
    // start.
    const Vec2 pixel = Vec2((first.x + WorldGrid::Width) % WorldGrid::Width, first.y) + fraction * Tiles::Pixels;
    return {WorldGrid::UnwrappedLongitudeFromPixel(pixel.x), WorldGrid::CalculateLatitudeFromPixel(pixel.y)};
}

Rect KW_TerrainPart::Area() const {
    return KW_Coordinate::GetArea(CoordinateAt(0), CoordinateAt(1));
}

Vec3 KW_TerrainPart::PositionOf(const KW_Coordinate& place, float height) const {
    const Vec2 fromCentre =
        (place.Coordinate() - CoordinateAt(0.5f).Coordinate()) * Tiles::MetresPerDegree(place.Latitude);
    // The tile's object stands at its south-west corner, so half a width leads to the centre, from
    // which the offset was measured.
    const Vec2 position = Horizontal(Object().Position()) + TerrainManager->TileWidth / 2 + fromCentre;
    return {position.x, height, position.y};
}

std::vector<std::shared_ptr<KW_Airport>> KW_TerrainPart::Airports() const {
    // This is a copy, so the erasing below leaves the world's own list whole.
    auto airports = KW_WorldManager::instance->Airports;
    std::erase_if(airports, [area = Area()](const auto& airport) { return !area.Contains(airport->Coordinate()); });
    return airports;
}

void KW_TerrainPart::CreateTerrainElements() {
    PlaceBuildings();
    for (const auto& airport : Airports()) PlaceAirport(*airport);
}

void KW_TerrainPart::RefreshTerrainElements1() {
    PlaceBuildings();
    for (const auto& airport : Airports())
        PlacePremadeAirport(*airport, *Elements, PositionOf(*airport, TemplateAnchor));
}

void KW_TerrainPart::DestroyTerrainElements() {
    // The records hold handles to objects that the base class destroys next, so they go together.
    Airfields.clear();
    TerrainTile::DestroyTerrainElements();
}

void KW_TerrainPart::PlaceBuildings() {
    KW_WorldManager& world = *KW_WorldManager::instance;
    for (const KW_Building& building : world.Buildings) {
        if (!Area().Contains(building.Coordinate())) continue;
        Log::Info("{}", building.ResourceName);
        if (SceneObject* object =
                TryInstantiate(building.ResourceName, *Elements, PositionOf(building, TemplateAnchor)))
            world.InstantiatedElements.emplace_back(object);
    }
}

void KW_TerrainPart::PlaceAirport(const KW_Airport& airport) {
    KW_WorldManager& world = *KW_WorldManager::instance;
    Log::Info("Loading airport:{}", airport.Ident);
    SceneObject& object = Elements->AddChild(airport.Ident + "_airport");
    object.SetPosition(PositionOf(airport, AirportAnchor));
    // Listed before the layout is looked up, so an airport without a layout still leaves an object
    // that unloading can find and remove.
    world.InstantiatedElements.emplace_back(&object);

    auto layout = world.AirportCompactDatabase->Get(airport.Ident);
    if (!layout) return Log::Error("Airport compact definition missing: {}", airport.Ident);
    // The record copies the layout and must come before Build, which takes it by move.
    Airfields.push_back({&object, *layout});
    object.Add<MobileAirportGenerator>().Build(std::move(*layout));
}

void KW_TerrainPart::StampAirfields(const std::vector<const Airfield*>& airfields) {
    const float cellSize = TerrainManager->TileWidth / Tiles::Cells;
    std::vector<glm::ivec2> cells;
    std::vector<LandSurface::NearAirfield> around;
    for (const Airfield* airfield : airfields) {
        // The tile's corner as seen from the airfield's object, because the layout's base points
        // are relative to that object.
        const Vec2 corner = Horizontal(Object().Position() - airfield->Object->Position());
        Bounds base;
        for (const Vec3 point : airfield->Layout.basePoints) base.Include(point);
        if (base.IsEmpty()) continue;
        // The world's sea level is its height 0.
        const float level = airfield->Object->Position().y + airfield->Layout.AirportElevation;
        const Vec2 reach(LevelledPixels * TerrainManager->TileWidth / Tiles::Pixels);
        // Turns the widened base into a range of cells, clamped to the tile, with an exclusive
        // end. Edges at 2.6 and 5.2 cells give 2 and 6, so columns 2 to 5 are tested. An airfield
        // wholly off the tile gives an empty range.
        const glm::ivec2 first = glm::max((Horizontal(base.Min) - reach - corner) / cellSize, 0.0f);
        const glm::ivec2 end = glm::min((Horizontal(base.Max) + reach - corner) / cellSize + 1.0f, float(Tiles::Cells));
        for (int z = first.y; z < end.y; ++z)
            for (int x = first.x; x < end.x; ++x)
                if (Touches(airfield->Layout, {corner + Vec2(x, z) * cellSize, Vec2(cellSize)}))
                    cells.emplace_back(x, z);
                else around.push_back({{x, z}, level});
    }
    // One call covers all the airfields, so the splat map is replaced once at most.
    Surface->Object().Get<LandSurface>()->ElaborateTerrainAirportSplats(cells, around);
}

} // namespace torvane
