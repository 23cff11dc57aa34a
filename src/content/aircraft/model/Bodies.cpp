// Fuselages, intakes, pods and canopies: surfaces lofted through cross-sections.

#include "content/aircraft/model/Airframe.h"

namespace torvane {

namespace {

/// The columns of a cross-section. It is two half superellipses that meet at the waist, a fraction of its height; an
/// exponent of 2 is round, more is boxy and less comes to an edge.
enum Column { Station, HalfWidth, Bottom, Top, Waist, UpperExponent, LowerExponent, CentreX, ColumnCount };
using Section = std::array<float, ColumnCount>;

// Turns the cross-sections of one body into a skin: it sets rings of points along the body, with
// every column interpolated between the rows, and joins them by strips of quads. It holds a
// reference to the shape, which must outlive it.
class Loft {
public:
    Loft(const Data& body, const Shape& shape)
        : shape(shape), name(body["name"].As<std::string>()), rake(body["rake"].Or(Vec2(0))),
          lean(body["lean"].Or(0.0f)), isIntake(body["front"].Or<std::string>("") == "intake") {
        // Lives outside the loop, so a column that a row leaves out keeps its value from the row
        // before, or the default here if no row has set it. A waist of 0.3 in the first row thus
        // also holds for later rows of four numbers.
        Section section{0, 0, 0, 0, 0.5f, 2, 2, body["x"].Or(0.0f)};
        for (const Data& row : body["sections"].Items()) {
            if (row.Size() <= Top || row.Size() > ColumnCount) row.Fail("a section has four to eight numbers");
            std::ranges::copy(row.AsList<float>(), section.begin());
            // Strictly rising stations keep the distance between two sections above zero; the
            // slopes and the interpolation divide by it.
            if (!sections.empty() && section[Station] <= sections.back()[Station]) row.Fail("sections must run aft");
            sections.push_back(section);
            // The mean of half the width and half the height: a half width of 0.8 and a height of
            // 1.6 give 0.4 + 0.4 = 0.8.
            girth = std::max(girth, section[HalfWidth] / 2 + (section[Top] - section[Bottom]) / 4);
        }
        if (sections.size() < 2) body["sections"].Fail("a body needs two sections");
    }

    /// Of a body on the centre line, only the right half.
    Skin Build() const {
        // A body on the centre line needs only half a turn, any other a full one. A fuselage there
        // gets 5 * 2 = 10 strips of 18 degrees; a thin pod to one side gets 2 * 4 = 8 strips of
        // 45.
        const int perQuarter = name == "fuselage" ? 5 : name == "canopy" || girth > 0.4f ? 4 : 2;
        const int sides = perQuarter * (sections[0][CentreX] == 0 ? 2 : 4);
        const float step = 90.0f / perQuarter;
        const std::vector<float> stations = RingStations();
        Skin skin;
        for (int side = 0; side < sides; ++side) {
            const float from = side * step, to = from + step;
            Face::Corner a = CornerAt(stations[0], from, to), b = CornerAt(stations[0], to, from);
            if (isIntake) AddMouth(skin, a, b);
            else AddCap(skin, a, b, stations[0], AxisZ);
            for (float station : std::span(stations).subspan(1)) {
                const Face::Corner c = CornerAt(station, to, from), d = CornerAt(station, from, to);
                skin.Add({{a, b, c, d}, name, Face::Finish::Paint});
                // The aft edge of this quad is the front edge of the next, so the strip has no
                // gaps.
                a = d;
                b = c;
            }
            AddCap(skin, a, b, stations.back(), -AxisZ);
        }
        return skin;
    }

private:
    /// Every section, and more between them where the outline bends.
    std::vector<float> RingStations() const {
        std::vector<float> stations;
        for (std::size_t i = 1; i < sections.size(); ++i) {
            const float from = sections[i - 1][Station], to = sections[i][Station];
            const float spacing = name == "canopy" ? 0.4f : shape.PanelRepeat() * (name == "fuselage" ? 0.13f : 0.19f);
            // The first interval has at least two steps, the others one. A canopy interval of 1.3
            // gives 1.3 / 0.4 = 3.25, so three steps. Step 0 falls exactly on a section; the last
            // section is added after the loop.
            const int steps = std::max(i == 1 ? 2 : 1, RoundToInt((to - from) / spacing));
            for (int step = 0; step < steps; ++step) stations.push_back(Lerp(from, to, float(step) / steps));
        }
        stations.push_back(sections.back()[Station]);
        return stations;
    }

