#include "content/Content.h"

#include "content/aircraft/FleetTemplates.h"
#include "content/environment/Environment.h"
#include "content/ui/MenuKit.h"

namespace torvane {

void RegisterContent() {
    RegisterEnvironment();
    RegisterFleetTemplates();
    RegisterMenuMusic();
}

} // namespace torvane
