#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

namespace torvane {

/// The base of everything that a `Handle` can observe.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// Never used twice, and rising in order of construction.
    std::uint64_t Id() const { return lifeline->Id; }

protected:
    /// Empties every handle ahead of the destructor.
    void Expire() { lifeline->Alive = false; }

private:
    template <class>
    friend class Handle;
    struct Lifeline {
        std::uint64_t Id;
        bool Alive = true;
    };
    std::shared_ptr<Lifeline> lifeline;
};

[[noreturn]] void ThrowEmptyHandle(const char* function);

/// A pointer that becomes null once its target is gone: the only way to remember a scene object or a behaviour.
/// It converts to and from a plain pointer, and `T` may be merely declared. Following an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* pointer)
        : target(pointer), lifeline(pointer ? pointer->Tracked::lifeline : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : target(other.Get()), lifeline(other.lifeline) {}

    T* Get() const { return lifeline && lifeline->Alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *target;
    }

    /// The target's identity, which outlasts it; 0 for a handle that never had one.
    std::uint64_t Id() const { return lifeline ? lifeline->Id : 0; }

private:
    template <class>
    friend class Handle;
    T* target = nullptr;
    std::shared_ptr<const Tracked::Lifeline> lifeline;
};

} // namespace torvane

/// Handles key a `std::map` or a `std::set` in their targets' order of construction, and keep their place when empty.
template <class T>
struct std::less<torvane::Handle<T>> {
    bool operator()(const torvane::Handle<T>& a, const torvane::Handle<T>& b) const { return a.Id() < b.Id(); }
};
