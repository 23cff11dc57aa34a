#include "content/Content.h"

#include "content/aircraft/FleetTemplates.h"
#include "content/ui/MenuKit.h"

namespace torvane {

void RegisterContent() {
    RegisterFleetTemplates();
    RegisterMenuMusic();
}

} // namespace torvane
