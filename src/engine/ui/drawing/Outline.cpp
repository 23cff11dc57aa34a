/*
 * Flattens SVG path data and rounded rectangles into runs of points. PathReader goes through the
 * text once: Read settles which command applies, Follow takes its numbers, and curves and arcs end
 * up as calls to LineTo, which moves the pen. Errors are not reported where they occur but clear
 * `valid`, which ends the loop in Read and discards the outline.
 */
#include "engine/ui/drawing/Outline.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace torvane {
namespace {

// The count does not depend on a curve's size.
constexpr int CurveSegments = 16;
constexpr float ArcStep = 5 * DegToRad;

Vec2 Turned(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

class PathReader {
public:
    explicit PathReader(std::string_view path) : rest(path) {}

    std::optional<Outline> Read() {
        for (SkipBlanks(); valid && !rest.empty(); SkipBlanks()) {
            // A command without a letter repeats the one before. Further points after a move are
            // lines, and Z cannot repeat: it takes no numbers, so the loop would never advance.
            if (std::isalpha(rest.front())) command = Take();
            else if (Kind() == 'M') command = command == 'M' ? 'L' : 'l';
            else if (Kind() == 'Z') return {};
            // LineTo needs a run to append to, so a path has to open with a move.
            if (outline.Runs.empty() && Kind() != 'M') return {};
            Follow();
        }
        return valid ? std::optional(outline) : std::nullopt;
    }

private:
    int Kind() const { return std::toupper(command); }
    Vec2 Origin() const { return std::islower(command) ? pen : Vec2(); }

    void Follow() {
        // The handle lasts for one command only. After anything but C or S, S starts from the pen
        // itself.
        const std::optional<Vec2> lastHandle = std::exchange(handle, std::nullopt);
        switch (Kind()) {
        case 'M': outline.Runs.emplace_back(); [[fallthrough]];
        case 'L': return LineTo(Point());
        case 'H': return LineTo({Origin().x + Number(), pen.y});
        case 'V': return LineTo({pen.x, Origin().y + Number()});
        case 'Z': return LineTo(outline.Runs.back().front());
        case 'C': return Cubic(Point());
        // Mirrors the last handle at the pen: with the pen at (10, 0) and a handle at (8, 3), the
        // curve leaves towards (12, -3).
        case 'S': return Cubic(2.0f * pen - lastHandle.value_or(pen));
        case 'Q': return Quadratic();
        case 'A': return Arc();
        default: valid = false;
        }
    }

    void LineTo(Vec2 point) { outline.Runs.back().push_back(pen = point); }

    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        // LineTo moves the pen, so the start has to be kept.
        const Vec2 start = pen;
        for (int i = 1; i <= CurveSegments; ++i) {
            const float t = float(i) / CurveSegments, u = 1 - t;
            LineTo(Cube(u) * start + 3 * u * t * (u * first + t * second) + Cube(t) * end);
        }
    }

    void Cubic(Vec2 first) {
        // The pen stays put until CurveTo runs, so in a relative command all three points count
        // from the start of the curve.
        handle = Point();
        CurveTo(first, *handle, Point());
    }

    void Quadratic() {
        const Vec2 control = Point(), end = Point();
        // The same curve as a cubic, whose handles lie two thirds of the way from either end to
        // the single control point.
        CurveTo(Lerp(pen, control, 2 / 3.0f), Lerp(end, control, 2 / 3.0f), end);
    }

    void Arc() {
        Vec2 radii{Number(), Number()};
        const float tilt = Number() * DegToRad;
        const bool large = Flag(), clockwise = Flag();
        const Vec2 end = Point(), middle = (pen + end) / 2.0f;
        // A straight line also avoids dividing by a zero radius or a zero chord below.
        if (radii.x <= 0 || radii.y <= 0 || end == pen) return LineTo(end);

        // Worked out where the ellipse is the unit circle; radii too small to span the chord grow until they do.
        Vec2 half = Turned(end - middle, -tilt) / radii;
        const float growth = std::max(1.0f, Length(half));
        radii *= growth;
        half /= growth;
        // Places the center so that both ends lie on the unit circle: a half chord of 0.6 gives a
        // rise of 4/3, hence a distance of 0.8 from the middle. The maximum guards against a root
        // of a slightly negative number.
        const float rise = std::sqrt(std::max(0.0f, 1 / Dot(half, half) - 1));
        const Vec2 center = Vec2(-half.y, half.x) * (large == clockwise ? -rise : rise);
        // A half chord of 0.6 spans about 74 degrees, which makes 15 segments for the minor arc.
        const float minor = 2 * std::asin(std::min(1.0f, Length(half)));
        const float sweep = (large ? 2 * Pi - minor : minor) * (clockwise ? 1 : -1);

        const int segments = CeilToInt(std::abs(sweep) / ArcStep);
        for (int i = 1; i < segments; ++i)
            LineTo(middle + Turned((center + Turned(-half - center, sweep * i / segments)) * radii, tilt));
        // The end is added exactly rather than computed, so rounding does not shift what follows.
        LineTo(end);
    }

    // Braces evaluate from left to right, which keeps x before y; parentheses would not promise
    // that.
    Vec2 Point() { return Origin() + Vec2{Number(), Number()}; }

    // Stops at the first character that cannot belong to the number, so "1-2" reads as 1 and then
    // -2. On failure it clears `valid` and yields 0.
    float Number() {
        SkipBlanks();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        valid &= error == std::errc();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // Takes a single character, so flags may run into the next number: "0110" is 0, 1 and then 10.
    bool Flag() {
        SkipBlanks();
        valid &= !rest.empty();
        return valid && Take() == '1';
    }

    char Take() {
        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    }

    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" ,\n"), rest.size())); }

    std::string_view rest;
    Outline outline;
    Vec2 pen;
    std::optional<Vec2> handle; ///< The second control point of the curve just drawn.
    char command = 0;
    bool valid = true;
};

} // namespace

std::optional<Outline> Outline::Parse(std::string_view path) {
    return PathReader(path).Read();
}

Outline Outline::RoundedRect(const Rect& rect, float radius) {
    // Steps of about 5.6 degrees, or 1.9 for a large radius, where the corners of the polygon
    // would begin to show.
    const int segments = radius > 40 ? 48 : CurveSegments;
    const Vec2 low = rect.Min + radius, high = rect.Max() - radius;
    // In the order of the quarter turns that start at the positive x axis; the loop relies on it.
    // The radius may be at most half the shorter side, or the centers cross over.
    const Vec2 centers[] = {high, {low.x, high.y}, low, {high.x, low.y}};

    std::vector<Vec2> run;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segments; ++i)
            run.push_back(centers[corner] + Turned({radius, 0}, (corner + float(i) / segments) * Pi / 2));
    run.push_back(run.front());
    return {{run}};
}

} // namespace torvane
