/*
 * A projector is in the roster, under its id, only between these calls.
 */
#include "engine/render/Projector.h"

#include "engine/render/Roster.h"

namespace torvane {

void Projector::OnEnable() {
    Roster<Projector>::Enter(*this);
}

void Projector::OnDisable() {
    Roster<Projector>::Leave(*this);
}

} // namespace torvane
