/*
 * Reads vector drawings from the asset files and turns them into pixels at the size asked for.
 * Find loads them all on its first call; StampAt settles a pixel size and asks the atlas, which
 * calls Rasterise if it has no such stamp. Rasterise lays the shapes over one another in order,
 * each weighted by a coverage that comes from the distance to its outline.
 */
#include "engine/ui/drawing/Drawing.h"

#include "engine/core/Assets.h"
#include "engine/ui/drawing/Fingerprint.h"

#include <map>

namespace torvane {
namespace {

struct Segment {
    Vec2 From, To;

    float DistanceTo(Vec2 point) const {
        const Vec2 along = To - From;
        const float lengthSquared = Dot(along, along);
        // Two equal points make a segment without length, and the check avoids dividing by zero.
        return Distance(point, Lerp(From, To, lengthSquared > 0 ? Dot(point - From, along) / lengthSquared : 0));
    }
};

std::vector<Segment> SegmentsOf(const Outline& outline, Vec2 scale, bool close) {
    std::vector<Segment> segments;
    for (const std::vector<Vec2>& run : outline.Runs) {
        for (std::size_t i = 1; i < run.size(); ++i) segments.push_back({run[i - 1] * scale, run[i] * scale});
        // A fill needs a closed outline to tell inside from outside, whereas a stroke stays open
        // where its path does. Closing takes the run's ends, so a run must not be empty.
        if (close) segments.push_back({run.back() * scale, run.front() * scale});
    }
    return segments;
}

/// From each pixel to the nearest segment, up to `reach`.
std::vector<float> Distances(const std::vector<Segment>& segments, int width, int height, float reach) {
    std::vector<float> distances(std::size_t(width) * height, reach);
    for (const Segment& segment : segments) {
        // Visits the pixels in the segment's box, widened by the reach and cut to the image; the
        // rest would not come nearer than the reach they already hold.
        const glm::ivec2 low = glm::max(glm::min(segment.From, segment.To) - reach, Vec2(0));
        const glm::ivec2 high = glm::min(glm::max(segment.From, segment.To) + reach + 1.0f, Vec2(width, height));
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x) {
                float& nearest = distances[y * width + x];
                nearest = std::min(nearest, segment.DistanceTo(Vec2(x, y) + 0.5f));
            }
    }
    return distances;
}

/// By the even-odd rule, so an inner run is a hole.
void NegateInside(std::vector<float>& distances, const std::vector<Segment>& segments, int width, int height) {
    std::vector<float> crossings;
    for (int y = 0; y < height; ++y) {
        const float level = y + 0.5f;
        crossings.clear();
        for (const auto& [from, to] : segments)
            if ((from.y < level) != (to.y < level))
                crossings.push_back(Lerp(from.x, to.x, InverseLerp(from.y, to.y, level)));
        std::ranges::sort(crossings);
        // Between the first and second crossing is inside, between the second and third outside.
        // Crossings at 2.2 and 5.7 negate pixels 2 to 5, whose centres lie between them.
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            for (int x = std::max(0, CeilToInt(crossings[i - 1] - 0.5f)); x < width && x + 0.5f < crossings[i]; ++x)
                distances[y * width + x] *= -1;
    }
}

Outline ReadOutline(const Data& shape) {
    if (const Data circle = shape.IsMap() ? shape["circle"] : Data()) {
        const Vec3 c = circle.As<Vec3>();
        // A circle is a square of twice the radius whose corners are rounded by the whole radius.
        return Outline::RoundedRect({Vec2(c) - c.z, Vec2(2 * c.z)}, c.z);
    }
    if (const Data r = shape.IsMap() ? shape["rect"] : Data())
        return Outline::RoundedRect({{r[0].As<float>(), r[1].As<float>()}, {r[2].As<float>(), r[3].As<float>()}},
                                    r[4].Or(0.0f));

    const Data path = shape.IsMap() ? shape["path"] : shape;
    const std::optional<Outline> outline = Outline::Parse(path.As<std::string>());
    if (!outline) path.Fail("malformed path");
    return *outline;
}

std::map<std::string, Drawing, std::less<>> ReadDrawings() {
    std::map<std::string, Drawing, std::less<>> drawings;
    for (const std::string& file : Assets::List("ui"))
        if (file.ends_with(".yaml"))
            for (const auto& [name, data] : Data::Load("ui/" + file).Entries())
                if (!drawings.try_emplace(name, data).second) data.Fail("another file has a sprite of this name");
    return drawings;
}

} // namespace

