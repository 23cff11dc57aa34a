#pragma once

#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace torvane {

/// `dynamic_cast<T*>(behaviour)`, worked out once for each class of behaviour and then remembered.
///
/// Scene searches ask most behaviours whether they are something that they are not, and a cast that fails walks the
/// whole tree of the behaviour's class, comparing class names on the way. Where the `T` lies within an object, or that
/// it has none, depends only on the object's class, so that is kept as an offset, one table for each `T` and thread.
template <class T>
T* BehaviourCast(Behaviour* behaviour) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Behaviour>) {
        return behaviour;
    } else {
        if (!behaviour) return nullptr;
        constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::min();
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        char* const start = reinterpret_cast<char*>(behaviour);
        const auto [known, isNew] = offsets.try_emplace(&typeid(*behaviour), NotOne);
        if (isNew)
            if (T* found = dynamic_cast<T*>(behaviour)) known->second = reinterpret_cast<const char*>(found) - start;
        return known->second == NotOne ? nullptr : reinterpret_cast<T*>(start + known->second);
    }
}

} // namespace torvane
