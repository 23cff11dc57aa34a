#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace torvane::baker {

/// Chance that falls the same way on every run and with every standard library.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed) {}
    explicit Dice(std::string_view name) {
        for (const unsigned char letter : name) state = Next() + letter;
    }
    /// The dice that belong to one cell of a lattice.
    Dice(glm::ivec2 cell, int seed) : state(uint64_t(uint32_t(cell.x)) << 32 | uint32_t(cell.y)) {
        state = Next() + seed;
    }

    /// In [0, 1).
    double Unit() { return double(Next() >> 11) * 0x1p-53; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    int Below(size_t count) { return int(Next() % count); }
    bool Chance(double probability) { return Unit() < probability; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    uint64_t Next() {
        uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    uint64_t state = 0;
};

} // namespace torvane::baker
