/*
 * Turns a kind of ground and a set number into a picture's file name, and loads that picture.
 */
#include "world/terrain/GroundTextures.h"

#include <fmt/format.h>

#include <array>

namespace torvane::GroundTextures {
namespace {

using Set = std::array<std::string_view, GroundKinds>;

// The columns must follow the order of `GroundKind`, whose number is the index into each set.
constexpr Set Europe = {"europe", "europe_forest", "peak", "europe_city", "water", "Airport_Base_europe"};
// The last of each is the airfields' ground: in the Arctic, the same snow as the land around them.
constexpr Set Sets[] = {{"oriental", "europe_forest", "peak", "oriental_city", "water", "Airport_Base_europe"},
                        {"desert", "desert_forest", "peak", "desert_city", "water", "Airport_Base_desert"},
                        {"artic_forest", "artic_forest", "peak", "artic_city", "water", "artic_forest"},
                        {"europe_forest", "europe_forest", "peak", "forest_city", "water", "Airport_Base_europe"}};

std::string Asset(std::string_view name) {
    return fmt::format("kworld/textures/{}.jpg", name);
}

std::shared_ptr<Texture> Load(std::string_view name) {
    return Texture::Load(Asset(name));
}

} // namespace

std::string AssetOf(GroundKind kind, int textureSet) {
    // Set 3 picks the last row, while -1 and 4 both fall back to `Europe`.
    const Set& set = textureSet >= 0 && textureSet < std::ssize(Sets) ? Sets[textureSet] : Europe;
    return Asset(set[int(kind)]);
}

std::shared_ptr<Texture> Of(GroundKind kind, int textureSet) {
    // Going through `AssetOf` keeps the loaded picture and the reported file name in step.
    return Texture::Load(AssetOf(kind, textureSet));
}

std::shared_ptr<Texture> Ice() {
    return Load("artic_forest");
}

float RepeatOf(GroundKind kind) {
    // Over 5000 metres the airport picture repeats ten times, the others twice.
    return kind == GroundKind::Airport ? 500 : 2500;
}

} // namespace torvane::GroundTextures
