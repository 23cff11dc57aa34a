/*
 * Paints the ground textures and two noise images from procedural patterns. A `Painter` maps a
 * point, with the texture's side as 1, to a colour. `Textures` pairs painters with file names,
 * `Render` samples them into images and `WriteGroundTextures` stores these as JPEG. Painters hold
 * no changing state, so chance comes from fixed seeds and from the `Luck` of the mosaic cell or
 * parcel at a point. The noise images take the shorter path through `WriteNoise`.
 */
#include "GroundTextures.h"

#include "Patterns.h"
#include "Progress.h"

#include <functional>

namespace torvane::baker {
namespace {

using Colour = glm::dvec3; ///< sRGB, 0 to 255.
using Palette = std::vector<Colour>;
using Painter = std::function<Colour(Point)>;

/// A texture's side is 2,500 m of ground; an airfield's is 500 m.
constexpr double Metre = 1.0 / 2500;

/// 0 below `edge` and 1 above it, softened over `width`.
double Above(double value, double edge, double width) {
    // The ramp is centred on the edge: with an edge of 4 and a width of 1.5 it runs from 3.25 to
    // 4.75.
    return glm::smoothstep(edge - width / 2, edge + width / 2, value);
}

// Shifts a point by noise, so that straight borders drawn at the result come out bent. The two
// axes use `seed` and `seed + 1`, so both numbers are taken by one call.
Point Warped(Point at, int cells, double metres, int seed) {
    return at + Point(Fractal(at, cells, 2, seed), Fractal(at, cells, 2, seed + 1)) * metres * Metre;
}

/// Tree crowns, lit from above, in stands of two tones.
Colour Canopy(Point at, Colour dark, Colour light) {
    // A crown is brightest at its middle and loses 0.03 per metre outwards, so 4 m out the factor
    // is 1.02. The random part of `stand` sets neighbouring crowns apart, and the clamp keeps the
    // mix between the two tones.
    Tessera crown = Mosaic(at, 190, 11);
    const double stand = 0.5 + 0.5 * Fractal(at, 16, 4, 12, 0.85) + crown.Luck.Between(-0.2, 0.2);
    return glm::mix(dark, light, std::clamp(stand, 0.0, 1.0)) * (1.14 - 0.03 * glm::length(crown.Offset) / Metre);
}

Colour Broadleaf(Point at) {
    return Canopy(at, {38, 64, 38}, {70, 98, 48});
}

// Farms cut into fields, each with a crop, a wood or a farmyard. It serves as a texture of its own
// and as the open land of towns.
struct Farmland {
    Palette Crops;
    Point FieldSize; ///< Metres.
    Colour Hedge;
    Colour Roof;
    double Wooded; ///< Share of the fields.

    Colour operator()(Point at) const {
        const Tessera farm = Mosaic(Warped(at, 5, 28, 1), 4, 2);
        Tessera field = Parcel(farm, FieldSize * Metre, 1);
        // Each draw moves the field's dice on, so adding, removing or reordering draws changes the
        // later choices and with them the look of the whole texture.
        Colour colour = field.Luck.Pick(Crops);
        colour *= field.Luck.Between(0.95, 1.05) + 0.05 * Fractal(at, 30, 4, 3, 0.7);
        // Furrows: the sine repeats about every 10.5 m across the field and changes the brightness
        // by 3.5 percent at most.
        colour *= 1 + field.Luck.Between(0, 0.035) * std::sin(field.Offset.y / Metre * 0.6);

        // One draw decides the use of a field, so the uses exclude each other. With `Wooded` at
        // 0.06, 6 percent are woods, 14 percent have a farmyard and the rest are plain crops.
        const double use = field.Luck.Unit();
        // Distances from the yard's middle, which lies a fifth of the field's size off its origin:
        // 38 m and 23 m for a field of 190 by 115 m. The roof measures 22 by 10 m and is tested
        // before the yard of 38 by 26 m that surrounds it.
        const Point yard = glm::abs(field.Offset / Metre - FieldSize * 0.2);
        if (use < Wooded) colour = Broadleaf(at) * 1.12;
        else if (use > 0.86 && yard.x < 11 && yard.y < 5) colour = Roof;
        else if (use > 0.86 && yard.x < 19 && yard.y < 13) colour = glm::mix(colour, Colour(168, 160, 140), 0.7);

        // The hedge's width in metres varies with the noise, so it thickens and thins along a
        // border. A quarter of the field's colour still shows through.
        const double hedge = 1.6 + 4.5 * Fractal(at, 14, 5, 4, 0.8);
        colour = glm::mix(Hedge, colour, 0.25 + 0.75 * Above(field.Inside / Metre, hedge, 2));
        // The track around a farm is mixed in last, so it lies over the hedges.
        return glm::mix(Colour(150, 146, 130), colour, 0.25 + 0.75 * Above(farm.Inside / Metre, 2.2, 1.5));
    }
};

// Quarters divided into blocks, which are open land, one large shed or rows of houses, with
// streets along the borders.
struct Town {
    Palette Roofs;
    Colour Street;
    Colour Garden;
    Painter Open; ///< What lies between the built-up blocks.
    double OpenShare;

