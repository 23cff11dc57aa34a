/*
 * Compares the chosen aircraft's ID with the last one built, so frames without a change cost one
 * string comparison.
 */
#include "menus/home/MenuShowcase.h"

#include "game/Master.h"

namespace torvane {

void MenuShowcase::Refresh() {
    const std::string& wanted = Master::SelectedAircraftItem().ID;
    if (wanted == shown || !BuildModel) return;
    Object().DestroyChildren();
    shown = wanted;
    BuildModel(Object().AddChild(wanted), wanted);
}

} // namespace torvane
