#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class SceneObject;

/// A terminal, stacked from parts of the building kit by a code "STDB_type_shape_floors_storeys_roof": a footprint for
/// each storey from the ground up, a floor variant for each, caps where the footprint changes and a roof on top.
class KAirportDesignerBuilding {
public:
    static constexpr std::array<std::string_view, 2> building_types = {"hub", "park"};
    static constexpr std::array<std::string_view, 13> building_shapes = {"ret",
                                                                         "i",
                                                                         "c",
                                                                         "s",
                                                                         "esa",
                                                                         "pass",
                                                                         "l",
                                                                         "stond",
                                                                         "ret;ret;l",
                                                                         "ret;ret;stond",
                                                                         "ret;ret;i",
                                                                         ";pass",
                                                                         "ret;ret;stond;stond;pass;pass"};
    static constexpr std::array<std::string_view, 15> building_floors = {
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "1;2", ";4", "2;2;5", "4;5", "2;7", ";5;6;5;5;4"};
    static constexpr int RoofCount = 39;
    static constexpr float FLOOR_HEIGHT = 3;
    static constexpr int MostStoreys = 10;
    /// Every footprint that a shape names, and how many variants each kind of part has.
    static constexpr std::array<std::string_view, 8> Footprints = {"ret", "i", "c", "s", "esa", "pass", "l", "stond"};
    static constexpr int FloorVariants = 9, CapVariants = 3;
    /// Sets of aircraft that can stand at the gates of a hub's footprint.
    static constexpr int ParkedSets = 8;

    int build_type = 0, shape_type = 0, floor_type = 0, floor_number = 0, roof_type = 0;

    /// These wrap round their tables; the number of storeys is held to 0..10.
    void Build_type(int value) { build_type = Wrap(value, int(building_types.size())); }
    void Shape_type(int value) { shape_type = Wrap(value, int(building_shapes.size())); }
    void Floor_type(int value) { floor_type = Wrap(value, int(building_floors.size())); }
    void Floor_number(int value) { floor_number = std::clamp(value, 0, MostStoreys); }
    void Roof_type(int value) { roof_type = Wrap(value, RoofCount); }

    /// Null unless the code is a terminal's.
    static std::optional<KAirportDesignerBuilding> DecodeByString(std::string_view name);
    std::string CodeName() const;
    std::string ToString() const;
    /// Whether the code's numbers all name entries of the tables.
    bool IsValid() const;

    /// The footprint of a storey: the pattern's entry, the last one repeating.
    static std::string shape(std::string_view pattern, int storey);
    /// The parts' template names, from the ground up, with the storey of each.
    std::vector<std::pair<std::string, int>> Parts() const;
    /// Puts the parts under `target` in place of its children, and names it by the code.
    void Build(SceneObject& target) const;
    void AddPart(SceneObject& parent, std::string_view kind, std::string_view footprint, int storey,
                 std::string_view variant) const;
    /// The aircraft at a hub's gates under `target`, one of the sets chosen by `seed`; none at other buildings.
    void Park(SceneObject& target, unsigned seed) const;
    /// Boxes round the footprint, as high as the building.
    void addCollider(SceneObject& target) const;
    float Height() const;
    void Randomize(int seed);

private:
    static int Wrap(int value, int count) { return value < 0 ? count - 1 : value >= count ? 0 : value; }
};

/// A tower "TWR_i" or a hangar "HGR_i": one whole template of the kit.
class KAirportDesignerOtherBuilding {
public:
    static constexpr std::array<std::string_view, 13> towers = {"tower01", "tower02", "tower03", "tower04", "tower05",
                                                                "tower06", "tower07", "tower08", "tower09", "tower10",
                                                                "tower11", "tower12", "tower13"};
    static constexpr std::array<std::string_view, 4> hangars = {"hangar_a", "hangar_b", "hangar_c", "hangar_d"};
    static constexpr std::string_view TOWER_PREFIX = "TWR_", TOWER_DIR = "tower", HANGAR_PREFIX = "HGR_",
                                      HANGAR_DIR = "hangar";

    /// By code; nothing for a code of neither kind. An index outside the list is logged and leaves the target empty.
    static void Build(SceneObject& target, std::string_view code);
    static void Build(SceneObject& target, int index, std::string_view prefix, std::span<const std::string_view> list,
                      std::string_view directory);
    static bool isTower(std::string_view code) { return code.starts_with(TOWER_PREFIX); }
    static bool isHangar(std::string_view code) { return code.starts_with(HANGAR_PREFIX); }
    static bool isTower(const SceneObject& target);
    static bool isHangar(const SceneObject& target);
    /// For laying out an airport by hand: a random entry of a list, or the one after the target's own.
    static void CreateRandomTower(SceneObject& target, int seed);
    static void CreateRandomHangar(SceneObject& target, int seed);
    static void ChangeIfTower(SceneObject& target);
    static void ChangeIfHangar(SceneObject& target);
    /// The template of a tower or hangar code; empty when there is none.
    static std::string TemplateOf(std::string_view code);
};

} // namespace torvane
