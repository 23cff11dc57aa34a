/*
 * Makes a uniquely named directory under the system's temporary path and ties its life to the
 * object's.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace torvane {

/// An empty folder that is removed with all its contents afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "torvane-XXXXXX";
        // mkdtemp fills in the X's in place, so `pattern` holds the real name only after this
        // call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        Path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(Path, ignored);
    }

    std::filesystem::path Path;

    void Write(const std::filesystem::path& file, std::string_view bytes) const {
        std::filesystem::create_directories((Path / file).parent_path());
        std::ofstream(Path / file, std::ios::binary) << bytes;
    }
};

} // namespace torvane
