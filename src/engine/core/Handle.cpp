/*
 * Gives each `Tracked` object its id and lifeline, and throws for empty handles.
 */
#include "engine/core/Handle.h"

#include <stdexcept>
#include <string>

namespace torvane {

Tracked::Tracked() {
    // Ids start at 1, as 0 stands for no target.
    static std::uint64_t lastId = 0;
    lifeline = std::make_shared<Lifeline>(Lifeline{++lastId});
}

void ThrowEmptyHandle(const char* function) {
    throw std::logic_error(std::string("empty handle in ") + function);
}

} // namespace torvane
