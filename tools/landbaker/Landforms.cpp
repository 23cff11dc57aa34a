/*
 * Shapes a Ground in place, one landform per call. Islands raise heights, valleys lower them, a
 * volcano blends its cone into what is there, Terrace remaps heights, Erode sends drops of water
 * downhill, and Level flattens building sites. Each call works on what the earlier ones left, so
 * their order matters: erosion run after Level would wear the flattened sites again. Besides
 * heights, Erode leaves the flow of water and Level the cleared share, which PaintCover reads.
 */
#include "Landforms.h"

#include "engine/core/Noise.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace torvane::Landforms {

namespace {

/// `place` as seen from a frame at `origin` that faces `heading`.
Vec2 Within(Vec2 origin, float heading, Vec2 place) {
    // The result is metres to the right and metres ahead. With heading 90, a place 10 m east of
    // the origin comes out as (0, 10).
    const Vec2 way = place - origin, forward(SinDeg(heading), CosDeg(heading));
    return {way.x * forward.y - way.y * forward.x, Dot(way, forward)};
}

// The second seed differs, or both axes would shift by the same amount and everything would be
// bent along one diagonal.
Vec2 Wander(Vec2 place, float wavelength, int octaves, std::uint32_t seed) {
    return {Noise::Fractal(place / wavelength, octaves, seed), Noise::Fractal(place / wavelength, octaves, seed + 50)};
}

/// Sharp crests in 0..1, whose finer folds fade out in the valleys.
float Ridges(Vec2 at, int octaves, std::uint32_t seed) {
    float sum = 0, strength = 0.55f, crest = 1;
    for (int octave = 0; octave < octaves; ++octave, at *= 2.03f, strength /= 2) {
        // Noise crosses zero along lines, and there the fold peaks at 1 with a sharp edge.
        const float fold = Square(1 - std::abs(Noise::Gradient(at, seed + std::uint32_t(octave))));
        sum += strength * fold * crest;
        // The next octave is scaled by this one's crest: full strength from a product of two
        // thirds, fading to nothing in the valleys, which stay smooth.
        crest = Clamp01(1.5f * fold * crest);
    }
    return sum;
}

/// The height at `inland` metres from the coast, which is negative at sea: shelf, shallows, beach and dunes.
float Shore(float inland) {
    // Both branches give 0 at the coast, so they meet without a step. The shallows sink towards -9
    // m, and between 250 and 1000 m out the second term takes the floor down to the sea bed.
    if (inland < 0) return 9 * (std::exp(inland / 260) - 1) + (SeaBed + 9) * SmoothStep(250, 1000, -inland);
    return 7 * (1 - std::exp(-inland / 170));
}

// The depth runs from 0 at the coast to 1 well inland and must not be negative, as it is raised to
// a broken power.
float Mountains(Vec2 place, float depth, float span) {
    const Vec2 bent = place + 0.15f * span * Wander(place, span, 2, 7);
    return std::pow(depth, 1.15f) * (0.2f + 1.05f * Ridges(bent / span, 6, 21));
}

/// A plateau at about 1, with mesas standing on it and dry canyons branching through it.
float Tableland(Vec2 place, float inland) {
    const Vec2 bent = place + 420.0f * Wander(place, 1900, 4, 9);
    const float mesas = SmoothStep(0.12f, 0.34f, Noise::Fractal(bent / 3300.0f, 4, 31));
    // The edges are given in reverse, so this is 1 where the noise is near zero, along winding
    // lines, and 0 away from them.
    const float washes = SmoothStep(0.13f, 0, std::abs(Noise::Fractal(bent / 7000.0f, 2, 33)));
    const float swell = 0.12f * Noise::Fractal(place / 2600.0f, 4, 35);
    // Mesas are suppressed in the washes, so that a canyon cuts through them. Leaving the swell
    // aside, a canyon's floor lies at 0.4 and a mesa's top at 1.5.
    return SmoothStep(120, 1100, inland) * (1 + swell + 0.5f * mesas * (1 - washes) - 0.6f * washes);
}

/// A smooth line through every point, whose third and fourth values ride along.
std::vector<Vec4> Curve(const std::vector<Vec4>& points) {
    constexpr int Steps = 8;
    // Clamping the index repeats the end points, which gives the first and last spans the outer
    // neighbours that the spline needs. There must be at least one point.
    const auto point = [&](int i) { return points[std::size_t(std::clamp(i, 0, int(points.size()) - 1))]; };
    std::vector<Vec4> curve;
    for (int i = 0; i + 1 < int(points.size()); ++i)
        for (int step = 0; step < Steps; ++step)
            curve.push_back(glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), float(step) / Steps));
    // Each span yields its start but not its end, so the last point is added here: 3 points give 2
    // * 8 + 1 = 17.
    curve.push_back(points.back());
    return curve;
}

