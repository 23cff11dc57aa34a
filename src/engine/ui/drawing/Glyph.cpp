/*
 * Finds characters in the system's fonts and renders them to stamps. Glyph::Of keeps its results
 * in a static map; on a first request LookUp asks a single FontLibrary, created on first use, for
 * a font and works out the advance. StampAt hands the atlas a key together with a function that
 * renders the glyph at a given size and sub-pixel shift. Glyphs hold pointers into the library's
 * map of font files, so its entries must neither move nor be removed while glyphs are in use.
 */
#include "engine/ui/drawing/Glyph.h"

#include "engine/core/Assets.h"
#include "engine/ui/drawing/Fingerprint.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <span>

namespace torvane {

struct FontFile {
    FT_Face Face = nullptr;
};

namespace {

constexpr float FixedOne = 64; ///< FreeType counts 64ths of a pixel.
// In font sizes; added both to the outline and to the advance, so thickened letters do not crowd
// one another.
constexpr float Thickening = 0.03f;
/// Light letters on a dark ground look thin when they are blended as they stand.
constexpr float CoverageGamma = 0.85f;

/// The system's fonts, in the order in which each typeface prefers them.
class FontLibrary {
public:
    FontLibrary() { FT_Init_FreeType(&freeType); }
    ~FontLibrary() {
        for (auto& [face, set] : candidates) FcFontSetDestroy(set);
        // Also releases the faces that were opened from this library, which is why FontFile needs
        // no destructor.
        FT_Done_FreeType(freeType);
    }

    // Takes the first scalable candidate whose character set holds the character. The pattern is
    // asked before the file is opened, so fonts without the character need not be loaded.
    FontFile& FontWith(char32_t character, Typeface face) {
        const FcFontSet& set = CandidatesFor(face);
        for (FcPattern* font : std::span(set.fonts, set.nfont)) {
            FcCharSet* characters = nullptr;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
            if (characters && FcCharSetHasChar(characters, character))
                if (FontFile& file = Open(font); file.Face && FT_IS_SCALABLE(file.Face)) return file;
        }
        // CandidatesFor has already thrown if this font cannot be opened, so Face is not null
        // here. LookUp then gets index 0, the font's own sign for an unknown character.
        return Open(set.fonts[0]);
    }

    static bool IsBold(Typeface face) { return face == Typeface::Bold || face == Typeface::MonoBold; }
    static bool IsMono(Typeface face) { return face == Typeface::Mono || face == Typeface::MonoBold; }

private:
    const FcFontSet& CandidatesFor(Typeface face) {
        if (const auto known = candidates.find(face); known != candidates.end()) return *known->second;

        const bool mono = IsMono(face);
        const std::string name = fmt::format("{}Roboto Condensed,WenQuanYi Micro Hei:{}", mono ? "B612 Mono," : "",
                                             IsBold(face) ? "bold" : "regular");
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        // FcFontSort expects a pattern that has been through both substitutions; its order is not
        // reliable otherwise.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
        FcPatternDestroy(pattern);
        if (!set || set->nfont == 0 || !Open(set->fonts[0]).Face) throw AssetError("No font is installed for " + name);
        return *(candidates[face] = set);
    }

    FontFile& Open(FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(font, FC_FILE, 0, &file);
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const char* path = reinterpret_cast<const char*>(file);
        // One file can hold several faces, hence the index in the key. A file that fails to open
        // stays in the map with a null Face and is not tried again.
        const auto [entry, isNew] = files.try_emplace({path, index});
        if (isNew) FT_New_Face(freeType, path, index, &entry->second.Face);
        return entry->second;
    }

