#pragma once

#include <memory>

namespace torvane {

/// Whether a mesh showed at all when it was last drawn: whether any of its pixels passed the depth test. It lets work
/// that only serves something hidden, such as the picture that a sea mirrors, be skipped. The answer comes a frame
/// late and without waiting for the card; until it is known, and with no GL, it is yes.
class Sighting {
public:
    Sighting();
    ~Sighting();
    Sighting(const Sighting&) = delete;
    Sighting& operator=(const Sighting&) = delete;

    bool Seen() const;

    /// For the drawing: counts what the draws between these two calls show.
    void Begin();
    void End();

private:
    struct Queries;
    std::unique_ptr<Queries> queries;
};

} // namespace torvane
