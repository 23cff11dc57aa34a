/*
 * Writes numbers with the separators that ICU gives for a language. `Format` picks a section of
 * the picture by sign, lets `Picture` take it apart and round the value to a whole count of its
 * last decimal, and then cuts that count's digits into whole part and decimals. Working on one
 * rounded count lets a carry such as 9.99 to 10.0 reach the whole part by itself.
 */
#include "engine/core/Culture.h"

#include "engine/core/Text.h"

#include <unicode/dcfmtsym.h>

#include <algorithm>
#include <cmath>

namespace torvane {

namespace {

/// One section of a number's picture, taken apart.
struct Picture {
    std::string_view Prefix, Suffix;
    bool HasDigits = false, Grouped = false;
    std::size_t MinWholeDigits = 0, MinDecimals = 0, MaxDecimals = 0;

    explicit Picture(std::string_view text) {
        const std::size_t first = text.find_first_of("0#");
        Prefix = text.substr(0, first);
        HasDigits = first != std::string_view::npos;
        if (!HasDigits) return;

        const std::size_t end = text.find_last_of("0#") + 1;
        Suffix = text.substr(end);
        const auto parts = Text::Split(text.substr(first, end - first), '.');
        Grouped = Text::Contains(parts[0], ",");
        // For "#,##0.00" this gives 1 whole digit at least, and below it 2 decimals at least and
        // at most.
        MinWholeDigits = std::ranges::count(parts[0], '0');
        if (parts.size() == 1) return;
        MinDecimals = std::ranges::count(parts[1], '0');
        MaxDecimals = parts[1].size();
    }

    /// The magnitude in units of the last decimal. The nudge lets a float such as 2.345f count as the half it stands
    /// for.
    double Round(double value) const {
        const double units = std::abs(value) * std::pow(10, MaxDecimals);
        // 6e-8 is just above 2^-24, the relative rounding error of a float. The cap keeps the
        // nudge to a thousandth of a unit for large values.
        return std::round(units + std::min(units * 6e-8, 1e-3));
    }
};

} // namespace

Culture::Culture(std::string_view tag) : name(tag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale::forLanguageTag(name, status), status);
    // On failure the separators stay those of US English, though the name is already the given
    // tag.
    if (U_FAILURE(status)) return;
    // `toUTF8String` appends, so the defaults must go first.
    decimalSeparator.clear();
    groupSeparator.clear();
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(decimalSeparator);
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(groupSeparator);
    // Few fonts have the narrow no-break space.
    if (groupSeparator == "\u202f") groupSeparator = "\u00a0";
}

const Culture& Culture::OfDevice() {
    static const Culture culture = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale& locale = icu::Locale::getDefault();
        // ICU names the plain C locale en_US_POSIX, so a variant counts as no language chosen.
        const bool unset = std::string_view(locale.getLanguage()).size() < 2 || *locale.getVariant() != '\0';
        return unset ? Culture() : Culture(locale.toLanguageTag<std::string>(status));
    }();
    return culture;
}

std::string Culture::Format(double value, std::string_view picture) const {
    if (!std::isfinite(value)) return fmt::to_string(value);

    const auto sections = Text::Split(picture, ';');
    const auto has = [&](std::size_t section) { return section < sections.size() && !sections[section].empty(); };
    Picture chosen(sections[value < 0 && has(1) ? 1 : 0]);
    const double units = chosen.Round(value);
    // The choice is made again after rounding: -0.004 by "0.00" becomes zero, and so takes the
    // zero section or the first, without a minus.
    if (units == 0) chosen = Picture(sections[has(2) ? 2 : 0]);
    if (!chosen.HasDigits) return std::string(chosen.Prefix);

    // The padding ensures at least `MaxDecimals` digits for the cut below: 0.05 by "0.00" is 5
    // units, padded to "005", then cut into "0" and "05".
    const std::string digits =
        fmt::format("{:0{}.0f}", units, std::max<std::size_t>(chosen.MinWholeDigits + chosen.MaxDecimals, 1));
    std::string whole = digits.substr(0, digits.size() - chosen.MaxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > chosen.MinDecimals && decimals.back() == '0') decimals.pop_back();
    // Going from the right keeps the positions still to come valid: 1234567 gets separators at 4,
    // then at 1.
    if (chosen.Grouped)
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, groupSeparator);

    // A negative section of its own brings its own sign, if it wants one.
    const bool minus = value < 0 && units != 0 && !has(1);
    return fmt::format("{}{}{}{}{}{}", minus ? "-" : "", chosen.Prefix, whole, decimals.empty() ? "" : decimalSeparator,
                       decimals, chosen.Suffix);
}

} // namespace torvane
