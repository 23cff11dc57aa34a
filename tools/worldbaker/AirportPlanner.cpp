#include "AirportPlanner.h"

#include "Dice.h"
#include "Progress.h"
#include "Region.h"

#include <glm/gtc/constants.hpp>

#include <optional>

namespace torvane::baker {
namespace {

// All in metres.
constexpr double TurnRadius = 55;
constexpr double EntryFromRunwayEnd = 25;
constexpr double ExitSpacing = 750;
constexpr double RunwayStripHalfWidth = 110; ///< No apron or building comes closer to a centre line,
constexpr double ApproachLength = 1200;      ///< nor to its extension over this length.
constexpr double OverrunLength = 200;
constexpr double ApronSetback = 55; ///< From the taxiway's centre line.
constexpr double BuildingPlotDepth = 130;
constexpr double BaseMargin = 110;
constexpr double WidestBaseBay = 900;

// The building kit. A terminal block's origin is a corner: it reaches 80 m ahead and 40 m to the left, and a
// passenger bridge 10 m ahead and 40 m to the left. Towers and hangars stand on their centre, the door ahead.
constexpr double BlockLength = 80;
constexpr double BlockDepth = 40;
constexpr double HangarPitch = 85;
constexpr double HangarDepth = 70;
constexpr int BlockShapes[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 12};
constexpr int FloorPatterns = 14;
constexpr int Roofs = 39;
constexpr int Towers = 13;
constexpr int Hangars = 4;
constexpr int MostStoreys = 10;
constexpr int GatelessFloorPatterns[] = {10, 14}; ///< Those whose ground storey is a plain floor, without gates.
constexpr double BowedShare = 0.35;               ///< Of the large airports, those whose front bows out.
constexpr double PierPitch = 4 * BlockLength;     ///< Room for the stands on both sides of each pier.
enum BlockType { Terminal, CarPark };
enum class Size { Small, Medium, Large };

/// One side of a runway, as a frame of reference: `along` runs so that `out`, away from the runway, is to its left.
struct Flank {
    const Runway* Of;
    double Side;    ///< +1 for the runway's left, -1 for its right.
    double Taxiway; ///< Distance of the parallel taxiway from the centre line.

    Point At(double along, double out) const { return Of->At(along * Side, -out * Side); }
    double Heading(double turn = 0) const { return std::fmod(Of->Heading + (Side > 0 ? 0 : 180) + turn, 360); }
    double HalfLength() const { return Of->Length / 2; }
    Line Rectangle(double from, double to, double inner, double outer) const {
        return {At(from, inner), At(from, outer), At(to, outer), At(to, inner)};
    }
};

/// A place for an apron and the buildings behind it.
struct Site {
    baker::Flank Flank;
    double From, To;     ///< Along the flank.
    double Inner, Outer; ///< The apron's edges, out from the runway.

    Line Apron() const { return Flank.Rectangle(From, To, Inner, Outer); }
    Region Plot() const { return Region::Inside(Flank.Rectangle(From, To, Inner, Outer + BuildingPlotDepth)); }
};

Point NearestOn(Point from, Point to, Point point) {
    const Point span = to - from;
    return from + span * std::clamp(glm::dot(point - from, span) / glm::dot(span, span), 0.0, 1.0);
}

class Planner {
public:
    explicit Planner(const Airport& airport) : airport(airport), dice(airport.Ident) {}

    Layout Plan() {
        layout.TaxiwayWidth = airport.IsLarge ? 25 : 20;
        for (const Runway& runway : airport.Runways) Reserve(runway);
        for (const Runway& runway : airport.Runways) AddTaxiways(runway);
        std::ranges::stable_sort(flanks, {}, [](auto& flank) { return glm::length(flank.At(0, flank.Taxiway)); });
        AddTerminal();
        AddHangars();
        layout.Base = ground.Grown(BaseMargin + WidestBaseBay / 2).Grown(-WidestBaseBay / 2).Outline();
        return layout;
    }

private:
    void Reserve(const Runway& runway) {
        const auto centreLine = [&](double beyondEnds) {
            return Line{runway.At(-runway.Length / 2 - beyondEnds, 0), runway.At(runway.Length / 2 + beyondEnds, 0)};
        };
        taken += Region::Along(centreLine(ApproachLength), RunwayStripHalfWidth);
        ground += Region::Along(centreLine(OverrunLength), runway.Width / 2);
    }

