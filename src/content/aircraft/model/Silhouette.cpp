/*
 * Draws the aircraft's faces, seen from above, into the alpha of a small square image. Side fixes
 * the scale in metres, Fill adds one face at a time, and two blurs soften the edge before the
 * texture is made.
 */
#include "content/aircraft/model/Silhouette.h"

#include "content/aircraft/model/Airframe.h"

namespace torvane {

namespace {

constexpr int Size = 192;

/// Fills a convex face row by row, between the points where its edges cross each row.
void Fill(Image& image, const Face& face, float side) {
    std::vector<Vec2> corners;
    corners.reserve(face.Corners.size());
    // The origin falls on 95.5, the middle of the image, as whole numbers are pixel centres.
    for (const Face::Corner& corner : face.Corners)
        corners.push_back((Horizontal(corner.Position) / side + 0.5f) * float(Size) - 0.5f);
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](Vec2 corner) { return corner.y; });
    for (int y = CeilToInt(lowest.y); y < highest.y; ++y) {
        float left = Size, right = 0;
        Vec2 from = corners.back();
        for (Vec2 to : corners) {
            // An end on the row counts as below it, so a corner shared by two edges is not counted
            // twice and a level edge, which would divide by zero, is skipped.
            if ((from.y <= y) != (to.y <= y)) {
                const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
                left = std::min(left, x);
                right = std::max(right, x);
            }
            from = to;
        }
        for (int x = CeilToInt(left); x <= right; ++x) image.At(x, y).a = 255;
    }
}

// Reads from the sharp image and writes to the copy, so that blurred pixels do not feed into the
// next. The outermost pixels stay as they are.
Image Blurred(const Image& sharp) {
    Image soft = sharp;
    for (int y = 1; y < Size - 1; ++y)
        for (int x = 1; x < Size - 1; ++x) {
            int sum = 0;
            for (int i = 0; i < 9; ++i) sum += sharp.At(x + i % 3 - 1, y + i / 3 - 1).a;
            soft.At(x, y).a = static_cast<std::uint8_t>(sum / 9);
        }
    return soft;
}

} // namespace

float Silhouette::Side(std::string_view id) {
    const Bounds& extent = AircraftGeometry::Of(id).Extent;
    // The factor 2.2 leaves a tenth of the reach free on each side, for the blur: 8 m of reach
    // gives 17.6 m.
    return 2.2f * std::max({extent.Max.x, extent.Max.z, -extent.Min.z});
}

std::shared_ptr<Texture> Silhouette::Draw(std::string_view id, float sweep) {
    const float side = Side(id);
    Image image(Size, Size, {0, 0, 0, 0});
    for (const Face& face : Airframe::Of(id).Merged(false, sweep).Faces) Fill(image, face, side);
    return std::make_shared<Texture>(Blurred(Blurred(image)), Texture::Options{.Repeat = false});
}

} // namespace torvane