    /// The slope of a column at a section, chosen so that the curve never overshoots.
    float Slope(int index, int column) const {
        const auto chord = [&](int from) {
            const Section &a = sections[from], &b = sections[from + 1];
            return (b[column] - a[column]) / (b[Station] - a[Station]);
        };
        if (index == 0) return chord(0) * 1.25f;
        if (index + 1 == std::ssize(sections)) return chord(index - 1);
        // The harmonic mean leans towards the flatter side: chords of 1 and 3 give 1.5, not 2.
        // Where the chords differ in sign or one is level, the slope is 0, so the widest section
        // stays the widest.
        const float before = chord(index - 1), after = chord(index);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    Section SectionAt(float station) const {
        int i = 0;
        while (i + 2 < std::ssize(sections) && station > sections[i + 1][Station]) ++i;
        const Section &a = sections[i], &b = sections[i + 1];
        const float length = b[Station] - a[Station], t = (station - a[Station]) / length;
        Section section{station};
        // A cubic Hermite curve. The first term eases from one section to the next with level
        // ends; the second brings in the slopes and vanishes at both sections, so the curve passes
        // through the numbers of each row.
        for (int column = HalfWidth; column < ColumnCount; ++column)
            section[column] = a[column] + (b[column] - a[column]) * t * t * (3 - 2 * t) +
                              length * t * (1 - t) * (Slope(i, column) * (1 - t) - Slope(i + 1, column) * t);
        return section;
    }

    /// `angle` runs from the top round the outer side.
    Vec3 PointOn(const Section& section, float angle) const {
        const Vec2 direction(SinDeg(angle), CosDeg(angle));
        const bool upper = direction.y > 0;
        const float exponent = section[upper ? UpperExponent : LowerExponent];
        const Vec2 powers = glm::pow(glm::abs(direction), Vec2(exponent));
        // Puts the direction on the superellipse. At 45 degrees an exponent of 2 reaches 0.71 of
        // the half width, 4 reaches 0.84, and 1 reaches 0.5, which is a straight edge.
        const Vec2 unit = direction / std::pow(powers.x + powers.y, 1 / exponent);
        const float waist = Lerp(section[Bottom], section[Top], section[Waist]);
        const Vec2 offset(unit.x * section[HalfWidth],
                          unit.y * (upper ? section[Top] - waist : waist - section[Bottom]));
        // The rake acts in full at the first section and is gone at the second. With a rake of 0.5
        // per metre up, a point 0.4 above the waist moves 0.2 aft at the mouth.
        const float raked = InverseLerp(sections[1][Station], sections[0][Station], section[Station]);
        return shape.Point(section[CentreX] + offset.x + lean * offset.y, waist + offset.y,
                           section[Station] + raked * (rake.x * offset.y + rake.y * offset.x));
    }

    Vec3 CentreAt(float station) const {
        const Section section = SectionAt(station);
        return (PointOn(section, 0) + PointOn(section, 180)) / 2.0f;
    }

    /// The normal is taken on the side of `neighbour`, so that a chine stays sharp.
    Face::Corner CornerAt(float station, float angle, float neighbour) const {
        constexpr float Nudge = 0.02f;
        // Normals are measured slightly inside the ends, because a body that closes to a point has
        // no ring there to measure. The upper limit leaves room for the further step aft. The
        // position returned still uses the true station.
        const float inside = Clamp(station, sections[0][Station] + Nudge, sections.back()[Station] - 2 * Nudge);
        const Section here = SectionAt(inside);
        const float turn = Sign(neighbour - angle);
        const Vec3 point = PointOn(here, angle);
        // Half a degree moves a point by only about 4 mm at a radius of 0.5, hence the scaling up
        // before normalizing. The last factor makes the vector follow the growing angle whichever
        // side the neighbour is on, so that the cross product points outwards.
        const Vec3 around = Normalized((PointOn(here, angle + turn * 0.5f) - point) * 1000.0f) * turn;
        const Vec3 aft = Normalized(PointOn(SectionAt(inside + Nudge), angle) - point);
        // The texture runs round by one girth for the whole body, so a line at a given angle stays
        // on it as the body tapers.
        return {PointOn(SectionAt(station), angle),
                Normalized(Cross(around, aft)),
                {},
                Vec2(station, 0.4f + angle * DegToRad * girth) / shape.PanelRepeat()};
    }

    void AddCap(Skin& skin, const Face::Corner& a, const Face::Corner& b, float station, Vec3 outward) const {
        skin.Add(
            {{{a.Position, outward}, {b.Position, outward}, {CentreAt(station), outward}}, name, Face::Finish::Paint});
    }

    /// A lip, and behind it a duct that fades into the dark.
    void AddMouth(Skin& skin, const Face::Corner& a, const Face::Corner& b) const {
        const Vec3 centre = CentreAt(sections[0][Station]);
        const auto ring = [&](const Face::Corner& edge, float scale, float depth, Color colour) -> Face::Corner {
            // The spoke is scaled in all three axes, so the inner rings keep the slant of a raked
            // mouth.
            const Vec3 spoke = edge.Position - centre;
            return {centre + spoke * scale - AxisZ * depth, Normalized(AxisZ * 0.6f - Normalized(spoke)), colour};
        };
        const Color duct = Color::Grey(0.34f);
        const float depth = 0.22f * girth;
        skin.Add({{{a.Position, AxisZ}, {b.Position, AxisZ}, ring(b, 0.9f, 0, {}), ring(a, 0.9f, 0, {})},
                  name,
                  Face::Finish::Paint});
        const Face::Corner deepA = ring(a, 0.82f, depth, Swatches::Cavity),
                           deepB = ring(b, 0.82f, depth, Swatches::Cavity);
        // The duct starts where the lip ends but has corners of its own, so the colour changes
        // sharply at that edge.
        skin.Add({{ring(a, 0.9f, 0, duct), ring(b, 0.9f, 0, duct), deepB, deepA}, "duct"});
        skin.Add({{deepA, deepB, {centre - AxisZ * depth, AxisZ, Swatches::Cavity}}, "duct"});
    }

    const Shape& shape;
    std::string name;
    Vec2 rake;  ///< How far the mouth steps aft for each metre up and each metre out.
    float lean; ///< How far a section shifts out for each metre up.
    bool isIntake;
    std::vector<Section> sections;
    float girth = 0; ///< The mean radius of the stoutest section.
};

} // namespace

void AddBodies(Airframe& airframe, const Shape& shape) {
    for (const Data& body : shape["bodies"].Items()) {
        Skin skin = Loft(body, shape).Build();
        if (const Data colour = body["colour"])
            for (Face& face : skin.Faces) {
                face.Coat = colour.As<std::string>() == "glass" ? Face::Finish::Glass : Face::Finish::Bare;
                // Rebuilding the corner also resets its texture coordinates, so the panel pattern
                // is not carried over to glass or bare bodies.
                for (Face::Corner& corner : face.Corners)
                    corner = {corner.Position, corner.Normal, shape.Colour(colour)};
            }
        airframe.Hull().AppendPair(skin);
    }
}

} // namespace torvane
