/*
 * Wraps draws in occlusion queries and reads their answers later. Begin takes a spare query or
 * makes one, and queues it with the number of its frame; End closes it, and must come before the
 * next Begin, as GL allows one active query of a target. Seen settles whole frames from the front
 * of the queue and returns their queries to the spares.
 */
#include "engine/render/Sighting.h"

#include "engine/render/Graphics.h"
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace torvane {

namespace {

/// Queries that the card has yet to answer; past this many, the oldest are given up.
constexpr std::size_t MostPending = 8;

using Query = gl::Object<glGenQueries, glDeleteQueries>;

} // namespace

struct Sighting::Queries {
    struct Issued {
        std::unique_ptr<Query> Counter;
        std::uint64_t Frame;
    };
    /// Oldest first.
    std::deque<Issued> Pending;
    std::vector<std::unique_ptr<Query>> Spare;
    bool Seen = true;

    bool IsAnswered(const Issued& issued) const;
    void TakeAnswers();
};

bool Sighting::Queries::IsAnswered(const Issued& issued) const {
    GLuint available = 0;
    glGetQueryObjectuiv(issued.Counter->Name(), GL_QUERY_RESULT_AVAILABLE, &available);
    return available != 0;
}

// A frame's answer is settled once all of its queries are in, as any one of them may be the one that saw something.
void Sighting::Queries::TakeAnswers() {
    if (!Graphics::IsAvailable()) return;
    while (!Pending.empty()) {
        if (!*Pending.front().Counter) {
            Pending.clear();
            return;
        }
        const std::uint64_t frame = Pending.front().Frame;
        // Pending holds frames in order, so one frame's queries are a run at the front: with
        // frames 7, 7, 8 the first two are settled together, and while either is unanswered Seen
        // keeps its last value.
        const auto next = std::ranges::find_if(Pending, [&](const Issued& issued) { return issued.Frame != frame; });
        if (!std::all_of(Pending.begin(), next, [&](const Issued& issued) { return IsAnswered(issued); })) return;
        // Reading a result waits for the card unless it is available, which the check above has
        // established.
        Seen = std::any_of(Pending.begin(), next, [](const Issued& issued) {
            GLuint passed = 0;
            glGetQueryObjectuiv(issued.Counter->Name(), GL_QUERY_RESULT, &passed);
            return passed != 0;
        });
        for (auto at = Pending.begin(); at != next; ++at) Spare.push_back(std::move(at->Counter));
        Pending.erase(Pending.begin(), next);
    }
}

Sighting::Sighting() : queries(std::make_unique<Queries>()) {}

Sighting::~Sighting() = default;

bool Sighting::Seen() const {
    queries->TakeAnswers();
    return queries->Seen || !Graphics::IsAvailable();
}

void Sighting::Begin() {
    if (!Graphics::IsAvailable()) return;
    // Makes room first, so that at most eight are ever pending; the dropped query does not become
    // a spare.
    if (queries->Pending.size() >= MostPending) queries->Pending.pop_front();
    if (queries->Spare.empty()) queries->Spare.push_back(std::make_unique<Query>());
    queries->Pending.push_back({std::move(queries->Spare.back()), Graphics::FramesDrawn()});
    queries->Spare.pop_back();
    // The conservative target may report hidden samples as passed, but does not miss visible ones.
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, queries->Pending.back().Counter->Name());
}

void Sighting::End() {
    if (Graphics::IsAvailable()) glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
}

} // namespace torvane
