#include "engine/render/GroundBake.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace torvane {

namespace {

/// Those that hold their pictures.
std::vector<GroundBake*> held;
std::size_t bytesHeld = 0;
std::uint64_t paintingFrame = 0;
int paintedThisFrame = 0;

} // namespace

GroundBake::GroundBake(int size) : size(size) {}

GroundBake::~GroundBake() {
    Release();
}

std::size_t GroundBake::BytesFor(int size) {
    // Pictures of four bytes a pixel, of the colour and of the normals at a quarter of its pixels, and a third more for
    // their smaller levels.
    return std::size_t(size) * std::size_t(size) * 5 * 4 / 3;
}

std::size_t GroundBake::BytesHeld() {
    return bytesHeld;
}

bool GroundBake::MayPaint(int size) {
    const std::uint64_t frame = Graphics::FramesDrawn();
    if (std::exchange(paintingFrame, frame) != frame) paintedThisFrame = 0;
    if (paintedThisFrame + size * size > PixelsAFrame && paintedThisFrame > 0) return false;
    // The pictures drawn longest ago go first; none drawn in the last few frames, which are still in view: letting them
    // go would only paint them again in the next frame, and another in its place in the one after.
    std::ranges::sort(held, {}, [](const GroundBake* bake) { return bake->lastDrawn; });
    std::size_t needed = bytesHeld + BytesFor(size);
    auto next = held.begin();
    for (; needed > Budget && next != held.end() && (*next)->lastDrawn + KeptFrames <= frame; ++next)
        needed -= BytesFor((*next)->size);
    if (needed > Budget) return false;
    const std::vector<GroundBake*> released(held.begin(), next);
    for (GroundBake* bake : released) bake->Release();
    return true;
}

void GroundBake::Paint(const Mesh& mesh, const Material& painter, const Mat4& projection) {
    if (!IsHeld()) {
        color = std::make_shared<CardTexture>(size);
        // Half as wide: the bumps that bend the light are broader than the finest paint, so a quarter of the pixels
        // shades them as well, in three eighths less memory.
        normals = std::make_shared<CardTexture>(std::max(size / 2, 1));
        held.push_back(this);
        bytesHeld += BytesFor(size);
    }
    const std::array<CardTexture*, 2> targets{color.get(), normals.get()};
    Graphics::Bake(mesh, painter, projection, targets);
    paintedThisFrame += size * size;
    lastDrawn = Graphics::FramesDrawn();
}

const Material& GroundBake::Surface(bool grain) {
    lastDrawn = Graphics::FramesDrawn();
    return Surfaces[grain];
}

void GroundBake::Release() {
    if (!IsHeld()) return;
    color.reset();
    normals.reset();
    Surfaces = {};
    std::erase(held, this);
    bytesHeld -= BytesFor(size);
}

} // namespace torvane
