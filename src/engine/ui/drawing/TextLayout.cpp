/*
 * Turns a label's text into letters with positions relative to its pivot. The constructor runs
 * three steps that build on one another: Read resolves markup and looks up glyphs, Fit settles the
 * line breaks and the font size, and Place sets the letters out. Advances and line widths are kept
 * in font sizes, so a change of size needs no new glyph lookups; Size and the positions are in the
 * label's units.
 */
#include "engine/ui/drawing/TextLayout.h"

#include "engine/core/Text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

namespace torvane {
namespace {

// In font sizes; Place uses it to centre capitals within a line.
constexpr float CapitalHeight = 0.71f;
constexpr float ShrinkStep = 0.96f;
// Fit gives up shrinking below this share of the label's own size, which takes 30 steps.
constexpr float SmallestShare = 0.3f;

/// The colour of a tag such as "[FFB330]" at the start of `text`.
std::optional<Color> ColorTag(std::u32string_view text) {
    if (text.size() < 8 || text[0] != '[' || text[7] != ']') return {};
    std::uint32_t value = 0;
    for (char32_t character : text.substr(1, 6)) {
        const int digit = u_digit(UChar32(character), 16);
        if (digit < 0) return {};
        value = value << 4 | digit;
    }
    return Color::Hex(value);
}

/// The state of the markup, as a text is read from left to right.
struct Markup {
    bool Bold = false;
    // The innermost open colour is last; closing a tag brings back the one before it.
    std::vector<Color> Colors;

    /// The length of the tag at the start of `text`, or 0.
    std::size_t Read(std::u32string_view text) {
        // Bold does not nest: a single closing tag ends it, however often it was opened.
        if (text.starts_with(U"[b]") || text.starts_with(U"[/b]")) {
            Bold = text[1] == 'b';
        } else if (text.starts_with(U"[-]")) {
            // A closing tag without an open colour is still swallowed as a tag.
            if (!Colors.empty()) Colors.pop_back();
        } else if (const auto color = ColorTag(text)) {
            Colors.push_back(*color);
        } else {
            return 0;
        }
        return text.find(']') + 1;
    }
};

Typeface Bolder(Typeface face) {
    return face == Typeface::Mono || face == Typeface::MonoBold ? Typeface::MonoBold : Typeface::Bold;
}

bool IsHangul(char32_t character) {
    return ublock_getCode(UChar32(character)) == UBLOCK_HANGUL_SYLLABLES;
}

/// The longest unit, in letters, that stays on the line of the figure before it ("12 190 m", "40 000 ft", "km").
constexpr std::size_t LongestUnit = 4;

/// Whether the word at `start` is a short unit after a figure and a blank, such as the "m" of "(12.190 m)".
bool IsUnitAfterFigure(const std::vector<TextLayout::Letter>& letters, std::size_t start) {
    if (start < 2 || letters[start - 1].Character != ' ' || !u_isdigit(UChar32(letters[start - 2].Character)))
        return false;
    std::size_t end = start;
    while (end < letters.size() && u_isalpha(UChar32(letters[end].Character))) ++end;
    // A word of more than four letters may move to the next line, as in "12 letters". Requiring at
    // least one letter leaves signs such as the "+" in "12 + 3" alone.
    return end > start && end - start <= LongestUnit;
}

} // namespace

TextLayout::TextLayout(const Label& style, std::string_view text) : FontSize(style.FontSize) {
    Read(style, Text::Decode(text));
    Fit(style);
    Place(style);
}

void TextLayout::Read(const Label& style, std::u32string_view text) {
    Markup markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t tag = style.Markup ? markup.Read(text.substr(i)) : 0) {
            // The loop adds the last step itself: a tag of three characters at 0 leads on to 3.
            i += tag - 1;
            continue;
        }
        if (text[i] == '\r') continue;
        // Maps one character to one, so indices stay in step; a character whose capital form takes
        // two letters is left as it is.
        const char32_t character = style.Uppercase ? char32_t(u_toupper(UChar32(text[i]))) : text[i];
        // Control characters borrow the glyph of a blank, while the letter keeps its own
        // character, by which Break knows a newline.
        const Glyph& glyph = Glyph::Of(std::max(character, U' '), markup.Bold ? Bolder(style.Face) : style.Face);
        Letters.push_back({character, int(i), &glyph, {}, glyph.Advance + style.Tracking});
        if (!markup.Colors.empty()) Letters.back().Tint = markup.Colors.back();
    }
}

