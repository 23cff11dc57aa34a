#pragma once

#include "engine/core/Maths.h"

#include <string>
#include <string_view>

namespace torvane {

class SceneObject;

/// Something that a level wants set up at an airport, placed relative to one of its approach markers.
struct KW_AdditionalLevelObject {
    std::string ident;    ///< Of the airport.
    bool reverse = false; ///< At the runway's high end rather than its low one.
    Vec3 localPosition;
    Vec3 localEuler;
    std::string resourcePath;
    bool noAntiZFighting = false; ///< Hangs it from the airport instead of the marker.
    int runway = 0;
    bool isPermanentElement = false; ///< Outlives the airport's tile, and so is made only once.
    std::string id;                  ///< The object's name.
};

namespace KW_Main {

/// Sets up the running level's additional objects for an airport that has just been built.
void LoadAdditionalObjecs(std::string_view airportIdent, SceneObject& airport);

} // namespace KW_Main

} // namespace torvane
