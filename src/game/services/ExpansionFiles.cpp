/*
 * Derives the expansion folder from the data folder's layout, and both behaviours work from that
 * path. One polls for the main file and loads the next scene once it is there; the other deletes
 * the files in the folder.
 */
#include "game/services/ExpansionFiles.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include <cstring>
#include <fstream>

namespace torvane {

namespace fs = std::filesystem;

fs::path ExpansionFolder(const fs::path& dataFolder) {
    const fs::path home = dataFolder.parent_path();
    // Both folder names must match, so any other layout gives an empty path, which callers treat
    // as nothing to do.
    if (home.filename() != "torvane" || home.parent_path().filename() != "data") return {};
    return home.parent_path().parent_path() / "obb" / home.filename();
}

void OOBDownload::OnStart() {
    expPath = ExpansionFolder();
    if (expPath.empty()) Label->Text = "External storage is not available!";
    else Download();
}

void OOBDownload::Download() {
    constexpr float CheckPeriod = 0.5f;
    if (expPath.empty()) return;
    Log::Info("Waiting for the store to deliver {}", MainFile().string());
    // Pressing the button again replaces the running timer.
    CancelCall("Check");
    CallEvery("Check", CheckPeriod, CheckPeriod, [this] { OpenIfPresent(); });
}

void OOBDownload::OpenIfPresent() {
    // The error code overload does not throw for a failed query, which counts as not there yet, so
    // polling goes on.
    if (std::error_code error; !fs::exists(MainFile(), error)) return;
    CancelCall("Check");
    if (!std::exchange(downloadStarted, true)) {
        Log::Info("file://{}", MainFile().string());
        if (!std::ifstream(MainFile())) return Log::Error("OOBDownload -> Errore: {}", std::strerror(errno));
        Log::Info("Fine www");
    }
    Scene::Load(NextScene);
}

void DeleteOldObbs::Clean(const fs::path& dataFolder) {
    try {
        const fs::path folder = ExpansionFolder(dataFolder);
        // An empty path is no directory, so nothing is deleted under other layouts.
        if (!fs::is_directory(folder)) return;
        Log::Info("Attempting to delete files in {}", folder.string());
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) fs::remove(entry);
    } catch (const fs::filesystem_error& error) {
        // The first failure ends the loop and leaves the remaining files in place.
        Log::Error("{}", error.what());
    }
}

} // namespace torvane
