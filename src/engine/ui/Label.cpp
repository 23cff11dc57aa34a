/*
 * Lays out a text only when something that shapes it has changed, and paints its letters from the
 * glyph atlas. Painting, measuring and reading the shrunk font size share one cached layout,
 * renewed on demand by comparing fingerprints. Wrapping another text builds a layout of its own
 * and leaves the cached one alone.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/ui/Localization.h"
#include "engine/ui/drawing/Fingerprint.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/drawing/TextLayout.h"

namespace torvane {
namespace {

constexpr float LargestGlyph = 256; ///< Pixels; a larger one is stretched.
constexpr float PositionsPerPixel = 4;
constexpr Vec2 ShadowOffset{0.04f, -0.06f}; ///< In font sizes.

void PaintGlyph(Painter& painter, const Glyph& glyph, Vec2 at, float fontSize, Color tint) {
    const float scale = painter.PixelScale();
    const float pixels = std::min(Atlas::NearestSize(fontSize * scale), LargestGlyph);
    // `unit` is the size of one raster pixel in the painter's space; off the pixel grid the raster
    // is stretched to the exact font size.
    float unit = fontSize / pixels, shift = 0;
    if (painter.IsOnPixelGrid() && pixels < LargestGlyph) {
        // Pixel for pixel, from a raster that is itself shifted by what is left over.
        unit = 1 / scale;
        const Vec2 corner = painter.Snap(at - Vec2(unit / 2, 0));
        // Rounded to quarters, which limits how many rasters a glyph needs: 0.6 of a pixel becomes
        // round(2.4) / 4 = 0.5.
        shift = std::abs(std::round((at.x - corner.x) * scale * PositionsPerPixel)) / PositionsPerPixel;
        at = corner;
    }
    const Stamp& stamp = glyph.StampAt(pixels, shift);
    painter.Paint({at + stamp.Pixels.Min * unit, stamp.Pixels.Size * unit}, stamp, tint);
}

// The cached layout is renewed by these fields alone, so any new field that moves or resizes
// letters must be added here, or the old layout stays.
void DescribeLayout(const Label& label, Fingerprint& print) {
    print.Add(label.Text, label.Size, label.Pivot, label.FontSize, label.Face, label.LineHeight, label.Tracking,
              label.SingleLine, label.Uppercase, label.Markup);
}

} // namespace

Label::Label(std::string_view text, float fontSize, Color tint) : Text(text), FontSize(fontSize) {
    Tint = tint;
}

Label::~Label() = default;

void Label::SetKey(std::string_view key) {
    // Ends the following of an earlier key first, or a change of language would bring its text
    // back.
    Localization::LanguageChanged.Unsubscribe(*this);
    if (key.empty()) return;
    // Holds its own copy of the key, as the view may no longer be valid when the language changes.
    const auto translate = [this, key = std::string(key)] { Text = Localization::Get(key); };
    Localization::LanguageChanged.Subscribe(*this, translate);
    translate();
}

const TextLayout& Label::Layout() const {
    Fingerprint print;
    DescribeLayout(*this, print);
    if (std::exchange(layoutPrint, print.Value()) != print.Value()) layout = std::make_unique<TextLayout>(*this, Text);
    return *layout;
}

Vec2 Label::PrintedSize() const {
    return Layout().Size;
}

float Label::PrintedFontSize() const {
    return Layout().FontSize;
}

std::string Label::Wrap(std::string_view text) const {
    const TextLayout wrapped(*this, text);
    std::u32string characters = Text::Decode(text);
    // Works from the last line back to the second, so that an inserted line feed does not shift
    // the places still to be handled.
    for (auto line = wrapped.Lines.rbegin(); line + 1 != wrapped.Lines.rend(); ++line) {
        const TextLayout::Letter& before = wrapped.Letters[line->Begin - 1];
        // `Source` counts decoded characters, not bytes. A space before the break turns into the
        // line feed; a break inside a word gets one inserted after the letter.
        if (before.Character == ' ' || before.Character == '\n') characters[before.Source] = '\n';
        else characters.insert(before.Source + 1, 1, '\n');
    }
    return Text::Encode(characters);
}

void Label::Describe(Fingerprint& print) const {
    DescribeLayout(*this, print);
    // These two change the drawing but not the layout, so revealing a text letter by letter does
    // not lay it out again.
    print.Add(Shadow, VisibleCharacters);
}

void Label::Paint(Painter& painter) {
    const TextLayout& text = Layout();
    const auto forEachShown = [&](auto paint) {
        for (const TextLayout::Letter& letter : text.Letters)
            if (letter.Character > ' ' && (VisibleCharacters < 0 || letter.Source < VisibleCharacters)) paint(letter);
    };

    // All shadows go first, so that none falls over a neighbouring letter. Their alpha is
    // multiplied by the tint's, so 0.5 under a tint of 0.5 gives 0.25 and both fade together.
    if (Shadow.a > 0)
        forEachShown([&](const TextLayout::Letter& letter) {
            PaintGlyph(painter, *letter.Shape, letter.Position + ShadowOffset * text.FontSize, text.FontSize,
                       Shadow.WithAlpha(Shadow.a * Tint.a));
        });
    forEachShown([&](const TextLayout::Letter& letter) {
        // Markup sets the colour only; the alpha stays the label's, so coloured words fade with
        // the rest.
        PaintGlyph(painter, *letter.Shape, letter.Position, text.FontSize,
                   letter.Tint.value_or(Tint).WithAlpha(Tint.a));
    });
}

} // namespace torvane
