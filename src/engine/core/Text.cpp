/*
 * Cuts, converts, searches and parses UTF-8 text. Length and Substring go through Decode and so
 * count code points, while Trim, Replace and Split work directly on bytes. Case changes pass
 * through ICU strings, and the number parsers share one template that trims first. Trim and Split
 * return views into the caller's text, which must outlive them.
 */
#include "engine/core/Text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace torvane::Text {

namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped here. In "+-5" it stays, so that the
    // parse fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early rejects "12px", and the finite test rejects "inf" and "nan", which from_chars
    // accepts for floating-point types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

} // namespace

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = Decode(text);
    const int start = std::clamp(first, 0, static_cast<int>(characters.size()));
    // The start may equal the size, which gives an empty text; substr itself cuts a count that
    // runs past the end.
    return Encode(std::u32string_view(characters).substr(start, std::max(count, 0)));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // Each character takes at least one byte, so this is always room enough.
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text, at, text.size(), character);
        characters.push_back(character);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString text;
    for (const char32_t character : characters) text.append(static_cast<UChar32>(character));
    return FromIcu(text);
}

// The root locale keeps the result independent of the player's language; Turkish rules would lower
// "I" to a dotless letter.
std::string ToLower(std::string_view text) {
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}
std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever. Inserted text is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        fields.push_back(text.substr(0, at));
    // What follows the last separator is a field even when empty: "a," gives "a" and "".
    fields.push_back(text);
    return fields;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FillList(std::string_view pattern, std::span<const std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        const bool braces = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' gives a negative difference, which turns into a huge index and
        // fails the bound. Only one digit fits, so "{10}" stays as written.
        const std::size_t index = braces ? pattern[1] - '0' : values.size();
        const bool filled = index < values.size();
        result.append(filled ? values[index] : pattern.substr(0, 1));
        pattern.remove_prefix(filled ? 3 : 1);
    }
    return result;
}

} // namespace torvane::Text
