/*
 * Sets the active children into a block of cells placed by its pivot, leaving no gaps for inactive
 * ones.
 */
#include "engine/ui/Grid.h"

namespace torvane {

void Grid::Reposition() {
    std::vector<SceneObject*> items = Object().Children();
    std::erase_if(items, [](const SceneObject* item) { return !item->ActiveSelf(); });
    const int count = static_cast<int>(items.size());
    // Without this the column count would be 0 and the division below would fail.
    if (count == 0) return;

    // Rounds the rows up: 7 items in 3 columns make (7 + 2) / 3 = 3.
    const int columns = Columns > 0 ? std::min(Columns, count) : count, rows = (count + columns - 1) / columns;
    const Vec2 topLeft = (Pivots::TopLeft - Pivot) * Cell * Vec2(columns, rows);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        items[i]->SetLocalPosition({topLeft + Cell * Vec2(float(column) + 0.5f, -float(row) - 0.5f), 0});
    }
}

} // namespace torvane
