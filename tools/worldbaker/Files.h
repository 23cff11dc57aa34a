#pragma once

#include "Grid.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace torvane::baker {

using Path = std::filesystem::path;
using Rgb = glm::u8vec3;

// Images are held and stored with their top row first. Every failure throws, naming the file.
Raster<Rgb> ReadImage(const Path& file);
void WritePng(const Path& file, const Raster<Rgb>& image);
void WritePng(const Path& file, const Raster<glm::u8vec4>& image);
void WriteJpeg(const Path& file, const Raster<Rgb>& image);

std::vector<std::string> ReadLines(const Path& file);
/// The fields of every line but the heading. No quoting is understood.
std::vector<std::vector<std::string>> ReadCsv(const Path& file);
void WriteText(const Path& file, std::string_view text);

/// A text made fit for one field of a table whose separator is the semicolon.
std::string TableField(std::string text);

} // namespace torvane::baker
