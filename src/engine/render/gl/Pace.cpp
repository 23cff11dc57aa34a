#include "engine/render/gl/Pace.h"

#include "engine/render/gl/Gl.h"

#include <chrono>
#include <utility>

namespace torvane::gl {

namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for a hand-over's cost, about that of waking the rasteriser's threads and of starting each tile
/// again, to be small beside the work handed over.
constexpr std::chrono::microseconds HandOverEvery{1000};

Clock::time_point lastHandedOver;
/// Signalled once the rasteriser has coloured what was last handed over, in the context of that generation.
GLsync handedOver = nullptr;
unsigned handedOverIn = 0;

bool StillColouring() {
    if (handedOver && handedOverIn != Context::Generation) handedOver = nullptr;
    if (!handedOver) return false;
    GLint status = GL_SIGNALED;
    glGetSynciv(handedOver, GL_SYNC_STATUS, 1, nullptr, &status);
    if (status != GL_SIGNALED) return true;
    glDeleteSync(std::exchange(handedOver, nullptr));
    return false;
}

} // namespace

// One hand-over at a time: while the threads still colour the last one, what follows waits and grows, so that the
// driver keeps few batches in flight.
void Pace::AfterDraw() {
    if (Context::Accelerated) return;
    const Clock::time_point now = Clock::now();
    if (now - lastHandedOver < HandOverEvery || StillColouring()) return;
    lastHandedOver = now;
    // A fence hands over what was sorted, as a flush would.
    handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    handedOverIn = Context::Generation;
}

} // namespace torvane::gl
