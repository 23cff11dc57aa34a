/*
 * Looks up an icon's atlas rectangle and size factor by id and adds it as a quad to the batch of
 * KQuadsRender, whose BuildMesh then shows it.
 */
#include "map/KW_WaypointRender.h"

#include <array>

namespace torvane {

const std::array<KW_WaypointRender::Icon, 7>& KW_WaypointRender::Icons() {
    static const std::array<Icon, 7> icons{{
        {{0.75f, 0.125f}, {0.875f, 0.25f}, 1}, // 1
        {{0.875f, 0}, {1, 0.125f}, 1.5f},      // 2
        {{0.875f, 0.125f}, {1, 0.25f}, 0.75f}, // 3
        {{0, 0}, {0.5f, 0.5f}, 4},             // 4
        {{0, 0.5f}, {0.5f, 1}, 4},             // 5
        {{0.75f, 0.25f}, {1, 0.5f}, 2},        // 6
        {{0.5f, 0.25f}, {0.75f, 0.5f}, 2},     // 7
    }};
    return icons;
}

void KW_WaypointRender::AddWayPoint(int iconId, Vec3 position, float sizex, float sizey) {
    const int i = iconId - 1;
    if (i < 0 || i >= static_cast<int>(Icons().size())) return;
    const Icon& icon = Icons()[i];
    // Icon 2 with a sizex of 0.1 reaches 0.15 to each side. The side vector points to -x because
    // AddQuad runs the texture against it.
    AddQuad(position, Vec3(-1, 0, 0) * sizex * icon.Size, Vec3(0, 1, 0) * sizey * icon.Size, false, icon.From, icon.To);
}

} // namespace torvane
