#pragma once

namespace torvane::gl {

/// Software GL shades vertices and sorts triangles into the screen's tiles on the thread that draws, and its own
/// threads start colouring the tiles only when handed what was sorted. Handed it a little at a time, they colour the
/// first draws of a pass while this thread prepares the next ones.
class Pace {
public:
    /// After each draw: hands over what was sorted once enough time has gone by since the last hand-over.
    static void AfterDraw();
};

} // namespace torvane::gl