    void AddTaxiway(const Line& line) {
        layout.Taxiways.push_back(line);
        const Region paving = Region::Along(line, layout.TaxiwayWidth);
        taken += paving;
        ground += paving;
    }

    /// Whether a parallel taxiway on this flank would run along another runway or taxiway.
    bool IsCrowded(const Flank& flank) const {
        const auto runsAlong = [&](const Runway& other, Point middle, double clearance) {
            const Point offset = middle - flank.At(0, flank.Taxiway);
            return std::abs(glm::dot(other.Forward(), flank.Of->Right())) < 0.2 &&
                   std::abs(glm::dot(offset, flank.Of->Right())) < clearance &&
                   std::abs(glm::dot(offset, flank.Of->Forward())) < (other.Length + flank.Of->Length) / 2;
        };
        return std::ranges::any_of(airport.Runways, [&](auto& other) { return runsAlong(other, other.Centre, 90); }) ||
               std::ranges::any_of(flanks,
                                   [&](auto& other) { return runsAlong(*other.Of, other.At(0, other.Taxiway), 60); });
    }

    /// The free side of a runway, by preference the one towards the reference point, where the real apron tends to be.
    std::optional<Flank> ChooseFlank(const Runway& runway) {
        const double inwards = glm::dot(runway.Centre, runway.Right()) > 0 ? 1 : -1;
        const double distance = (airport.IsLarge ? 170 : 140) + 10 * dice.Below(3);
        for (const double side : {inwards, -inwards})
            if (const Flank flank{&runway, side, distance}; !IsCrowded(flank)) return flank;
        return std::nullopt;
    }

    void AddTaxiways(const Runway& runway) {
        // The main runway has its taxiway in any case, since the terminal needs one to stand by.
        const auto flank = ChooseFlank(runway);
        if (!flank && !flanks.empty()) return Connect({&runway, 1, 0});
        const Flank chosen = flank.value_or(Flank{&runway, 1, 150});
        AddParallelTaxiway(chosen);
        AddExits(chosen);
        if (!flanks.empty()) Connect(chosen);
        flanks.push_back(chosen);
    }

    void AddParallelTaxiway(const Flank& flank) {
        constexpr int TurnSteps = 4;
        const double end = flank.HalfLength() - EntryFromRunwayEnd;
        Line line = {flank.At(-end, 0)};
        for (const int turn : {0, 1}) {
            const double pivot = turn == 0 ? TurnRadius - end : end - TurnRadius;
            for (int step = 0; step <= TurnSteps; ++step) {
                const double angle = glm::half_pi<double>() * (turn + double(step) / TurnSteps);
                line.push_back(flank.At(pivot - TurnRadius * std::cos(angle),
                                        flank.Taxiway - TurnRadius + TurnRadius * std::sin(angle)));
            }
        }
        line.push_back(flank.At(end, 0));
        AddTaxiway(line);
    }

    /// Links from the runway to its taxiway; at a large airport they slant towards the nearer end, to be taken fast.
    void AddExits(const Flank& flank) {
        const int gaps = std::max(2, int(flank.Of->Length / ExitSpacing));
        for (int exit = 1; exit < gaps; ++exit) {
            const double along = flank.Of->Length * exit / gaps - flank.HalfLength();
            const double slant = airport.IsLarge && 2 * exit != gaps ? std::copysign(1.4 * flank.Taxiway, along) : 0;
            AddTaxiway({flank.At(along, 0), flank.At(along + slant, flank.Taxiway)});
        }
    }

