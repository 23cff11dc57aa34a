/*
 * Turns one table row into an airport and gives its texts for menus and logs. Parse reads ten
 * columns in order, drops the row number, shortens the name and derives the uid last, from the
 * fields just read.
 */
#include "world/KW_Airport.h"

#include "world/TableLine.h"

namespace torvane {
namespace {

// Each saving is tried only while the name is still over 35 characters. A name of 37 with one " -
// " drops to 35 and so keeps its " Airport".
std::string Shortened(std::string name) {
    constexpr int LongestName = 35;
    constexpr std::pair<std::string_view, std::string_view> Savings[] = {{" - ", "-"}, {" / ", "/"}, {" Airport", ""}};
    for (const auto& [from, to] : Savings)
        if (Text::Length(name) > LongestName) name = Text::Replace(name, from, to);
    return name;
}

} // namespace

std::optional<KW_Airport> KW_Airport::Parse(std::string_view line) {
    KW_Airport airport;
    std::string number;
    if (!TableLine(line).Read(number, airport.Ident, airport.Name, airport.Latitude, airport.Longitude,
                              airport.Continent, airport.Country, airport.City, airport.Orientation, airport.Lenght))
        return std::nullopt;
    airport.Name = Shortened(airport.Name);
    airport.DeriveUid();
    return airport;
}

std::string KW_Airport::MenuDescription() const {
    return Text::ToUpper(fmt::format("{} {} {}", Ident, City, Country));
}

std::string KW_Airport::ToString() const {
    return fmt::format("[KW_Airport {} {} {} {} {} {} {} {}]", uid, Ident, Continent, Country, City, Name, Latitude,
                       Longitude);
}

} // namespace torvane
