/*
 * Lists a renderer while enabled; an override that skips these leaves it unlisted.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Roster.h"

namespace torvane {

void Renderer::OnEnable() {
    Roster<Renderer>::Enter(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(*this);
}

} // namespace torvane
