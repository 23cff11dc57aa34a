#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// Puts its object's active children at the centres of equal cells, row by row from the top left.
class Grid : public Behaviour {
public:
    Grid(Vec2 cell, int columns, Vec2 pivot = Pivots::Center) : Cell(cell), Columns(columns), Pivot(pivot) {}

    Vec2 Cell;
    /// 0 makes one row.
    int Columns;
    /// The point of the whole block that lies at the object's origin.
    Vec2 Pivot;

    /// Done by itself whenever it is enabled; call it after changing the children of a grid on show.
    void Reposition();

    void OnEnable() override { Reposition(); }
};

} // namespace torvane