    Colour operator()(Point at) const {
        const Tessera quarter = Mosaic(Warped(at, 4, 18, 21), 5, 22);
        Tessera block = Parcel(quarter, Point(108, 72) * Metre, 0);
        // Decided block by block: whole quarters of one kind would show the texture's repeat from the air.
        const double sprawl = 0.5 + 0.55 * Noise(at, 9, 24) + block.Luck.Between(-0.3, 0.3);
        // An open block skips the street around itself and keeps just the one around its quarter,
        // so open land runs on from block to block.
        if (sprawl < OpenShare) return glm::mix(Street, Open(at), 0.3 + 0.7 * Above(quarter.Inside / Metre, 3.5, 1.5));

        const Colour garden = Garden * (1 + 0.3 * Fractal(at, 120, 2, 23));
        const Colour built =
            block.Luck.Chance(0.06) ? Shed(block) : Houses(block, std::min(sprawl + 0.2, 0.95), garden);
        // Streets reach about 4 m into a block but 6 m in from the quarter's border, which makes
        // the roads between quarters the wider ones.
        return glm::mix(Street, built, Above(std::min(block.Inside, quarter.Inside - 2 * Metre) / Metre, 4, 1.5));
    }

    // Divides a block into lots and gives each its own dice, seeded by the lot's cell and a number
    // drawn from the block. That number has to be the same at all points of a block, so the draws
    // made before this call must not depend on the point.
    Colour Houses(Tessera block, double density, Colour garden) const {
        constexpr Point LotSize(20, 16);
        const Point at = block.Offset / Metre + Point(50, 32), lot = glm::floor(at / LotSize);
        Dice luck(lot, block.Luck.Below(1'000'000));
        // `size` is half a house: 12 to 19 m by 9 to 14 m in full. That stays inside the lot of 20
        // by 16 m, so houses never touch.
        const Point within = at - (lot + 0.5) * LotSize, size{luck.Between(6, 9.5), luck.Between(4.5, 7)};
        // Deeper than 21 m inside the block houses are rarer: a density of 0.9 falls to 0.5 there.
        const bool courtyard = block.Inside / Metre > 21;
        if (!luck.Chance(courtyard ? density - 0.4 : density)) return garden;
        // Ground around a house is darker than that of an empty lot.
        if (glm::any(glm::greaterThan(glm::abs(within), size))) return garden * 0.78;
        // The two halves of a roof differ in brightness, which makes it look pitched along the
        // middle.
        return luck.Pick(Roofs) * (within.y > 0 ? 1.06 : 0.9);
    }

