#pragma once

#include "airports/KAirportCompactDefinition.h"
#include "world/KW_Airport.h"
#include "world/terrain/TerrainTile.h"

namespace torvane {

/// A solid tile of the real world, with the landmarks and airports that lie in it.
class KW_TerrainPart : public TerrainTile {
public:
    /// An airport that stands on the tile.
    struct Airfield {
        Handle<SceneObject> Object;
        KAirportCompactDefinition Layout;
    };

    std::vector<Airfield> Airfields;

    /// The tile's extent: x is longitude, within ±180, and y latitude.
    Rect Area() const;
    /// Paints the ground under those airfields that reach onto this tile.
    void StampAirfields(const std::vector<const Airfield*>& airfields);
    /// Like a load's own step, but with airports from hand-made templates in place of generated ones.
    void RefreshTerrainElements1();

private:
    void CreateTerrainElements() override;
    void DestroyTerrainElements() override;

    void PlaceBuildings();
    void PlaceAirport(const KW_Airport& airport);
    std::vector<std::shared_ptr<KW_Airport>> Airports() const;
    /// The coordinate of a point given in fractions of the tile.
    KW_Coordinate CoordinateAt(float fraction) const;
    Vec3 PositionOf(const KW_Coordinate& place, float height) const;
};

} // namespace torvane
