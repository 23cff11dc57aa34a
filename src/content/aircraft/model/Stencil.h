#pragma once

#include "content/aircraft/model/Shape.h"
#include "content/aircraft/model/Skin.h"

namespace torvane {

/// A convex outline held against both sides of an aircraft, which cuts the skin exactly along its edge. Seen from the
/// side its points are (station, y); from above or below they are (x, station).
class Stencil {
public:
    enum class View { Side, Top, Bottom, Plan };
    using Outline = std::vector<Vec2>;

    /// With an `element`, it passes over every other.
    Stencil(const Shape& shape, View view, Outline points, std::string element);
    /// From an entry with `view`, `on`, and one of `band`, `box` and `outline`.
    static Stencil Read(const Shape& shape, const Data& entry);
    static View ReadView(const Data& entry);
    static Outline Box(Vec2 low, Vec2 high);
    static Outline Disc(Vec2 centre, float radius);

    /// For lettering: faces that look right see the outline reversed about this station, and so read the same way.
    std::optional<float> ReversedAbout;

    /// Cuts the skin and hands each face within the outline to `change`.
    void Apply(Skin& skin, const std::function<void(Face&)>& change) const;
    Skin Copy(const Skin& skin) const;

private:
    bool Reaches(const Face& face) const;
    Vec2 Project(Vec3 point, bool reversed) const;
    /// The part within the outline, with the rest added to `outside`.
    Face Clip(const Face& face, Skin& outside) const;

    const Shape& shape;
    View view;
    Outline outline; ///< Anticlockwise.
    std::string element;
    Vec2 low{INFINITY}, high{-INFINITY};
};

} // namespace torvane