    FT_Library freeType = nullptr;
    std::map<Typeface, FcFontSet*> candidates;
    std::map<std::pair<std::string, int>, FontFile> files;
};

/// A monospaced font gives its points and colons a digit's cell with the mark at its left, so that "14.5" reads as
/// "14. 5". They take only their mark's width, with its bearing on both sides; the digits keep their cells.
bool NarrowsInMono(char32_t character) {
    return character == U'.' || character == U',' || character == U':';
}

/// In font units.
FT_Pos NarrowAdvance(FT_Face face, unsigned index, FT_Pos advance) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return advance;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // A bearing of 100 and a width of 150 in a cell of 600 give 350. The minimum keeps a wide mark
    // from growing past its cell.
    return std::min(advance, 2 * metrics.horiBearingX + metrics.width);
}

Glyph LookUp(char32_t character, Typeface face) {
    static FontLibrary library;
    FontFile& font = library.FontWith(character, face);
    const unsigned index = FT_Get_Char_Index(font.Face, character);
    const bool thickened = FontLibrary::IsBold(face) && !(font.Face->style_flags & FT_STYLE_FLAG_BOLD);

    FT_Fixed advance = 0;
    FT_Get_Advance(font.Face, index, FT_LOAD_NO_SCALE, &advance);
    // The font is asked as well as the typeface, because a monospaced typeface may have fallen
    // back on a proportional font, which has no wide cells to trim.
    if (FontLibrary::IsMono(face) && NarrowsInMono(character) && FT_IS_FIXED_WIDTH(font.Face))
        advance = NarrowAdvance(font.Face, index, advance);
    // Font units become font sizes here: 1024 units in an em of 2048 give 0.5.
    return {&font, index, thickened, float(advance) / font.Face->units_per_EM + (thickened ? Thickening : 0)};
}

/// With a clear pixel all round.
Raster Rasterise(const Glyph& glyph, float pixels, float shift) {
    FT_Face face = glyph.Font->Face;
    FT_GlyphSlot slot = face->glyph;
    // Without a resolution FreeType assumes 72 dots an inch, where a point is a pixel, so 13.5
    // pixels are passed as 864.
    FT_Set_Char_Size(face, 0, RoundToInt(pixels * FixedOne), 0, 0);
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING))
        return {.Pixels = Image(1, 1, {0, 0, 0, 0})};
    // The outline has to be changed before it is rendered. At 20 pixels the thickening is 38 of
    // the 64ths, about 0.6 of a pixel.
    if (glyph.Thickened) FT_Outline_Embolden(&slot->outline, RoundToInt(Thickening * pixels * FixedOne));
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * FixedOne), 0);
    FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);

    const int width = int(slot->bitmap.width), height = int(slot->bitmap.rows);
    Image image(width + 2, height + 2, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Half coverage becomes about 0.55, while 0 and 1 stay as they are.
            const float coverage = std::pow(slot->bitmap.buffer[y * slot->bitmap.pitch + x] / 255.0f, CoverageGamma);
            // FreeType's rows run downwards and the image's run upwards, so row 0 lands at
            // `height`, and rows 0 and `height + 1` stay clear. Grey equal to alpha is
            // premultiplied white, which suits the way Painter blends stamps.
            image.At(x + 1, height - y) = Pixel::From(Color::Grey(coverage, coverage));
        }
    // The lower left corner of the image from the pen on the baseline, clear margin included: a
    // top of 10 and a height of 12 give -3.
    return {std::move(image), Vec2(slot->bitmap_left - 1, slot->bitmap_top - height - 1)};
}

} // namespace

const Glyph& Glyph::Of(char32_t character, Typeface face) {
    // Elements of an unordered_map stay in place as it grows, so returned references remain valid
    // and StampAt can use a glyph's address as its identity.
    static std::unordered_map<std::uint32_t, Glyph> glyphs;
    // The typeface must fit into two bits. The character 65 with a typeface of value 1 gives 261.
    const std::uint32_t key = character << 2 | static_cast<std::uint32_t>(face);
    const auto known = glyphs.find(key);
    return known != glyphs.end() ? known->second : glyphs.emplace(key, LookUp(character, face)).first->second;
}

const Stamp& Glyph::StampAt(float pixels, float shift) const {
    Fingerprint key;
    key.Add(this, pixels, shift);
    return Atlas::Find(key.Value(), [&] { return Rasterise(*this, pixels, shift); });
}

} // namespace torvane