    /// Joins a flank's taxiway by the shortest way to those laid before, unless it meets them already.
    void Connect(const Flank& flank) {
        constexpr int Samples = 40;
        const auto straight = [](const Flank& of, double share) {
            return of.At(share * (of.HalfLength() - EntryFromRunwayEnd - TurnRadius), of.Taxiway);
        };
        Line shortest;
        const auto length = [](const Line& line) { return line.empty() ? HUGE_VAL : glm::distance(line[0], line[1]); };
        for (const Flank& other : flanks) {
            for (int sample = 0; sample <= Samples; ++sample) {
                const Point from = straight(flank, 2.0 * sample / Samples - 1);
                const Line link = {from, NearestOn(straight(other, -1), straight(other, 1), from)};
                if (length(link) < length(shortest)) shortest = link;
            }
        }
        if (length(shortest) > flank.Of->Length / Samples) AddTaxiway(shortest);
    }

    /// Free ground beside a taxiway, as near the reference point as there is any.
    std::optional<Site> FindSite(double length, double depth) {
        for (const double setback : {1, 4, 8, 16}) {
            for (const Flank& flank : flanks) {
                const double room = flank.HalfLength() - length / 2 - TurnRadius;
                const double first = dice.Between(-0.3, 0.3);
                for (const double shift : {0.0, 0.25, -0.25, 0.5, -0.5, 0.7, -0.7}) {
                    const double middle = (first + shift) * room, inner = flank.Taxiway + ApronSetback * setback;
                    const Site site = {flank, middle - length / 2, middle + length / 2, inner, inner + depth};
                    if (room > 0 && !taken.Overlaps(site.Plot())) return site;
                }
            }
        }
        return std::nullopt;
    }

    void AddApron(const Site& site) {
        layout.Aprons.push_back(site.Apron());
        for (const double along : {site.From + 40, site.To - 40})
            AddTaxiway({site.Flank.At(along, site.Flank.Taxiway), site.Flank.At(along, site.Inner + 40)});
        taken += site.Plot().Grown(30);
        ground += site.Plot();
    }

    static std::string Code(BlockType type, int shape, int floors, int storeys, int roof) {
        return fmt::format("STDB_{}_{}_{}_{}_{}", int(type), shape, floors, storeys, roof);
    }

    std::string BlockCode(BlockType type, int shape, int floors, int storeys) {
        return Code(type, shape, floors, storeys, dice.Below(Roofs));
    }

    /// How much of a terminal an airport gets: one of the sources' large airports has it all if its main runway
    /// is long too, and either of the two half of it.
    Size SizeOf() const {
        constexpr double LongRunway = 2400;
        const bool longRunway = airport.Runways.front().Length >= LongRunway;
        return airport.IsLarge && longRunway ? Size::Large : airport.IsLarge || longRunway ? Size::Medium : Size::Small;
    }

    void AddTerminal() {
        constexpr double TowerPlot = 90;
        const int wanted = airport.IsLarge ? std::min(8, 3 + int(airport.Runways.size())) : 1 + dice.Below(2);
        for (int blocks = wanted; blocks > 0; --blocks) {
            const auto site = FindSite(blocks * BlockLength + 2 * TowerPlot, airport.IsLarge ? 190 : 120);
            if (!site) continue;
            AddApron(*site);
            AddBlocks(*site, site->From + TowerPlot, blocks);
            const double tower = dice.Chance(0.5) ? site->From + TowerPlot / 2 : site->To - TowerPlot / 2;
            layout.Buildings.push_back({fmt::format("TWR_{}", dice.Below(Towers)),
                                        site->Flank.At(tower, site->Outer + 25), site->Flank.Heading(90)});
            return;
        }
        throw std::runtime_error("no room for a terminal at " + airport.Ident);
    }

