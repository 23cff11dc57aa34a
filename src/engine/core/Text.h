#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// Texts are UTF-8, and whatever counts them counts characters, never bytes.
namespace Text {

int Length(std::string_view text);
/// Up to `count` characters from the character `first`; both are clamped to the text.
std::string Substring(std::string_view text, int first, int count);
/// A malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty fields, so an empty text gives one. The fields point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text, but for blanks around it, must be the number, written with a point; it must be finite and fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string FillList(std::string_view pattern, std::span<const std::string> values);
/// Puts the values in place of "{0}", "{1}"... in a text known only at run time, such as a translation.
template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    const std::string texts[] = {fmt::to_string(values)...};
    return FillList(pattern, texts);
}

} // namespace Text

} // namespace torvane
