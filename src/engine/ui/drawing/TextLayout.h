#pragma once

#include "engine/ui/drawing/Glyph.h"

#include <optional>

namespace torvane {

/// A text broken into lines and placed as a label would show it.
struct TextLayout {
    struct Letter {
        char32_t Character;
        int Source; ///< Its place in the text, markup counted.
        const Glyph* Shape;
        std::optional<Color> Tint;
        float Advance; ///< In font sizes.
        bool MayStartLine = false;
        Vec2 Position; ///< On the baseline, in the label's space.
    };
    struct Line {
        std::size_t Begin, End;
        float Width; ///< In font sizes, without the blanks at its end.
    };

    TextLayout(const Label& style, std::string_view text);

    std::vector<Letter> Letters;
    std::vector<Line> Lines;
    float FontSize;
    Vec2 Size;

private:
    void Read(const Label& style, std::u32string_view text);
    void FindLineStarts();
    /// False if a word had to be split.
    bool Break(float width);
    void Fit(const Label& style);
    void Place(const Label& style);
};

} // namespace torvane
