/*
 * Turns a widget's rectangle into painted stamps. Paint sets a mask for a partial fill and hands
 * over to PaintWhole, which aligns the rectangle to pixels where it can and then chooses the
 * plain, tiled, sliced or stretched way. Stamps come from the drawing at a scale near the one on
 * the screen, so little resampling is left to do.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/ui/drawing/Drawing.h"
#include "engine/ui/drawing/Fingerprint.h"
#include "engine/ui/drawing/Painter.h"

namespace torvane {
namespace {

/// Paints a stamp in nine parts; `corner` is the size of the corner ones, and `share` their fraction of the stamp.
void PaintSliced(Painter& painter, const Rect& rect, const Stamp& stamp, Color tint, Vec2 corner, Vec2 share) {
    // A flipped rectangle has a negative size, and the sign keeps the insets pointing inward.
    const Vec2 inset = glm::sign(rect.Size) * corner;
    const Vec2 at[] = {rect.Min, rect.Min + inset, rect.Max() - inset, rect.Max()};
    const Vec2 part[] = {Vec2(0), share, 1.0f - share, Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) painter.Paint(cell(at, x, y), stamp, tint, cell(part, x, y));
}

void PaintTiled(Painter& painter, const Rect& rect, const Stamp& stamp, Color tint, Vec2 tile) {
    for (float y = 0; y < rect.Size.y; y += tile.y)
        for (float x = 0; x < rect.Size.x; x += tile.x) {
            // The last row and column are cut, not squeezed: a width of 25 with tiles of 10 gives
            // 10, 10 and 5, the last showing the left half of the drawing.
            const Vec2 size = glm::min(tile, rect.Size - Vec2(x, y));
            painter.Paint({rect.Min + Vec2(x, y), size}, stamp, tint, {{0, 0}, size / tile});
        }
}

/// One white pixel amid clear ones.
const Stamp& Speck() {
    return Atlas::Find(0, [] {
        Raster raster{.Pixels = Image(3, 3, {0, 0, 0, 0})};
        raster.Pixels.At(1, 1) = {255, 255, 255, 255};
        return raster;
    });
}

} // namespace

Sprite::Sprite(std::string_view name, Vec2 size, Color tint) : Name(name) {
    Size = size;
    Tint = tint;
}

bool Sprite::Exists(std::string_view name) {
    return Drawing::Find(name);
}

void Sprite::Describe(Fingerprint& print) const {
    // A new field that alters the picture belongs here too, or the panel would not see it change.
    print.Add(Name, Filling, FillAmount, Tiled, FlipX, FlipY);
}

void Sprite::Paint(Painter& painter) {
    if (FillAmount <= 0 || Size.x <= 0 || Size.y <= 0) return;
    if (FillAmount >= 1) return PaintWhole(painter);

    // A half-plane keeps the side where its normal's dot product plus the offset is positive. For
    // a centred width of 100 filled to 0.25, rising.x is -25 and the mask keeps x up to -25.
    const Vec2 rising = LocalRect().Min + Size * FillAmount, falling = LocalRect().Max() - Size * FillAmount;
    const float angle = 360 * FillAmount;
    switch (Filling) {
    case Fill::Rightward: painter.Mask = {{-1, 0, rising.x}}; break;
    case Fill::Upward: painter.Mask = {{0, -1, rising.y}}; break;
    case Fill::Leftward: painter.Mask = {{1, 0, -falling.x}}; break;
    case Fill::Downward: painter.Mask = {{0, 1, -falling.y}}; break;
    case Fill::Clockwise: return PaintSector(painter, 0, angle);
    case Fill::Anticlockwise: return PaintSector(painter, -angle, 0);
    }
    PaintWhole(painter);
}

// Angles run clockwise from the top. Each pass keeps what is clockwise of its start and not yet
// clockwise of its end, so 270 degrees are painted as 0 to 180 and 180 to 270.
void Sprite::PaintSector(Painter& painter, float from, float to) const {
    const auto clockwiseOf = [center = LocalRect().Center()](float degrees) {
        const Vec2 normal(CosDeg(degrees), -SinDeg(degrees));
        return Painter::HalfPlane(normal, -Dot(normal, center));
    };
    // Two half-planes bound no more than half a turn.
    for (; from < to; from += 180) {
        painter.Mask = {clockwiseOf(from), -clockwiseOf(std::min(to, from + 180))};
        PaintWhole(painter);
    }
}

void Sprite::PaintWhole(Painter& painter) const {
    const float scale = painter.PixelScale();
    Rect rect = LocalRect();
    if (painter.IsOnPixelGrid()) {
        // Rounds to whole pixels, at least one, so a thin line does not vanish: 10.2 units at a
        // scale of 2 become 20 pixels, or 10 units.
        const Vec2 size = glm::max(glm::round(Size * scale), Vec2(1)) / scale;
        rect = {painter.Snap(rect.Center() - size / 2.0f), size};
    }
    if (Name.empty()) return PaintPlain(painter, rect);

    const Drawing* drawing = Drawing::Find(Name);
    if (!drawing) throw AssetError("assets/ui: there is no sprite named " + Name);
    if (Tiled) return PaintTiled(painter, rect, drawing->StampAt(scale), Tint, drawing->Size);

    const Vec2 size = rect.Size, flip(FlipX, FlipY);
    // A flip starts from the opposite edge with a negative size: from 0 with a width of 40 it
    // becomes from 40 with -40.
    rect = {rect.Min + flip * size, size - 2.0f * flip * size};
    if (drawing->Border > 0) {
        // Corners shrink when the widget cannot hold two of them: a border of 12 in a height of 16
        // gives corners of 8, with a stamp at 8/12 of the scale.
        const float corner = std::min({drawing->Border, size.x / 2, size.y / 2});
        const Stamp& stamp = drawing->StampAt(scale * corner / drawing->Border);
        return PaintSliced(painter, rect, stamp, Tint, Vec2(corner), drawing->Border / drawing->Size);
    }
    const Vec2 stretch = size / drawing->Size;
    painter.Paint(rect, drawing->StampAt(scale * std::min(stretch.x, stretch.y)), Tint);
}

void Sprite::PaintPlain(Painter& painter, const Rect& rect) const {
    // The texture rectangle has no size and sits in the middle of the white pixel, so no clear
    // neighbour is blended in.
    if (painter.IsOnPixelGrid()) return painter.Paint(rect, Speck(), Tint, {Vec2(0.5f), {}});

    // Off the grid its edges fade out over one pixel.
    const float pixel = 1 / painter.PixelScale();
    const Vec2 size = glm::max(rect.Size, pixel) + pixel;
    const Stamp& speck = Speck();
    // Runs from the centre of one clear corner pixel to that of the opposite one, 1/6 to 5/6 of
    // the stamp. Cut at one half, the outer parts fade from clear to white and the middle ones
    // stay solid.
    const Stamp between{speck.Page, {speck.Uv.Min + speck.Uv.Size / 6.0f, speck.Uv.Size * (2 / 3.0f)}, {}};
    PaintSliced(painter, {rect.Center() - size / 2.0f, size}, between, Tint, Vec2(pixel), Vec2(0.5f));
}

} // namespace torvane
