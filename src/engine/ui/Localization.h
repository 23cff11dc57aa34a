#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace torvane {

/// The game's texts by key, from the asset "text/LANGUAGE.yaml". A key that the language lacks falls back to English,
/// and one that English lacks stands for itself.
namespace Localization {

const std::string& Language();
/// An unknown language means English.
void SetLanguage(std::string_view language);
bool Has(std::string_view key);
std::string Get(std::string_view key);

inline Event<> LanguageChanged;

} // namespace Localization

} // namespace torvane
