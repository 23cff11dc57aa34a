/*
 * Splits a table into lines and turns a line's fields into typed values, from left to right.
 */
#include "world/TableLine.h"

namespace torvane {
namespace {

template <class T>
bool Assign(T& target, std::optional<T> value) {
    if (value) target = *value;
    return value.has_value();
}

} // namespace

void TableLine::ForEach(std::string_view text, const std::function<void(std::string_view)>& visit) {
    for (const std::string_view line : Text::Split(text, '\n'))
        if (!line.empty()) visit(line);
}

bool TableLine::ReadField(std::string& target) {
    if (AtEnd()) return false;
    target = fields[next++];
    return true;
}

bool TableLine::ReadField(float& target) {
    // `next` moves on even when the field does not parse; `sound` in Read then stops later reads,
    // so no target takes a neighbour's value.
    return !AtEnd() && Assign(target, Text::ParseFloat(fields[next++]));
}

bool TableLine::ReadField(int& target) {
    return !AtEnd() && Assign(target, Text::ParseInt(fields[next++]));
}

} // namespace torvane