    /// The heading of a block whose face runs from one point to another, in the flank's measures.
    static double HeadingAlong(const Flank& flank, Point from, Point to) {
        const Point span = flank.At(to.x, to.y) - flank.At(from.x, from.y);
        return std::fmod(glm::degrees(std::atan2(span.x, span.y)) + 360, 360);
    }

    void Add(std::string code, const Flank& flank, Point origin, double heading) {
        layout.Buildings.push_back({std::move(code), flank.At(origin.x, origin.y), heading});
    }

    /// What the dice give each block of a terminal's front, drawn in one order whatever the plan, so that the
    /// hangars and the ground laid out after it stay where they were.
    struct FrontBlock {
        int Shape, Storeys, Roof;
        int ApronRoof = 0; ///< For what stands before the block on the apron.
        std::optional<std::string> CarPark;
    };

    std::vector<FrontBlock> DrawFront(int blocks) {
        std::vector<FrontBlock> front;
        for (int block = 0; block < blocks; ++block) {
            const int shape = dice.Pick(BlockShapes), storeys = (airport.IsLarge ? 4 : 3) + dice.Below(3);
            FrontBlock drawn{shape, storeys, dice.Below(Roofs)};
            if (airport.IsLarge) {
                drawn.ApronRoof = dice.Below(Roofs);
                if (block % 3 == 1) drawn.CarPark = BlockCode(CarPark, 0, dice.Below(9), 4);
            }
            front.push_back(std::move(drawn));
        }
        return front;
    }

    /// A terminal's front of blocks side by side along the apron, and what its plan puts before it: piers with
    /// gates along both sides at a large or medium airport, or a long front that bows out towards the apron with its
    /// gates on its face. The looks come from dice of the terminal's own, by the airport's ident.
    void AddBlocks(const Site& site, double start, int blocks) {
        const int floors = dice.Below(FloorPatterns);
        const std::vector<FrontBlock> front = DrawFront(blocks);
        Dice looks(airport.Ident + " terminal");
        const Size size = SizeOf();
        const int taller = size == Size::Large ? looks.Below(4) : size == Size::Medium ? looks.Below(2) : 0;
        const bool bowed = size == Size::Large && looks.Chance(BowedShare);
        const std::vector<int> hosts = size == Size::Small || bowed ? std::vector<int>{} : PierHosts(blocks);
        // A front with piers keeps its gates for them: its ground floor has none and its storeys share a finish.
        const int frontFloors = bowed ? Gated(floors) : hosts.empty() ? floors : looks.Pick(GatelessFloorPatterns);
        const double bow = bowed ? looks.Between(15, 30) : 0;
        for (int block = 0; block < blocks; ++block) {
            const FrontBlock& drawn = front[block];
            const double along = start + block * BlockLength;
            const int storeys = std::min(drawn.Storeys + taller, MostStoreys);
            const auto [from, to] = BowedFace(site, start, blocks, block, bow);
            Add(Code(Terminal, drawn.Shape, frontFloors, storeys, drawn.Roof), site.Flank, from,
                HeadingAlong(site.Flank, from, to));
            if (drawn.CarPark)
                Add(*drawn.CarPark, site.Flank, {along, site.Outer + 2 * BlockDepth}, site.Flank.Heading());
            if (std::ranges::find(hosts, block) != hosts.end())
                AddPier(site, along + BlockLength / 2, size == Size::Large ? 2 : 1, floors, drawn.ApronRoof, looks);
        }
    }

    /// A floor pattern whose ground storey has gates: one without takes the pattern of its upper storeys.
    static int Gated(int floors) { return floors == 10 ? 3 : floors == 14 ? 4 : floors; }

