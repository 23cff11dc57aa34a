/*
 * Turns an asset's name into a file on disk, then checks, reads or lists it. Every lookup goes
 * through `PathOf`, which tries the overlay first and the found root second, so an overlay may
 * hold just the files that it replaces.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <fstream>

namespace torvane::Assets {

namespace fs = std::filesystem;

namespace {

fs::path overlay;

fs::path FindRoot() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // The nearest `assets` folder wins, and the walk ends before "/", which has no relative path.
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "assets")) return folder / "assets";
    throw AssetError("no folder \"assets\" in or above " + programFolder.string());
}

} // namespace

fs::path PathOf(std::string_view asset) {
    static const fs::path root = FindRoot();
    return !overlay.empty() && fs::exists(overlay / asset) ? overlay / asset : root / asset;
}

bool Exists(std::string_view asset) {
    std::error_code ignored;
    return fs::exists(PathOf(asset), ignored);
}

std::string Read(std::string_view asset) {
    const fs::path path = PathOf(asset);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A short read fails the stream too, so a file that shrank after its size was taken throws.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw AssetError("cannot read the asset " + std::string(asset));
    return bytes;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder in the overlay hides the shipped one, as their names are not merged.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void Overlay(const fs::path& folder) {
    overlay = folder;
}

} // namespace torvane::Assets
