/*
 * Paints a texture over the widget, cropping its texture coordinates when it must cover.
 */
#include "engine/ui/Picture.h"

#include "engine/ui/drawing/Fingerprint.h"
#include "engine/ui/drawing/Painter.h"

namespace torvane {

Picture::Picture(std::shared_ptr<Texture> source, Vec2 size) : Source(std::move(source)) {
    Size = size;
}

void Picture::Describe(Fingerprint& print) const {
    print.Add(Source.get(), UvRect, Cover);
}

void Picture::Paint(Painter& painter) {
    if (!Source) return;
    Rect uv = UvRect;
    if (Cover) {
        // A square texture on a 200 by 100 widget stretches by 2 and 1 in proportion, so `shown`
        // is (1, 0.5): the full width and the middle half of the height.
        const Vec2 stretch = Size / (uv.Size * Vec2(Source->Width(), Source->Height()));
        const Vec2 shown = uv.Size * stretch / std::max(stretch.x, stretch.y);
        uv = {uv.Center() - shown / 2.0f, shown};
    }
    painter.Paint(LocalRect(), Source, Tint, uv);
}

} // namespace torvane