const Drawing* Drawing::Find(std::string_view name) {
    // Read once and kept, so the pointers handed out stay good and a drawing's address can serve
    // in its stamp's key.
    static const auto drawings = ReadDrawings();
    const auto found = drawings.find(name);
    return found == drawings.end() ? nullptr : &found->second;
}

Drawing::Drawing(const Data& data) {
    if (data.IsMap()) {
        data["size"].ReadInto(Size);
        data["border"].ReadInto(Border);
    }
    const Data list = data.IsMap() ? data["shapes"] : data;
    // The data may be a map with a list of shapes, a bare list, or one shape by itself, which is
    // then read whole.
    for (const Data& shape : list.IsList() ? list.Items() : std::vector{data}) shapes.push_back(ReadShape(shape));
}

Drawing::Shape Drawing::ReadShape(const Data& data) {
    Shape shape{.Path = ReadOutline(data)};
    if (data.IsMap()) {
        data["fill"].ReadInto(shape.Filled);
        data["erase"].ReadInto(shape.Erases);
        data["width"].ReadInto(shape.Width);
        data["soft"].ReadInto(shape.Softness);
        data["color"].ReadInto(shape.Tint);
    }
    return shape;
}

const Stamp& Drawing::StampAt(float scale) const {
    const float longer = std::max(Size.x, Size.y);
    const float pixels = std::min<float>(Atlas::NearestSize(longer * scale), Atlas::LargestSide);
    // Scales both sides alike and keeps each at one pixel or more: a 40 by 20 drawing at a scale
    // of 2.5 becomes 100 by 50.
    const glm::ivec2 size = glm::max(glm::round(Size * (pixels / longer)), Vec2(1));

    Fingerprint key;
    key.Add(this, size);
    return Atlas::Find(key.Value(), [&] { return Raster{.Pixels = Rasterise(size.x, size.y)}; });
}

// Gives each pixel a weight from 0 to 1 by how far it lies within the edge. A stroke's edge is
// half its width from the path; a fill's is the path itself, with negative distances inside.
std::vector<float> Drawing::Coverage(const Shape& shape, Vec2 scale, int width, int height) {
    const float unit = std::max(scale.x, scale.y);
    const float radius = shape.Filled ? 0 : shape.Width / 2 * unit, blur = shape.Softness * unit;
    const std::vector<Segment> segments = SegmentsOf(shape.Path, scale, shape.Filled);

    // Beyond this reach the weight is 0 whatever the exact distance, so measuring further would
    // change nothing.
    std::vector<float> field = Distances(segments, width, height, radius + blur + 1);
    if (shape.Filled) NegateInside(field, segments, width, height);
    // A hard edge fades over one pixel: with a radius of 4, distances of 3.5, 4 and 4.5 give 1,
    // 0.5 and 0. Softness above half a pixel widens the fade to the blur on both sides.
    for (float& value : field)
        value = blur > 0.5f ? SmoothStep(-blur, blur, radius - value) : Clamp01(radius - value + 0.5f);
    return field;
}

Image Drawing::Rasterise(int width, int height) const {
    std::vector<Vec4> sheet(std::size_t(width) * height);
    for (const Shape& shape : shapes) {
        const std::vector<float> coverage = Coverage(shape, Vec2(width, height) / Size, width, height);
        const Vec4 ink = shape.Erases ? Vec4() : Vec4(shape.Tint.Rgb(), 1);
        // Mixing opaque ink into a clear sheet leaves colour premultiplied: red at a weight of 0.5
        // gives 0.5 in both red and alpha. An erasing shape mixes toward clear instead, so it
        // affects just the shapes before it.
        for (std::size_t i = 0; i < sheet.size(); ++i) sheet[i] = glm::mix(sheet[i], ink, coverage[i] * shape.Tint.a);
    }

    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec4 value = sheet[y * width + x];
            // Drawings count rows from the top and images from the bottom, so the rows are turned
            // over here.
            image.At(x, height - 1 - y) = Pixel::From({value.x, value.y, value.z, value.w});
        }
    return image;
}

} // namespace torvane