    /// The blocks of a front that piers stand before: as many as leave room for the stands between them, centred.
    static std::vector<int> PierHosts(int blocks) {
        const int pitch = int(PierPitch / BlockLength);
        const int piers = blocks < 2 ? 1 : 1 + (blocks - 2) / pitch;
        std::vector<int> hosts;
        hosts.reserve(piers);
        for (int pier = 0; pier < piers; ++pier) hosts.push_back((blocks - 1 - pitch * (piers - 1)) / 2 + pitch * pier);
        return hosts;
    }

    /// Where a front block's face begins and ends, in the flank's measures: on a straight line at the apron's back
    /// edge, or on an arc whose middle stands `bow` metres out towards the runway, its ends on the edge.
    static std::pair<Point, Point> BowedFace(const Site& site, double start, int blocks, int block, double bow) {
        if (bow <= 0)
            return {{start + block * BlockLength, site.Outer}, {start + (block + 1) * BlockLength, site.Outer}};
        const double chord = blocks * BlockLength, radius = (chord * chord / 4 + bow * bow) / (2 * bow);
        const double step = 2 * std::asin(BlockLength / 2 / radius), first = -step * blocks / 2;
        const auto on = [&](double angle) {
            return Point(start + chord / 2 + radius * std::sin(angle),
                         site.Outer - bow + radius * (1 - std::cos(angle)));
        };
        return {on(first + step * block), on(first + step * (block + 1))};
    }

    /// A pier out from the front towards the runway, `blocks` long: two rows of blocks back to back, each with its
    /// gates along its own side, lower than the front and in the finish of the gates.
    void AddPier(const Site& site, double centre, int blocks, int floors, int roof, Dice& looks) {
        constexpr int PierShapes[] = {0, 7, 9};
        const int shape = looks.Pick(PierShapes), storeys = 2 + looks.Below(2);
        const std::string code = Code(Terminal, shape, Gated(floors), storeys, roof);
        for (int block = 0; block < blocks; ++block) {
            const double tip = site.Outer - BlockLength * (block + 1);
            const double left = centre - BlockDepth, right = centre + BlockDepth;
            Add(code, site.Flank, {right, tip}, HeadingAlong(site.Flank, {right, tip}, {right, tip + BlockLength}));
            Add(code, site.Flank, {left, tip + BlockLength},
                HeadingAlong(site.Flank, {left, tip + BlockLength}, {left, tip}));
        }
    }

    void AddHangars() {
        const int count = (airport.IsLarge ? 3 : 2) + dice.Below(2);
        const auto site = FindSite(count * HangarPitch, 100);
        if (!site) return;
        AddApron(*site);
        for (int hangar = 0; hangar < count; ++hangar) {
            const Point position =
                site->Flank.At(site->From + (hangar + 0.5) * HangarPitch, site->Outer + HangarDepth / 4);
            layout.Buildings.push_back({fmt::format("HGR_{}", dice.Below(Hangars)), position, site->Flank.Heading(90)});
        }
    }

    const Airport& airport;
    Dice dice;
    Layout layout;
    std::vector<Flank> flanks; ///< Those that have a parallel taxiway.
    Region taken;              ///< Where no apron or building may go.
    Region ground;             ///< What the base must enclose.
};

bool Overlap(const Airport& airport, const Airport& other) {
    constexpr double FarApart = 16'000;
    const Point offset = MetresFrom(airport.Reference, other.Reference);
    if (glm::length(offset) > FarApart) return false;
    Line base = other.Layout.Base;
    for (Point& point : base) point += offset;
    return Region::Inside(airport.Layout.Base).Overlaps(Region::Inside(base));
}

} // namespace

void LayOutAirports(std::vector<Airport>& airports) {
    Progress progress("Laying out airports", airports.size());
    std::vector<Airport> kept;
    for (Airport& airport : airports) {
        airport.Layout = Planner(airport).Plan();
        if (std::ranges::none_of(kept, [&](const Airport& other) { return Overlap(airport, other); }))
            kept.push_back(std::move(airport));
        progress.Step();
    }
    airports = std::move(kept);
}

} // namespace torvane::baker
