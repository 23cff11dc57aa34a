/*
 * Resolves a bundle name to a folder, then reads one file from it on another thread.
 */
#include "game/services/BundleCache.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

#include <fstream>

namespace torvane::BundleCache {

std::filesystem::path LoasAssetBundle(const std::string& assetBundle) {
    std::filesystem::path bundle = Device::DataFolder() / assetBundle;
    // An empty data folder would turn the bundle into a path relative to the working directory, so
    // it counts as missing.
    if (Device::DataFolder().empty() || !std::filesystem::is_directory(bundle)) return {};
    Log::Info("Loading Bundle {}", bundle.string());
    return bundle;
}

std::optional<std::future<std::string>> LoadFromBundleAsync(const std::string& name, const std::string& assetBundle) {
    const std::filesystem::path bundle = LoasAssetBundle(assetBundle);
    if (bundle.empty()) return std::nullopt;
    Log::Info("Loading asset async from bundle");
    // The path is captured by value because the read can outlast this call. A file that cannot be
    // opened yields an empty string.
    return std::async(std::launch::async, [path = bundle / name] {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    });
}

} // namespace torvane::BundleCache