void TextLayout::FindLineStarts() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance("@lb=strict", status));
    }();

    icu::UnicodeString plain;
    for (const Letter& letter : Letters) plain.append(UChar32(letter.Character));
    // The breaker reads the string in place, so `plain` has to live as long as the loop.
    breaker->setText(plain);
    for (int offset = breaker->next(); offset > 0 && offset < plain.length(); offset = breaker->next()) {
        // The breaker counts in UTF-16 units and Letters in characters: after one character beyond
        // U+FFFF, offset 3 is letter 2. Offsets start above 0, so there is always a letter before.
        const int i = plain.countChar32(0, offset);
        // Korean reads better with its words kept whole.
        Letters[i].MayStartLine =
            (!IsHangul(Letters[i].Character) || Letters[i - 1].Character == ' ') && !IsUnitAfterFigure(Letters, i);
    }
}

// Fills each line as far as `width`, in font sizes, allows. Returns false if a word had to be cut
// because its line offered no gap.
bool TextLayout::Break(float width) {
    Lines.clear();
    bool wordsWhole = true;
    // Including the end gives an empty text one empty line, so Fit has a line to measure, and a
    // text that ends in a newline an empty last one.
    for (std::size_t begin = 0; begin <= Letters.size();) {
        Line line{begin, begin, 0};
        std::optional<Line> atLastGap;
        bool full = false;
        for (float pen = 0; line.End < Letters.size() && Letters[line.End].Character != '\n'; ++line.End) {
            const Letter& letter = Letters[line.End];
            if (letter.MayStartLine && line.End > begin) atLastGap = line;
            pen += letter.Advance;
            // Blanks move the pen but neither fill a line nor count in its width, so those at its
            // end do not shift centred text.
            if (letter.Character == ' ') continue;
            // A line takes at least one letter, however narrow the room; otherwise `begin` would
            // stand still.
            full = pen > width && line.End > begin;
            if (full) break;
            line.Width = pen;
        }
        wordsWhole &= !full || atLastGap;
        Lines.push_back(full ? atLastGap.value_or(line) : line);
        // A newline is skipped, whereas a wrapped line goes on with the very letter at which the
        // last one ended.
        begin = Lines.back().End + (full ? 0 : 1);
    }
    return wordsWhole;
}

void TextLayout::Fit(const Label& style) {
    const auto measure = [&] {
        Size = Vec2(std::ranges::max(Lines, {}, &Line::Width).Width, Lines.size() * style.LineHeight) * FontSize;
    };
    const Vec2 room(style.Size.x > 0 ? style.Size.x : INFINITY, style.Size.y > 0 ? style.Size.y : INFINITY);

    Break(INFINITY);
    measure();
    if (style.SingleLine || Size.x <= room.x) {
        // Size grows in step with the font, so one division is exact: a text 200 wide in a room of
        // 100 gets half the size, and the breaks stay as they are.
        FontSize *= std::min({1.0f, room.x / Size.x, room.y / Size.y});
        return measure();
    }

    FindLineStarts();
    for (;; FontSize *= ShrinkStep) {
        // The room is turned into font sizes, so a smaller font fits more on a line: 100 at a size
        // of 20 is 5, at 10 it is 10.
        const bool wordsWhole = Break(room.x / FontSize);
        measure();
        // With unlimited height the first attempt stands, even if words are cut.
        if (std::isinf(room.y) || (wordsWhole && Size.y <= room.y) || FontSize < style.FontSize * SmallestShare) return;
    }
}

void TextLayout::Place(const Label& style) {
    // Starts from the top of the block. One line at size 20 and line height 1.2 with the pivot in
    // the middle gets a baseline of 12 - 19.1 = -7.1, so capitals 14.2 high reach equally far
    // above and below the pivot.
    float baseline = (1 - style.Pivot.y) * Size.y - (style.LineHeight + CapitalHeight) / 2 * FontSize;
    for (const Line& line : Lines) {
        // Each line is aligned by itself, without the tracking after its last letter.
        float pen = -style.Pivot.x * (line.Width - style.Tracking) * FontSize;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            Letters[i].Position = {pen, baseline};
            pen += Letters[i].Advance * FontSize;
        }
        baseline -= style.LineHeight * FontSize;
    }
}

} // namespace torvane
