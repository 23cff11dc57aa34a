#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/drawing/Atlas.h"

namespace torvane {

/// One character of a typeface, from the first of the system's fonts that has it.
struct Glyph {
    struct FontFile* Font;
    unsigned Index; ///< 0 if no font has it.
    bool Thickened; ///< Bold was asked of a font that has none.
    float Advance;  ///< In font sizes.

    static const Glyph& Of(char32_t character, Typeface face);

    /// At a font size in pixels, and moved right by a fraction of a pixel.
    const Stamp& StampAt(float pixels, float shift) const;
};

} // namespace torvane
