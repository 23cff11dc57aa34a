#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string_view>

namespace torvane::baker {

/// One line on the terminal that fills up while a step of the bake runs.
class Progress {
public:
    Progress(std::string_view title, size_t steps) : title(title), steps(steps) { Draw(); }
    ~Progress() { std::fputc('\n', stderr); }

    void Step() {
        const size_t before = Filled();
        ++done;
        if (Filled() != before) Draw();
    }

private:
    static constexpr size_t BarWidth = 25;

    size_t Filled() const { return steps == 0 ? BarWidth : done * BarWidth / steps; }
    void Draw() const {
        fmt::print(stderr, "\r{:<20} [{:<{}}] {:3}%", title, std::string(Filled(), '#'), BarWidth,
                   Filled() * 100 / BarWidth);
    }

    std::string_view title;
    size_t steps;
    size_t done = 0;
};

} // namespace torvane::baker
