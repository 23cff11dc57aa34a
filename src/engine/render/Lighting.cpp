#include "engine/render/Lighting.h"

namespace torvane {

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

} // namespace torvane
