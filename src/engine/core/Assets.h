#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// A missing or malformed asset. Its text is one line that names the file; it ends the program.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The shipped files, by their path below `assets/`. That folder is found from the program's own place.
namespace Assets {

std::filesystem::path PathOf(std::string_view asset);
bool Exists(std::string_view asset);
/// The file's bytes; throws `AssetError`.
std::string Read(std::string_view asset);
/// The names in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// Looks in `folder` before the shipped files, for fixtures; an empty path ends that.
void Overlay(const std::filesystem::path& folder);

} // namespace Assets

} // namespace torvane