    // One grey roof, set back 9 to 20 m from the block's edge, with paving a little lighter than
    // the street around it.
    Colour Shed(Tessera block) const {
        const double shade = block.Luck.Between(128, 172);
        return block.Inside / Metre > block.Luck.Between(9, 20) ? Colour(shade, shade + 2, shade + 4) : Street * 1.12;
    }
};

// Glades replace at most 45 percent of the crowns' colour, so trees still show through them.
Colour Forest(Point at) {
    const Colour glade = Colour(84, 108, 56) * (1 + 0.1 * Fractal(at, 60, 3, 31));
    return glm::mix(Broadleaf(at), glade, 0.45 * Above(Fractal(at, 13, 5, 32, 0.65), 0.5, 0.1));
}

Colour Sand(Point at) {
    const Colour sand = glm::mix(Colour(204, 166, 112), Colour(220, 188, 134), 0.5 + 0.5 * Fractal(at, 6, 5, 41, 0.7));
    // A dune climbs gently on the windward side and drops at its slip face.
    const Point blown = Warped(Warped(at, 5, 110, 42), 17, 26, 44);
    // The whole numbers 13 and 5 let the phase run on unbroken where the texture repeats. Before
    // warping, crests lie about 180 m apart.
    const double phase = glm::fract(13 * blown.x + 5 * blown.y);
    // The height climbs from -0.35 to 0.65 over three quarters of the phase, drops to -1 at the
    // slip face and recovers to -0.35, where the next dune begins. Other constants would leave a
    // step at the seam between dunes.
    const double dune = phase < 0.75 ? phase / 0.75 - 0.35 : (phase - 0.75) / 0.25 * 0.65 - 1;
    const double duneField = Above(Fractal(at, 5, 2, 46), -0.15, 0.7);
    return sand * (1 + 0.085 * dune * duneField + 0.03 * Fractal(at, 110, 3, 47, 0.8));
}

Colour Scrub(Point at) {
    const double gullies = Ridges(Warped(at, 8, 40, 51), 8, 5, 53, 0.65);
    const Colour earth = glm::mix(Colour(190, 156, 110), Colour(176, 142, 102), Above(gullies, 0.58, 0.5));
    Tessera bush = Mosaic(at, 170, 54);
    // Bushes gather where `gullies` is high: a value of 0.5 gives a chance of 0.15, a value of 1
    // gives 0.6. Each covers at most 4 m around the origin of its cell.
    const bool grows = bush.Luck.Chance(0.6 * gullies * gullies) && glm::length(bush.Offset) < 4 * Metre;
    return grows ? glm::mix(earth, Colour(84, 90, 56), 0.75) : earth * (1 + 0.05 * Fractal(at, 90, 3, 55));
}

Colour Snow(Point at) {
    const double drift = Ridges(Warped(at, 7, 50, 61), 10, 5, 63, 0.65);
    const Colour snow = glm::mix(Colour(196, 208, 222), Colour(236, 240, 244), Above(drift, 0.5, 0.7));
    // Dark patches come through the snow as the noise rises from 0.25 to 0.47, and cover it by 60
    // percent at most.
    return glm::mix(snow, Colour(120, 132, 136), 0.6 * Above(Fractal(at, 16, 6, 64, 0.85), 0.36, 0.22));
}

Colour Rock(Point at) {
    const Point folded = Warped(at, 6, 60, 71);
    const auto crags = [](Point where) { return Ridges(where, 7, 7, 73, 0.62); };
    // `relief` is the fall in height towards a point 4 m further along both axes. Slopes falling
    // that way are brightened and the opposite ones darkened, as if lit from one side.
    const double height = crags(folded), relief = height - crags(folded + 4 * Metre);
    const Colour stone = glm::mix(Colour(122, 118, 104), Colour(146, 139, 124), Above(height, 0.55, 0.6));
    return stone * (1 + 0.9 * relief + 0.07 * Fractal(at, 40, 4, 74, 0.8));
}

Colour Water(Point at) {
    return Colour(30, 72, 98) * (1 + 0.04 * Fractal(at, 8, 4, 81, 0.7) + 0.035 * Fractal(at, 140, 2, 82));
}

struct Airfield {
    Colour Lush;
    Colour Dry;
    double Mowing; ///< Contrast of the mower's stripes.

