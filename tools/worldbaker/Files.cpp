/*
 * Reads and writes the images, text and tables on disk. Results pass through `Require`, which
 * turns a failure into an exception naming the file, and the writers go through `Prepared`, which
 * first makes the folder.
 */
#include "Files.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace torvane::baker {
namespace {

constexpr int JpegQuality = 88;

void Require(bool succeeded, std::string_view action, const Path& file) {
    if (!succeeded) throw std::runtime_error("cannot " + std::string(action) + " " + file.string());
}

// The pointer belongs to `file` and is good only while that path lives unchanged.
const char* Prepared(const Path& file) {
    std::filesystem::create_directories(file.parent_path());
    return file.c_str();
}

// `format` must match the layout of `Pixel`, as libpng sees only bare bytes. The stride of 0 says
// that rows follow one another without gaps.
template <typename Pixel>
void WritePngAs(png_uint_32 format, const Path& file, const Raster<Pixel>& image) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(image.Width()),
                     .height = png_uint_32(image.Height()),
                     .format = format};
    Require(png_image_write_to_file(&header, Prepared(file), 0, image.Data(), 0, nullptr), "write", file);
}

} // namespace

Raster<Rgb> ReadImage(const Path& file) {
    int width = 0, height = 0;
    // Asking for three channels makes grey images and those with alpha arrive as RGB too.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, 3),
                                                          stbi_image_free);
    Require(bytes != nullptr, "read", file);
    Raster<Rgb> image(width, height);
    // Copying through the first `r` relies on `Rgb` being three bytes without padding.
    std::copy_n(bytes.get(), size_t(width) * height * 3, &image.Data()->r);
    return image;
}

void WritePng(const Path& file, const Raster<Rgb>& image) {
    WritePngAs(PNG_FORMAT_RGB, file, image);
}

void WritePng(const Path& file, const Raster<glm::u8vec4>& image) {
    WritePngAs(PNG_FORMAT_RGBA, file, image);
}

void WriteJpeg(const Path& file, const Raster<Rgb>& image) {
    Require(stbi_write_jpg(Prepared(file), image.Width(), image.Height(), 3, image.Data(), JpegQuality), "write", file);
}

std::vector<std::string> ReadLines(const Path& file) {
    std::ifstream stream(file);
    Require(stream.good(), "read", file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // Empty lines vanish, so an index into the result need not be the line's number in the
        // file.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::vector<std::string>> ReadCsv(const Path& file) {
    const auto lines = ReadLines(file);
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::istringstream line(lines[i]);
        auto& row = rows.emplace_back();
        // An empty field between commas is kept, but one after a trailing comma is not: "a,,b"
        // gives three fields and "a,b," gives two. Callers must allow for short rows.
        for (std::string field; std::getline(line, field, ',');) row.push_back(field);
    }
    return rows;
}

void WriteText(const Path& file, std::string_view text) {
    std::ofstream stream(Prepared(file), std::ios::binary);
    // Flushing brings a failed write to light before the check below.
    stream << text << std::flush;
    Require(stream.good(), "write", file);
}

std::string TableField(std::string text) {
    std::ranges::replace(text, ';', ',');
    // The `unsigned char` keeps bytes above 127, as in UTF-8 letters, from counting as negative
    // and being erased.
    std::erase_if(text, [](unsigned char c) { return c < ' '; });
    return text;
}

} // namespace torvane::baker
