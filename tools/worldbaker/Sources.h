/*
 * Builds the path of each input from two roots, the downloaded folder and the baker's own data.
 * Paths are put together at each call, so Downloads may be set after construction, as the command
 * line does.
 */
#pragma once

#include "Files.h"

namespace torvane::baker {

/// Where each source lies: in the folder that `fetch-sources.sh` fills, or beside the baker.
struct Sources {
    Path Downloads;
    // The build has to define BAKER_DATA as a path.
    Path Own = BAKER_DATA;

    Path EarthMaps() const { return Downloads / "debian/usr/share/marble/data/maps/earth"; }
    Path Shapes() const { return Downloads / "debian/usr/share/magics/10m"; }

    Path HeightTiles() const { return EarthMaps() / "srtm/3"; }
    Path HeightScale() const { return Own / "height-scale.csv"; }
    Path SatellitePicture() const { return EarthMaps() / "bluemarble/bluemarble.jpg"; }
    Path Land() const { return Shapes() / "ne_10m_land.shp"; }
    // PaintRivers also opens the .dbf table of the same name beside this file.
    Path Rivers() const { return Shapes() / "ne_10m_rivers_lake_centerlines.shp"; }
    Path Cities() const { return Shapes() / "ne_10m_populated_places_simple.dbf"; }
    Path Airports() const { return Downloads / "airports/dist/airports.sqlite"; }
    Path Countries() const { return Downloads / "countries/data/countries.json"; }
    Path Waypoints() const { return Own / "waypoints.csv"; }
    Path WeatherReports() const { return Own / "weather-reports-2017-07-29.txt"; }
    Path Landmarks() const { return Own / "landmarks.txt"; }
};

} // namespace torvane::baker
