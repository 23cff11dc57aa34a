/*
 * Turns building codes into scene objects made from templates under the kit's folder. A terminal's
 * code is five numbers: they pick patterns from the header's tables, Parts() expands these into
 * template names with a storey for each, and Build() stacks them in steps of FLOOR_HEIGHT. A tower
 * or hangar code holds one index, which picks a single whole template. Build() writes the code
 * back as the target's name, which the ChangeIf methods read later. Park() and addCollider() add
 * to the target without clearing it, so they must come after Build(), which destroys the target's
 * children.
 */
#include "airports/KAirportDesignerBuilding.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "world/TableLine.h"

#include <charconv>
#include <fmt/format.h>
#include <random>

namespace torvane {
namespace {

constexpr std::string_view TerminalPrefix = "STDB_";
constexpr std::string_view Folder = "kworld/buildings/";

// Hands back at least one piece, an empty one if need be, because Clamped() and Parts() index the
// result without a check.
std::vector<std::string> Pieces(std::string_view pattern) {
    std::vector<std::string> pieces;
    for (std::string_view piece : Text::Split(pattern, ';')) pieces.emplace_back(piece);
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

// Repeats the last piece for indexes past the end: "2;2;5" gives 2, 2, 5 for storeys 0 to 2 and 5
// again for storey 7. The reference lives only as long as the vector.
const std::string& Clamped(const std::vector<std::string>& pieces, int index) {
    return pieces[std::clamp(index, 0, int(pieces.size()) - 1)];
}

// Accepts the text only if the whole of it is a number, so "" and "3a" fail. The second still
// leaves 3 in `value`, so a caller must drop it on false.
bool ReadInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

struct Box {
    Vec3 Centre, Size;
};

} // namespace

std::optional<KAirportDesignerBuilding> KAirportDesignerBuilding::DecodeByString(std::string_view name) {
    if (!name.starts_with(TerminalPrefix)) return std::nullopt;
    const auto pieces = Text::Split(name, '_');
    KAirportDesignerBuilding building;
    // The order of the numbers in the code; it must match CodeName().
    int* fields[] = {&building.build_type, &building.shape_type, &building.floor_type, &building.floor_number,
                     &building.roof_type};
    // Piece 0 is the prefix, so field i comes from piece i + 1, and pieces after the fifth number
    // are ignored. Ranges are not checked here: "STDB_0_99_0_3_0" decodes, and IsValid() then
    // refuses it.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        if (i + 1 >= pieces.size() || !ReadInt(pieces[i + 1], *fields[i])) return std::nullopt;
    return building;
}

std::string KAirportDesignerBuilding::CodeName() const {
    return fmt::format("STDB_{}_{}_{}_{}_{}", build_type, shape_type, floor_type, floor_number, roof_type);
}

std::string KAirportDesignerBuilding::ToString() const {
    return fmt::format("KAirportDesignerBuilding\nBuild_type={}\nShape_type={}\nFloor_type={}\nFloor_number={}\n"
                       "Roof_type={}",
                       build_type, shape_type, floor_type, floor_number, roof_type);
}

// Guards the table lookups of the methods below. The number of storeys has no upper bound here;
// the limit of MostStoreys is applied by the Floor_number() setter.
bool KAirportDesignerBuilding::IsValid() const {
    return build_type >= 0 && build_type < int(building_types.size()) && shape_type >= 0 &&
           shape_type < int(building_shapes.size()) && floor_type >= 0 && floor_type < int(building_floors.size()) &&
           floor_number >= 0 && roof_type >= 0 && roof_type < RoofCount;
}

// Returns a copy, since the pieces that Clamped() refers into are gone when the statement ends.
std::string KAirportDesignerBuilding::shape(std::string_view pattern, int storey) {
    return Clamped(Pieces(pattern), storey);
}

// For shape "ret;ret;l", floors "1;2", 4 storeys and roof 0 this gives gfloor_ret_1 at 0,
// floor_ret_2 at 1, cap_ret_1 and floor_l_2 at 2, floor_l_2 at 3 and roof_l_1 at 4. The numbers of
// caps and roofs in the names count from 1.
std::vector<std::pair<std::string, int>> KAirportDesignerBuilding::Parts() const {
    std::vector<std::pair<std::string, int>> parts;
    if (!IsValid()) {
        Log::Error("The building {} is out of the kit's range", CodeName());
        return parts;
    }
    const std::vector<std::string> footprints = Pieces(building_shapes[shape_type]);
    const std::vector<std::string> variants = Pieces(building_floors[floor_type]);
    const std::string roof = std::to_string(roof_type + 1);
    const auto add = [&](std::string_view kind, std::string_view footprint, int storey, std::string_view variant) {
        parts.emplace_back(fmt::format("{}_{}_{}", kind, footprint, variant), storey);
    };

    std::string previous = Clamped(footprints, 0);
    if (!previous.empty()) {
        // An empty first variant means no special ground floor: ";4" puts an ordinary floor of
        // variant 4 on storey 0.
        if (!variants[0].empty()) add("gfloor", previous, 0, variants[0]);
        else add("floor", previous, 0, Clamped(variants, 1));
    }
    int storey = 1;
    // A pattern longer than the number of storeys wins, so that each of its footprints is built;
    // with 0 storeys the ground floor still stands.
    for (; storey < std::max(floor_number, int(footprints.size())); ++storey) {
        const std::string& current = Clamped(footprints, storey);
        // The cap closes the lower footprint at the level where the new one starts. There are
        // three cap variants, so roof types from 2 up share cap 3. Above an empty storey there is
        // nothing to close, as at storey 1 of ";pass".
        if (current != previous && !previous.empty())
            add("cap", previous, storey, std::to_string(std::clamp(roof_type, 0, 2) + 1));
        if (!current.empty()) add("floor", current, storey, Clamped(variants, storey));
        previous = current;
    }
    // The loop leaves `storey` one above the last floor, which is the level of the roof.
    if (const std::string& top = Clamped(footprints, storey); !top.empty()) add("roof", top, storey, roof);
    return parts;
}

void KAirportDesignerBuilding::Build(SceneObject& target) const {
    target.DestroyChildren();
    // An invalid code gives no parts, so building_types is not indexed with it; the target then
    // ends up empty but named.
    for (const auto& [part, storey] : Parts()) {
        const std::string path = fmt::format("{}{}/{}", Folder, building_types[build_type], part);
        if (!Scene::HasTemplate(path)) {
            Log::Error("{} NON ESISTE", path);
            continue;
        }
        SceneObject& object = Scene::Instantiate(path, &target);
        object.SetLocalPosition(AxisY * (FLOOR_HEIGHT * float(storey)));
        object.SetLocalRotation({});
    }
    target.Name = CodeName();
}

void KAirportDesignerBuilding::AddPart(SceneObject& parent, std::string_view kind, std::string_view footprint,
                                       int storey, std::string_view variant) const {
    const std::string path = fmt::format("{}{}/{}_{}_{}", Folder, building_types[build_type], kind, footprint, variant);
    if (!Scene::HasTemplate(path)) return Log::Error("{} NON ESISTE", path);
    Scene::Instantiate(path, &parent).SetLocalPosition(AxisY * (FLOOR_HEIGHT * float(storey)));
}

// A seed of 13 picks set 13 % 8 = 5 for the ground footprint. A missing set is passed over without
// a log entry.
void KAirportDesignerBuilding::Park(SceneObject& target, unsigned seed) const {
    if (!IsValid() || building_types[build_type] != "hub") return;
    const std::string footprint = shape(building_shapes[shape_type], 0);
    const std::string path = fmt::format("{}hub/parked_{}_{}", Folder, footprint, seed % ParkedSets);
    if (Scene::HasTemplate(path)) Scene::Instantiate(path, &target);
}

float KAirportDesignerBuilding::Height() const {
    // Counts storeys as Parts() does, so the height reaches the roof's level:
    // "ret;ret;stond;stond;pass;pass" with 3 storeys is 6 * 3 = 18 m.
    const int storeys = IsValid() ? int(Pieces(building_shapes[shape_type]).size()) : 1;
    return FLOOR_HEIGHT * float(std::max({1, floor_number, storeys}));
}

void KAirportDesignerBuilding::addCollider(SceneObject& target) const {
    if (!IsValid()) return;
    const float h = Height();
    std::string footprint;
    // The lowest storey that has a footprint decides the boxes for the full height, even where
    // upper storeys differ or the ground is empty.
    for (const std::string& piece : Pieces(building_shapes[shape_type]))
        if (!piece.empty()) {
            footprint = piece;
            break;
        }
    const auto boxes = [&](std::initializer_list<Box> list) {
        for (const Box& box : list) target.Add<Collider>(BoxShape{box.Size}, box.Centre);
    };
    // Takes the centre in plan and the size; the middle at h / 2 puts the underside at y = 0. For
    // "ret", (-20, 40, 40, 80) covers x -40 to 0 and z 0 to 80.
    const auto at = [&](float x, float z, float width, float depth) { return Box{{x, h / 2, z}, {width, h, depth}}; };
    if (footprint == "ret" || footprint == "stond") boxes({at(-20, 40, 40, 80)});
    else if (footprint == "l") boxes({at(-10, 30, 20, 60), at(-20, 70, 40, 20)});
    else if (footprint == "pass") boxes({at(-20, 5, 40, 10)});
    else if (footprint == "s")
        boxes({at(-20, 5, 40, 10), at(-20, 75, 40, 10), at(-10, 30, 20, 40), at(-30, 50, 20, 40)});
    else if (footprint == "c") boxes({at(-20, 10, 40, 20), at(-20, 70, 40, 20), at(-10, 40, 20, 40)});
    else if (footprint == "i") boxes({at(-20, 10, 40, 20), at(-20, 70, 40, 20), at(-20, 40, 20, 40)});
    else if (footprint == "esa") {
        const Box wing = at(-20, 34.5f, 40, 69.2f);
        target.Add<Collider>(BoxShape{wing.Size}, wing.Centre);
        // The other two wings are turned by 60 and 120 degrees. A box is given only a centre and a
        // size, so each turned one needs a child object to carry its rotation.
        for (const auto& [place, turn] : {std::pair(Vec3(-40, 0, 0), 60.0f), {Vec3(-59.89f, 0, 34.47f), 120.0f}}) {
            SceneObject& part = target.AddChild("Wing", place);
            part.SetLocalEulerAngles({0, turn, 0});
            part.Add<Collider>(BoxShape{wing.Size}, wing.Centre);
        }
    } else Log::Error("SHAPE NOT FOUND!");
}

// The order of the draws is part of the result: moving one changes which building a seed gives.
void KAirportDesignerBuilding::Randomize(int seed) {
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    build_type = 0;
    // Shape 11 is ";pass", which has nothing on the ground, so it is drawn again.
    do shape_type = between(0, 12);
    while (shape_type == 11);
    floor_type = between(0, 14);
    floor_number = between(3, 6);
    roof_type = between(0, RoofCount - 1);
}

void KAirportDesignerOtherBuilding::Build(SceneObject& target, std::string_view code) {
    int index = 0;
    // Without an underscore, find() + 1 wraps to 0 and the whole code is tried as the number.
    // "TWR_3" leaves "3", which is the fourth entry, tower04.
    const std::string_view number = code.substr(std::min(code.find('_') + 1, code.size()));
    if (isHangar(code) && ReadInt(number, index)) Build(target, index, HANGAR_PREFIX, hangars, HANGAR_DIR);
    else if (isTower(code) && ReadInt(number, index)) Build(target, index, TOWER_PREFIX, towers, TOWER_DIR);
}

void KAirportDesignerOtherBuilding::Build(SceneObject& target, int index, std::string_view prefix,
                                          std::span<const std::string_view> list, std::string_view directory) {
    // The clearing and naming come before the checks, so a failed build drops the old model but
    // still carries the code that was asked for.
    target.DestroyChildren();
    target.Name = fmt::format("{}{}", prefix, index);
    if (index < 0 || index >= int(list.size()))
        return Log::Error("There is no building {}{} in the kit", prefix, index);
    const std::string path = fmt::format("{}{}/{}", Folder, directory, list[index]);
    if (!Scene::HasTemplate(path)) return Log::Error("{} NON ESISTE", path);
    Scene::Instantiate(path, &target);
}

bool KAirportDesignerOtherBuilding::isTower(const SceneObject& target) {
    return isTower(target.Name);
}

bool KAirportDesignerOtherBuilding::isHangar(const SceneObject& target) {
    return isHangar(target.Name);
}

void KAirportDesignerOtherBuilding::CreateRandomTower(SceneObject& target, int seed) {
    std::mt19937 random(seed);
    Build(target, std::uniform_int_distribution(0, int(towers.size()) - 1)(random), TOWER_PREFIX, towers, TOWER_DIR);
}

void KAirportDesignerOtherBuilding::CreateRandomHangar(SceneObject& target, int seed) {
    std::mt19937 random(seed);
    Build(target, std::uniform_int_distribution(0, int(hangars.size()) - 1)(random), HANGAR_PREFIX, hangars,
          HANGAR_DIR);
}

void KAirportDesignerOtherBuilding::ChangeIfTower(SceneObject& target) {
    int index = 0;
    if (!isTower(target) || !ReadInt(std::string_view(target.Name).substr(TOWER_PREFIX.size()), index)) return;
    // The step wraps at the end of the list: with 13 towers, "TWR_12" becomes "TWR_0".
    Build(target, (index + 1) % int(towers.size()), TOWER_PREFIX, towers, TOWER_DIR);
}

void KAirportDesignerOtherBuilding::ChangeIfHangar(SceneObject& target) {
    int index = 0;
    if (!isHangar(target) || !ReadInt(std::string_view(target.Name).substr(HANGAR_PREFIX.size()), index)) return;
    Build(target, (index + 1) % int(hangars.size()), HANGAR_PREFIX, hangars, HANGAR_DIR);
}

// Only looks up the name, so "HGR_2" gives kworld/buildings/hangar/hangar_c whether or not that
// template exists.
std::string KAirportDesignerOtherBuilding::TemplateOf(std::string_view code) {
    int index = 0;
    const std::string_view number = code.substr(std::min(code.find('_') + 1, code.size()));
    if (!ReadInt(number, index)) return {};
    const auto pick = [&](std::span<const std::string_view> list, std::string_view directory) {
        return index >= 0 && index < int(list.size()) ? fmt::format("{}{}/{}", Folder, directory, list[index])
                                                      : std::string();
    };
    if (isHangar(code)) return pick(hangars, HANGAR_DIR);
    if (isTower(code)) return pick(towers, TOWER_DIR);
    return {};
}

} // namespace torvane
