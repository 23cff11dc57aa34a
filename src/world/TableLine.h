#pragma once

#include "engine/core/Text.h"

#include <functional>

namespace torvane {

/// One line of a table of the world database, read field by field from the left. After the first field that is
/// missing or malformed, every read leaves its target as it was.
class TableLine {
public:
    explicit TableLine(std::string_view line, char separator = ';') : fields(Text::Split(line, separator)) {}

    /// Calls `visit` for each line of a text that is not empty.
    static void ForEach(std::string_view text, const std::function<void(std::string_view)>& visit);

    /// Whether this read and all before it succeeded.
    template <class... Targets>
    bool Read(Targets&... targets) {
        return sound = sound && (ReadField(targets) && ...);
    }
    bool AtEnd() const { return next == fields.size(); }

private:
    bool ReadField(std::string& target);
    bool ReadField(float& target);
    bool ReadField(int& target);

    std::vector<std::string_view> fields;
    std::size_t next = 0;
    bool sound = true;
};

} // namespace torvane
