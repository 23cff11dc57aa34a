#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

enum class Typeface { Regular, Bold, Mono, MonoBold };

/// A text, aligned within the widget as its pivot is. With a width it wraps, and with a height too it shrinks until it
/// fits; a side of 0 is unbounded. Its markup is "[b]bold[/b]" and "[RRGGBB]coloured[-]"; any other "[" is plain.
class Label : public Widget {
public:
    explicit Label(std::string_view text = {}, float fontSize = 24, Color tint = {});
    ~Label() override;

    std::string Text;
    float FontSize;
    Typeface Face = Typeface::Regular;
    /// Both in font sizes: from one line to the next, and added between letters.
    float LineHeight = 1.25f;
    float Tracking = 0;
    /// Shrinks to the width instead of wrapping.
    bool SingleLine = false;
    bool Uppercase = false;
    bool Markup = true;
    /// Drawn behind the letters, for text over a scene.
    Color Shadow = Color::Grey(0, 0);
    /// Shows only so many characters of `Text`, markup counted, each where the whole text puts it; negative shows all.
    int VisibleCharacters = -1;

    /// Shows a localised text, and follows the language from then on. An empty key ends that and keeps the text.
    void SetKey(std::string_view key);

    /// The room that the text takes, and the font size that it has shrunk to.
    Vec2 PrintedSize() const;
    float PrintedFontSize() const;
    /// `text` with a line feed wherever this label would wrap it.
    std::string Wrap(std::string_view text) const;

    void Describe(Fingerprint& print) const override;
    void Paint(Painter& painter) override;

private:
    const struct TextLayout& Layout() const;

    mutable std::unique_ptr<TextLayout> layout;
    mutable std::size_t layoutPrint = 0;
};

} // namespace torvane