Vec4 NearestOn(const std::vector<Vec4>& curve, Vec2 place) {
    Vec4 nearest = curve.front();
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const Vec2 from = curve[i - 1], leg = Vec2(curve[i]) - from;
        // Distance is judged on the first two values, but all four are mixed. Halfway between
        // floors of 10 m and 30 m the foot has a floor of 20 m.
        const Vec4 foot = glm::mix(curve[i - 1], curve[i], Clamp01(Dot(place - from, leg) / Dot(leg, leg)));
        if (Distance(Vec2(foot), place) < Distance(Vec2(nearest), place)) nearest = foot;
    }
    return nearest;
}

/// One drop's run, in cells, from where it falls to the sea or until it dries up.
void RunDrop(Ground& ground, Vec2 at) {
    constexpr int Life = 60;
    constexpr float Inertia = 0.25f, Capacity = 1.6f, Bite = 0.12f, Settling = 0.15f;
    Vec2 direction;
    float load = 0;
    for (int age = 0; age < Life; ++age) {
        const int x = FloorToInt(at.x), z = FloorToInt(at.y);
        const Vec2 f = at - Vec2(x, z);
        Ground::Sample* corners[] = {&ground.At(x, z), &ground.At(x + 1, z), &ground.At(x, z + 1),
                                     &ground.At(x + 1, z + 1)};
        const Vec4 heights(corners[0]->Height, corners[1]->Height, corners[2]->Height, corners[3]->Height);
        // The shares sum to 1, so the corners together lose just what the drop takes. At f =
        // (0.25, 0.5) they are 0.375, 0.125, 0.375 and 0.125.
        const Vec4 shares((1 - f.x) * (1 - f.y), f.x * (1 - f.y), (1 - f.x) * f.y, f.x * f.y);
        // Ending at 6 m keeps the drops from carving the beaches and the sea bed.
        if (glm::dot(heights, shares) < 6) return;

        const Vec2 rise(Lerp(heights[1] - heights[0], heights[3] - heights[2], f.y),
                        Lerp(heights[2] - heights[0], heights[3] - heights[1], f.x));
        // Only the direction of the slope counts here, not its steepness. A quarter of the old
        // course is kept, which smooths the path.
        direction = Normalized(Inertia * direction - (1 - Inertia) * Normalized(rise));
        // The height lost over a step of one cell, negative when going uphill, and capped at a
        // slope of 45 degrees.
        const float fall = std::min(-Dot(rise, direction), ground.Cell);
        const float spare = Capacity * std::max(fall, 0.0f) * (1 - float(age) / Life) - load;
        // Digging stops at half the fall, so a step cannot turn the slope round. A negative spare
        // makes taken negative, which lays soil down. With a fall of 1 at age 30, an empty drop
        // has 0.8 to spare and digs 0.096; one carrying 1.8 drops 0.15.
        const float taken = spare > 0 ? std::min(Bite * spare, fall / 2) : Settling * spare;
        load += taken;
        for (int i = 0; i < 4; ++i) {
            corners[i]->Height -= taken * shares[i];
            corners[i]->Flow += shares[i];
        }
        at += direction;
    }
}

} // namespace

