#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace torvane {

/// Assets that are kept beside the player's files rather than shipped. A bundle is a folder in the data folder.
namespace BundleCache {

/// Empty when there is no such bundle.
std::filesystem::path LoasAssetBundle(const std::string& assetBundle);
/// Starts reading one asset's bytes; nothing when the bundle is missing.
std::optional<std::future<std::string>> LoadFromBundleAsync(const std::string& name, const std::string& assetBundle);

} // namespace BundleCache

} // namespace torvane
