/*
 * Reads and writes waypoint rows and looks up what a type code means. Description and IconId both
 * go through one table of kinds, so a new code needs a single entry there.
 */
#include "world/KW_Waypoint.h"

#include "engine/core/Log.h"
#include "world/TableLine.h"

namespace torvane {
namespace {

struct Kind {
    std::string_view Code;
    std::string_view Description;
    int IconId;
};

constexpr Kind Kinds[] = {
    {"L", "COORDN-FIX", 1}, {"B", "AWY-INTXN", 1}, {"1", "REP-PT", 1}, {"6", "MIL-REP-PT", 1}, {"9", "NRS-WAYPOINT", 1},
    {"D", "GPS-WP", 2},     {"2", "RNAV-WP", 2},   {"7", "VFR-WP", 2}, {"8", "WAYPOINT", 2},   {"C", "MIL-WAYPOINT", 2},
    {"A", "VORTAC", 4},     {"J", "VOR/TACAN", 4}, {"E", "VOR", 5},    {"I", "VOT", 5},        {"M", "TVOR", 5},
    {"O", "TVOR/DME", 5},   {"5", "VOR/DME", 5},   {"4", "NDB", 6},    {"Q", "UHF/NDB", 6},    {"G", "NDB/DME", 6},
    {"F", "TACAN", 7},      {"X", "AIRPORT", 8}};

// The code must match whole: "5" gives "VOR/DME" and icon 5. For an unknown code the result's Code
// still points into the caller's text.
Kind KindOf(std::string_view code) {
    const Kind* found = std::ranges::find(Kinds, code, &Kind::Code);
    return found != std::end(Kinds) ? *found : Kind{code, "-", 999};
}

} // namespace

KW_Waypoint KW_Waypoint::Parse(std::string_view line) {
    KW_Waypoint point;
    // The uid stays empty unless all four fields were read.
    if (TableLine(line).Read(point.Latitude, point.Longitude, point.Type, point.Ident)) point.DeriveUid();
    else Log::Warning("value:{}", line);
    return point;
}

std::string_view KW_Waypoint::Description() const {
    return KindOf(Type).Description;
}

int KW_Waypoint::IconId() const {
    return KindOf(Type).IconId;
}

std::string KW_Waypoint::ToString() const {
    return fmt::format("{};{};{};{}\n", Latitude, Longitude, Type, Ident);
}

// Call it once the fields are set; it does not follow later changes. LIPX gives, for example,
// "WPXLIPX10.8885X45.3957", longitude first.
void KW_Waypoint::DeriveUid() {
    uid = fmt::format("WP{}{}{}X{}", Type, Ident, Longitude, Latitude);
}

} // namespace torvane
