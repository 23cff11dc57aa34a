#pragma once

#include "engine/core/Data.h"
#include "engine/ui/drawing/Atlas.h"
#include "engine/ui/drawing/Outline.h"

namespace torvane {

/// A sprite as the files in "assets/ui" describe it: shapes laid over one another, in units with y down.
class Drawing {
public:
    /// Null for an unknown name.
    static const Drawing* Find(std::string_view name);

    explicit Drawing(const Data& data);

    Vec2 Size{24};
    /// The width of the margins that keep their size when it is stretched; 0 if there are none.
    float Border = 0;

    /// At about `scale` pixels a unit.
    const Stamp& StampAt(float scale) const;
    Image Rasterise(int width, int height) const;

private:
    struct Shape {
        Outline Path;
        bool Filled = false;
        bool Erases = false;
        float Width = 2;
        float Softness = 0;
        Color Tint;
    };

    static Shape ReadShape(const Data& data);
    static std::vector<float> Coverage(const Shape& shape, Vec2 scale, int width, int height);

    std::vector<Shape> shapes;
};

} // namespace torvane