void RaiseIsland(Ground& ground, const Data& island) {
    const Vec2 centre = island["At"].As<Vec2>(), radii = island["Radii"].As<Vec2>();
    const float heading = island["Heading"].Or(0.0f), height = island["Height"].As<float>();
    const float squareness = island["Squareness"].Or(2.0f), narrow = std::min(radii.x, radii.y);
    const float coves = std::min(narrow, 3600.0f);
    const bool table = island["Table"].Or(false);
    ground.Around(centre, 1.3f * std::max(radii.x, radii.y) + 1500, [&](Vec2 place, Ground::Sample& sample) {
        const Vec2 ragged = place + 0.36f * coves * Wander(place, 1.1f * coves, 5, 3);
        // The absolute value is needed because a negative base has no broken power. A squareness
        // of 2 gives an ellipse, and larger values approach a rectangle.
        const Vec2 powers = glm::pow(glm::abs(Within(centre, heading, ragged)) / radii, Vec2(squareness));
        // Scaled by the shorter radius, so it is true metres along the short axis alone. With
        // radii of 4000 and 2000, a place halfway out along either axis counts as 1000 m inland.
        const float inland = (1 - std::pow(powers.x + powers.y, 1 / squareness)) * narrow;
        float own = Shore(inland);
        if (inland > 0 && table) own += height * Tableland(place, inland);
        else if (inland > 0)
            own += height * Mountains(place, SmoothStep(-0.1f, 0.9f, inland / narrow) * SmoothStep(20, 260, inland),
                                      std::max(coves, 1500.0f));
        // The higher ground stays, so overlapping islands merge in whichever order they are
        // raised.
        sample.Height = std::max(sample.Height, own);
    });
}

void CutValley(Ground& ground, const Data& valley) {
    // Each point holds a place, the height of the valley's floor and half its width.
    const std::vector<Vec4> curve = Curve(valley["Line"].AsList<Vec4>());
    const float steepness = valley["Steepness"].As<float>(), river = valley["River"].Or(0.0f);
    const Vec2 first = curve.front(), last = curve.back();
    // The area worked on is centred between the two ends of the line, with 4000 m to spare; a line
    // that bends out of it is not cut there.
    ground.Around((first + last) / 2.0f, Distance(first, last) / 2 + 4000, [&](Vec2 place, Ground::Sample& sample) {
        const Vec4 axis = NearestOn(curve, place);
        const float floor = axis.z, halfWidth = axis.w, away = Distance(Vec2(axis), place);
        // Bays only ever widen the floor.
        const float bays = 420 * Square(1 - Ridges(place / 900.0f, 4, 41)) + 60 * Ridges(place / 210.0f, 2, 47);
        const float wall = std::max(away - halfWidth - bays, 0.0f);
        float height =
            floor + 1.5f * Noise::Fractal(place / 300.0f, 3, 43) + steepness * wall * SmoothStep(-60, 110, wall);
        if (river > 0) {
            // Bending the place before measuring makes the stream meander within a straighter
            // valley.
            const Vec2 winding = place + 150.0f * Wander(place, 900, 2, 45);
            const float offStream = Distance(Vec2(NearestOn(curve, winding)), winding);
            // The bed is deepest within a quarter of the river's width and fades out as the floor
            // climbs from 8 to 30 m. A floor at 8 m is cut to about -3 m, so the sea fills it.
            height -= 11 * SmoothStep(river, river / 4, offStream) * SmoothStep(30, 8, floor);
        }
        sample.Height = std::min(sample.Height, height);
    });
}

void Terrace(Ground& ground, const std::vector<Vec2>& curve) {
    ground.Everywhere([&](Vec2, Ground::Sample& sample) {
        // The points map old heights to new and must be sorted by the old. Between (0, 0) and
        // (100, 40), a height of 50 becomes 20. Heights outside the curve stay as they are, which
        // also ensures a point before the one found.
        const auto above = std::ranges::find_if(curve, [&](Vec2 point) { return point.x > sample.Height; });
        if (above == curve.begin() || above == curve.end()) return;
        sample.Height = Lerp(above[-1].y, above->y, InverseLerp(above[-1].x, above->x, sample.Height));
    });
}

