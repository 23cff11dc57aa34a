#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace torvane {

/// A list of listeners. Each belongs to an owner and is dropped when that is gone, so it may capture its owner.
template <class... Args>
class Event {
public:
    void Subscribe(const Tracked& owner, std::function<void(Args...)> listener) {
        if (listeners.size() == listeners.capacity()) DropOrphans();
        listeners.push_back({&owner, std::move(listener)});
    }
    void Unsubscribe(const Tracked& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.Owner == &owner; });
    }
    void Clear() { listeners.clear(); }

    void Raise(Args... args) {
        DropOrphans();
        // A listener may change the list.
        for (const Listener& listener : std::vector(listeners))
            if (listener.Owner) listener.Call(args...);
    }

private:
    struct Listener {
        Handle<const Tracked> Owner;
        std::function<void(Args...)> Call;
    };

    void DropOrphans() {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.Owner; });
    }

    std::vector<Listener> listeners;
};

} // namespace torvane
