#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

class Texture;

/// A texture, or a part of one, over the widget.
class Picture : public Widget {
public:
    Picture() = default;
    Picture(std::shared_ptr<Texture> source, Vec2 size);

    /// With none, nothing is drawn.
    std::shared_ptr<Texture> Source;
    Rect UvRect{{0, 0}, {1, 1}};
    /// Crops the picture about its centre to the widget's shape, instead of stretching it.
    bool Cover = false;

    void Describe(Fingerprint& print) const override;
    void Paint(Painter& painter) override;
};

} // namespace torvane
