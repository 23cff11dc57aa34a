/*
 * Loads an aircraft's shape file when constructed and turns its entries into points and colours on
 * request.
 */
#include "content/aircraft/model/Shape.h"

#include <fmt/format.h>

namespace torvane {

Shape::Shape(std::string_view id)
    : file(Data::Load(fmt::format("aircraft/{}/shape.yaml", id))), origin(file["origin"].As<float>()) {}

Vec3 Shape::Point(const Data& value) const {
    const auto given = value.As<Vec3>();
    return Point(given.x, given.y, given.z);
}

Color Shape::Colour(const Data& value) const {
    const auto name = value.As<std::string>();
    // The file's own names come first, so a file can redefine "white"; anything unmatched is read
    // as a colour value.
    if (file["colours"][name]) return Colour(name);
    if (name == "white") return Swatches::White;
    if (name == "dark") return Swatches::Dark;
    if (name == "metal") return Swatches::Metal;
    return value.As<Color>();
}

} // namespace torvane
