#include "content/Content.h"

namespace torvane {

void RegisterContent() {
}

} // namespace torvane
