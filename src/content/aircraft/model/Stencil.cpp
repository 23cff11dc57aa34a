/*
 * Cuts skin faces along a convex outline drawn in a flat view, so that the parts within it can be
 * changed or copied. Read turns a data entry into an outline, and the constructor fixes its
 * direction and bounding box, on which Clip relies. Apply and Copy skip the faces that Reaches
 * refuses and send the rest through Clip, which trims them edge by edge. A stencil holds its shape
 * by reference, so the shape must outlive it.
 */
#include "content/aircraft/model/Stencil.h"

namespace torvane {

namespace {

/// Positive when `point` is to the left of the line.
float Leftness(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

} // namespace

Stencil::Stencil(const Shape& shape, View view, Outline points, std::string element)
    : shape(shape), view(view), outline(std::move(points)), element(std::move(element)) {
    // Clip keeps what is left of each edge, so a clockwise outline is turned round. Only the first
    // three points are tested, so they must not lie on one line.
    if (Leftness(outline[0], outline[1], outline[2]) < 0) std::ranges::reverse(outline);
    for (Vec2 point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
}

Stencil::View Stencil::ReadView(const Data& entry) {
    const auto name = entry["view"].Or<std::string>("side");
    if (name == "side") return View::Side;
    if (name == "top") return View::Top;
    if (name == "bottom") return View::Bottom;
    if (name == "plan") return View::Plan;
    entry["view"].Fail("expected side, top, bottom or plan");
}

Stencil Stencil::Read(const Shape& shape, const Data& entry) {
    constexpr float Far = 50;
    const View view = ReadView(entry);
    Outline outline = entry["outline"].AsList<Vec2>();
    if (entry["band"]) {
        const auto band = entry["band"].As<Vec2>();
        // From the side, a band of 2 to 3 becomes the box from (2, -50) to (3, 50).
        outline = view == View::Side ? Box({band.x, -Far}, {band.y, Far}) : Box({-Far, band.x}, {Far, band.y});
    } else if (entry["box"]) {
        const auto box = entry["box"].As<Vec4>();
        outline = Box({box.x, box.y}, {box.z, box.w});
    }
    if (outline.size() < 3) entry.Fail("needs a band, a box or an outline");
    return {shape, view, std::move(outline), entry["on"].Or<std::string>("")};
}

Stencil::Outline Stencil::Box(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Stencil::Outline Stencil::Disc(Vec2 centre, float radius) {
    constexpr int Sides = 16;
    Outline outline;
    for (int i = 0; i < Sides; ++i)
        outline.push_back(centre + radius * Vec2(CosDeg(360.0f * i / Sides), SinDeg(360.0f * i / Sides)));
    return outline;
}

void Stencil::Apply(Skin& skin, const std::function<void(Face&)>& change) const {
    Skin offcuts;
    for (Face& face : skin.Faces) {
        if (!Reaches(face)) continue;
        Skin outside;
        Face inside = Clip(face, outside);
        // A face that misses the outline stays whole, because the pieces in `outside` are dropped
        // with it.
        if (!inside.Exists()) continue;
        face = std::move(inside);
        change(face);
        // Held back until the loop ends, since growing `skin.Faces` within it would invalidate the
        // iteration.
        offcuts.Append(outside);
    }
    skin.Append(offcuts);
}

Skin Stencil::Copy(const Skin& skin) const {
    Skin copy, outside;
    for (const Face& face : skin.Faces)
        if (Reaches(face)) copy.Add(Clip(face, outside));
    return copy;
}

bool Stencil::Reaches(const Face& face) const {
    if (face.Coat == Face::Finish::Bare || (!element.empty() && face.Element != element)) return false;
    if (view == View::Top) return face.Normal().y > 0.2f;
    if (view == View::Bottom) return face.Normal().y < -0.2f;
    return true;
}

Vec2 Stencil::Project(Vec3 point, bool reversed) const {
    const float station = shape.Lengthwise(point.z);
    // Dropping the sign of x lets one outline mark both sides of the aircraft.
    if (view != View::Side) return {std::abs(point.x), station};
    return {reversed ? 2 * *ReversedAbout - station : station, point.y};
}

Face Stencil::Clip(const Face& face, Skin& outside) const {
    const bool reversed = ReversedAbout && face.Normal().x > 0;
    Vec2 faceLow{INFINITY}, faceHigh{-INFINITY};
    for (const Face::Corner& corner : face.Corners) {
        faceLow = glm::min(faceLow, Project(corner.Position, reversed));
        faceHigh = glm::max(faceHigh, Project(corner.Position, reversed));
    }
    // Merely touching the box counts as a miss. Apply rejects the empty face through Exists, and
    // Copy through Skin::Add.
    if (glm::any(glm::greaterThanEqual(faceLow, high)) || glm::any(glm::lessThanEqual(faceHigh, low))) return {};

    Skin inside{{face}};
    for (std::size_t i = 0; i < outline.size() && !inside.Faces.empty(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // CutOff removes what has a positive field, hence the minus sign: whatever lies right of
        // the edge goes to `outside`, and the next edge trims only the remainder.
        outside.Append(inside.CutOff([&](Vec3 point) { return -Leftness(from, to, Project(point, reversed)); }));
    }
    return inside.Faces.empty() ? Face{} : std::move(inside.Faces[0]);
}

} // namespace torvane
