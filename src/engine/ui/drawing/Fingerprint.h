#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace torvane {

/// A running hash of plain values and texts: when it comes out the same, so would the work that depends on them.
class Fingerprint {
public:
    template <class... Values>
    void Add(const Values&... values) {
        (Mix(values), ...);
    }
    std::size_t Value() const { return hash; }

private:
    void Mix(std::string_view bytes) { hash = (hash ^ std::hash<std::string_view>()(bytes)) * 0x100000001B3; }
    void Mix(const std::string& text) { Mix(std::string_view(text)); }
    template <class T>
    requires(std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>) void Mix(const T& value) {
        Mix(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
    }
    /// A pointer counts by the object it points to, not by what that object holds.
    void Mix(const void* identity) { Mix(reinterpret_cast<std::uintptr_t>(identity)); }

    std::size_t hash = 0xCBF29CE484222325;
};

} // namespace torvane
