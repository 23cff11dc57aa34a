#include "content/Content.h"

#include "content/aircraft/FleetTemplates.h"

namespace torvane {

void RegisterContent() {
    RegisterFleetTemplates();
}

} // namespace torvane