void RaiseVolcano(Ground& ground, const Data& volcano) {
    const Vec2 centre = volcano["At"].As<Vec2>();
    const float radius = volcano["Radius"].As<float>(), crater = volcano["Crater"].As<float>();
    const float summit = volcano["Height"].As<float>();
    ground.Around(centre, 1.2f * radius, [&](Vec2 place, Ground::Sample& sample) {
        const float away = Distance(place, centre), flank = InverseLerp(radius, crater, away);
        // Sampling mostly by direction from the centre makes the ribs run down the slopes.
        const float ribs = Ridges(Normalized(place - centre) * 2.6f + place / 2500.0f, 4, 61) - 0.5f;
        const float cone = summit * std::pow(flank, 1.9f) * (1 + ribs * (0.05f + 0.45f * (1 - flank)));
        // Inside the rim the cone gives way to a bowl: a crater of 400 m has its floor 180 m below
        // the summit, reached 200 m from the centre.
        const float bowl = Lerp(cone, summit - 0.45f * crater, SmoothStep(crater, 0.5f * crater, away));
        // Older hills are lowered to 250 m under the upper flank, or they would stick out of the
        // cone.
        const float base = Lerp(sample.Height, std::min(sample.Height, 250.0f), SmoothStep(0, 0.45f, flank));
        // The old ground fades by the same curve by which the cone grows, so the foot joins
        // without a step and the rim owes nothing to what lay there.
        sample.Height = base * (1 - std::pow(flank, 1.9f)) + bowl;
    });
}

void Erode(Ground& ground, float dropsPerSample) {
    const int drops = int(dropsPerSample * Square(float(ground.Resolution)));
    // The start comes from the drop's number alone, so a bake can be repeated. Drops run one after
    // another, each over the ground the last one left.
    for (int drop = 0; drop < drops; ++drop)
        RunDrop(ground, Vec2(Noise::Hash(drop, 1), Noise::Hash(drop, 2)) * float(ground.Resolution - 1));
}

void Level(Ground& ground, const Data& place) {
    // Paving lies this far above the ground, so that the two are never drawn in one plane.
    constexpr float Kerb = 0.25f;
    constexpr float ApproachSlope = 0.012f, SideSlope = 0.22f;
    const Data level = place["Level"];
    const Vec3 origin = place["At"].As<Vec3>();
    const Vec4 area = level["Area"].As<Vec4>();
    const float heading = place["Heading"].Or(0.0f), blend = level["Blend"].As<float>();
    const float approach = level["Approach"].Or(0.0f), height = origin.y - Kerb;
    const float reach = glm::length(area) + blend + approach;
    ground.Around(Horizontal(origin), reach, [&](Vec2 at, Ground::Sample& sample) {
        const Vec2 local = Within(Horizontal(origin), heading, at);
        // How far outside the area the place lies on each axis, 0 within it. For an area from
        // (-100, -50) to (100, 50), the place (130, 0) gives (30, 0).
        const Vec2 beyond = glm::max(glm::max(Vec2(area.x, area.y) - local, local - Vec2(area.z, area.w)), 0.0f);
        if (approach > 0) {
            const float aside = std::max(beyond.x - 0.05f * beyond.y, 0.0f);
            // The ceiling climbs 12 m in 1000 m beyond either end and more steeply to the sides.
            // Ground below it is not filled up.
            const float ceiling = height + ApproachSlope * beyond.y + SideSlope * aside;
            // Lets the ground return to its own height 1500 m aside or over the last fifth of the
            // approach, so the cut ends without a cliff.
            const float kept = std::max(SmoothStep(0, 1500, aside), SmoothStep(0.8f * approach, approach, beyond.y));
            if (sample.Height > ceiling) sample.Height = Lerp(ceiling, sample.Height, kept);
        }
        const float uneven = 1 + 0.5f * Noise::Fractal(at / blend, 3, 71);
        // Must follow the approach's cut, so that the site blends into the lowered ground.
        sample.Height = Lerp(height, sample.Height, SmoothStep(0, blend, Length(beyond) * uneven));
        // Clearing reaches five times as far along the approach: full to about 200 m and gone by
        // 800 m, against 40 and 160 m elsewhere.
        const float open = Length(Vec2(beyond.x, approach > 0 ? beyond.y / 5 : beyond.y));
        sample.Cleared = std::max(sample.Cleared, SmoothStep(160, 40, open * uneven));
    });
}

} // namespace torvane::Landforms
