/*
 * Saves the binary of a linked program to a file and loads it again, so that a later run can skip
 * the compiler. `Restore` and `Keep` both get their path from `FileFor`, which hashes the source
 * and then the driver's own strings, so a changed shader or driver looks for another file instead
 * of finding a wrong one. An empty path means that nothing is kept, and both return early on it.
 * The file is the binary's `GLenum` format followed by its bytes, and the two functions must agree
 * on that layout.
 */
#include "engine/render/gl/ProgramStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace torvane::gl {

namespace {

namespace fs = std::filesystem;

/// Within the player's folder.
constexpr std::string_view Folder = "programs";

// OpenGL lets a driver offer no binary format at all. The count starts at 0, so a query that fails
// reads as none.
bool DriverKeepsPrograms() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// `glGetString` gives null when it fails, and a `string_view` must not be built from null.
std::string_view Describe(GLenum what) {
    const GLubyte* text = glGetString(what);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// 64-bit FNV-1a: the same for the same text on every run and every build, unlike std::hash.
std::uint64_t Fingerprint(std::string_view text, std::uint64_t hash = 14695981039346656037u) {
    // Without the cast, a negative `char` would be widened with its sign and flip all the upper
    // bits of the hash.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

/// Empty when nothing is to be kept.
fs::path FileFor(const std::string& source) {
    const fs::path& data = Device::DataFolder();
    if (data.empty() || !DriverKeepsPrograms()) return {};
    std::uint64_t key = Fingerprint(source);
    // Each string goes on from the hash before it, so the order of the three is part of the key.
    for (const GLenum what : {GL_VENDOR, GL_RENDERER, GL_VERSION}) key = Fingerprint(Describe(what), key);
    return data / Folder / fmt::format("{:016x}.bin", key);
}

} // namespace

bool ProgramStore::Restore(GLuint program, const std::string& source) {
    const fs::path file = FileFor(source);
    if (file.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    GLenum format = 0;
    // Strictly more, so that at least one byte of the program follows the format. An empty file
    // falls through to the removal below.
    if (bytes.size() > sizeof format) {
        std::memcpy(&format, bytes.data(), sizeof format);
        glProgramBinary(program, format, bytes.data() + sizeof format, GLsizei(bytes.size() - sizeof format));
        GLint linked = 0;
        // A refused binary shows up as a failed link, so the status decides here.
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) return true;
    }
    // Another version of the driver, or a file cut short: it is made again.
    std::error_code ignored;
    fs::remove(file, ignored);
    return false;
}

void ProgramStore::AllowKeeping(GLuint program) {
    if (!Device::DataFolder().empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramStore::Keep(GLuint program, const std::string& source) {
    const fs::path file = FileFor(source);
    if (file.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    GLenum format = 0;
    std::vector<char> bytes(sizeof format + std::size_t(length));
    // `length` goes in as the room there is and comes back as the bytes written, which the
    // `resize` below cuts the buffer to.
    glGetProgramBinary(program, length, &length, &format, bytes.data() + sizeof format);
    std::memcpy(bytes.data(), &format, sizeof format);
    bytes.resize(sizeof format + std::size_t(length));

    // Written aside and then renamed, so that a run that stops halfway leaves no program cut short.
    std::error_code failed;
    fs::create_directories(file.parent_path(), failed);
    const fs::path aside = fs::path(file).concat(".new");
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) failed = std::make_error_code(std::errc::io_error);
    }
    // Replaces a file that is already there under this name.
    if (!failed) fs::rename(aside, file, failed);
    static bool warned = false;
    if (failed && !std::exchange(warned, true))
        Log::Warning("Could not keep a compiled program in {}: {}", file.parent_path().string(), failed.message());
    // From here `failed` only takes up the error of the removal, since the warning has used its
    // message.
    if (failed) fs::remove(aside, failed);
}

} // namespace torvane::gl
