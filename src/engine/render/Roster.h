#pragma once

#include <map>
#include <ranges>

namespace torvane {

/// The running components of one kind, in their order of construction. Each enters when enabled and leaves when
/// disabled, which always precedes its end.
template <class T>
class Roster {
public:
    static void Enter(T& member) { Members().emplace(member.Id(), &member); }
    static void Leave(T& member) { Members().erase(member.Id()); }
    static auto All() { return std::views::values(Members()); }

private:
    static auto& Members() {
        // Never destroyed: a scene may still be taken down while the program exits.
        static auto& members = *new std::map<std::uint64_t, T*>;
        return members;
    }
};

} // namespace torvane
