#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class Label;

/// Where a store that delivers the game's data apart from the program puts it: ".../obb/torvane" for the data folder
/// ".../data/torvane/files". Empty under any other layout, such as a desktop's.
std::filesystem::path ExpansionFolder(const std::filesystem::path& dataFolder = Device::DataFolder());

/// The screen that waits for the main expansion file, and then goes on to the next scene.
class OOBDownload : public Behaviour {
public:
    std::string NextScene = "intro";
    Handle<torvane::Label> Label;

    void OnStart() override;
    /// The screen's button: tries again.
    void Download();

private:
    void OpenIfPresent();
    std::filesystem::path MainFile() const { return expPath / "main.obb"; }

    std::filesystem::path expPath;
    bool downloadStarted = false;
};

/// Frees the room that expansion files of earlier versions take. It touches nothing outside `ExpansionFolder`.
class DeleteOldObbs : public Behaviour {
public:
    void OnCreate() override { Clean(Device::DataFolder()); }
    static void Clean(const std::filesystem::path& dataFolder);
};

} // namespace torvane