    Colour operator()(Point at) const {
        const Colour turf = glm::mix(Lush, Dry, Above(Fractal(at, 5, 6, 91, 0.7), 0.1, 1.3));
        // Twenty stripe pairs cross the side, so a light and a dark stripe together take 25 m of
        // the airfield's 500 m. Taking off 0.5 centres the contrast on zero and leaves the mean
        // brightness of the turf as it was.
        const double stripe = Above(std::abs(glm::fract(at.x * 20) - 0.5), 0.25, 0.08) - 0.5;
        return turf * (1 + Mowing * stripe + 0.06 * Fractal(at, 128, 3, 92, 0.9));
    }
};

// `Name` becomes the file's name without its extension. It does not own its text, so it has to
// point to something lasting, such as a literal.
struct Texture {
    std::string_view Name;
    Painter Paint;
    int Size = 1024;
};

// Painters hold copies of the farmlands and palettes, so these locals may end with the function.
// Towns get the same farmland, sand, forest or snow as the plain textures, so that their open
// blocks match the country around them.
std::vector<Texture> Textures() {
    const Farmland fields = {.Crops = {{98, 124, 62},
                                       {110, 134, 68},
                                       {86, 114, 58},
                                       {124, 138, 74},
                                       {104, 126, 70},
                                       {150, 146, 88},
                                       {166, 154, 100},
                                       {130, 116, 84},
                                       {92, 120, 66}},
                             .FieldSize = {190, 115},
                             .Hedge = {50, 76, 42},
                             .Roof = {168, 104, 80},
                             .Wooded = 0.06};
    const Farmland paddies = {.Crops = {{92, 130, 62},
                                        {106, 142, 66},
                                        {80, 118, 60},
                                        {122, 144, 72},
                                        {88, 120, 92},
                                        {138, 142, 82},
                                        {98, 134, 72}},
                              .FieldSize = {95, 55},
                              .Hedge = {70, 96, 52},
                              .Roof = {128, 136, 148},
                              .Wooded = 0.09};
    const Palette tiles = {{166, 108, 84}, {150, 98, 80}, {176, 128, 100}, {170, 166, 158}, {128, 126, 126}};
    const Palette slates = {{126, 132, 142}, {168, 170, 170}, {96, 122, 154}, {150, 146, 138}, {150, 106, 90}};
    const Palette plaster = {{226, 212, 186}, {208, 186, 152}, {232, 226, 210}, {184, 160, 128}};
    const Palette sheets = {{150, 84, 72}, {104, 112, 122}, {186, 188, 188}, {90, 112, 132}, {160, 150, 134}};
    const Colour asphalt(122, 122, 118);
    return {{"europe", fields},
            {"oriental", paddies},
            {"desert", Sand},
            {"europe_forest", Forest},
            {"desert_forest", Scrub},
            {"artic_forest", Snow},
            {"europe_city", Town{tiles, asphalt, {82, 106, 62}, fields, 0.36}},
            {"oriental_city", Town{slates, asphalt, {78, 106, 64}, paddies, 0.3}},
            {"desert_city", Town{plaster, {150, 138, 120}, {176, 152, 112}, Sand, 0.4}},
            {"forest_city", Town{sheets, asphalt, {62, 90, 52}, Forest, 0.42}},
            {"artic_city", Town{sheets, {150, 156, 164}, {206, 214, 222}, Snow, 0.55}},
            {"peak", Rock},
            {"water", Water, 512},
            {"Airport_Base_europe", Airfield{{92, 122, 62}, {124, 136, 76}, 0.045}, 512},
            {"Airport_Base_desert", Airfield{{186, 158, 112}, {208, 180, 130}, 0}, 512}};
}

Raster<Rgb> Render(const Texture& texture) {
    // No two of the four samples share a column or a row of the pixel's quarters, which smooths
    // upright and level edges better than a square of four would.
    constexpr Point Samples[] = {{0.125, 0.375}, {0.625, 0.125}, {0.875, 0.625}, {0.375, 0.875}};
    Raster<Rgb> image(texture.Size, texture.Size);
    for (int y = 0; y < texture.Size; ++y) {
        for (int x = 0; x < texture.Size; ++x) {
            Colour sum(0);
            for (const Point sample : Samples) sum += texture.Paint((Point(x, y) + sample) / double(texture.Size));
            // Brightness factors can carry a colour past 255, so the mean is clamped before it is
            // narrowed to bytes, where it would otherwise not fit.
            image(x, y) = glm::clamp(sum / double(std::size(Samples)), 0.0, 255.0);
        }
    }
    return image;
}

// Stores the noise in the alpha channel of a white image, with 0 to 1 becoming 0 to 255.
void WriteNoise(const Path& file, const std::function<double(Point)>& noise) {
    constexpr int Cells = 64;
    Raster<glm::u8vec4> image(Cells + 1, Cells + 1);
    for (int y = 0; y <= Cells; ++y) {
        for (int x = 0; x <= Cells; ++x) {
            // The remainder makes the last column and row repeat the first: x = 64 is sampled at
            // 0. Copies laid side by side therefore agree along their shared edge.
            const double value = noise(Point(x % Cells, y % Cells) / double(Cells));
            image(x, y) = {255, 255, 255, std::lround(255 * std::clamp(value, 0.0, 1.0))};
        }
    }
    WritePng(file, image);
}

} // namespace

void WriteGroundTextures(const Path& folder) {
    const std::vector<Texture> textures = Textures();
    Progress progress("Painting the ground", textures.size());
    for (const Texture& texture : textures) {
        WriteJpeg(folder / fmt::format("{}.jpg", texture.Name), Render(texture));
        progress.Step();
    }
}

void WriteNoiseImages(const Path& folder) {
    // Scaling and shifting push the ends out of range for the clamp to cut: ridge values below
    // about 0.35 become 0 and those above about 0.94 become 1.
    WriteNoise(folder / "height_noise.png",
               [](Point at) { return 1.7 * Ridges(Warped(at + 0.31, 5, 50, 3), 10, 2, 5, 0.45) - 0.6; });
    // The ice stands above the sea from 0.7 up, so this is pack ice parted by leads of open water.
    WriteNoise(folder / "polar_noise.png", [](Point at) {
        // 1 on the border of a floe, falling to 0 at 0.024 of the image's side inside it.
        const double lead = 1 - Above(Mosaic(Warped(at, 4, 90, 6), 3, 8).Inside, 0.012, 0.024);
        // A full lead takes the ice from 0.8 to about 0.6, below the level of 0.7. The last factor
        // closes the leads where its noise is under -0.35 and opens them fully from 0.15.
        return 0.8 + 0.09 * Fractal(at, 5, 4, 9, 0.6) - 0.2 * lead * Above(Noise(at, 3, 10), -0.1, 0.5);
    });
}

} // namespace torvane::baker
