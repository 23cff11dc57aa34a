#pragma once

#include "airports/KAirportCompactDefinition.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <unordered_map>

namespace torvane {

/// The layouts of all airports. It keeps their text and parses one only when it is asked for. A layout is a run of
/// lines whose words are parted by blanks:
///
///     airport  IDENT latitude longitude elevation
///     base     x z x z ...
///     runway   lowIdent highIdent length width heading x z
///     apron    x z x z ...
///     taxiway  width x z x z ...
///     building CODE heading x z
class KAirportCompactDatabase : public Behaviour {
public:
    /// `file` names where the layouts come from, in what is logged.
    KAirportCompactDatabase(std::string layouts, std::string file);

    /// The first layout with exactly this ident. Empty when there is none, or when it is malformed, which is logged.
    std::optional<KAirportCompactDefinition> Get(std::string_view airport) const;

private:
    std::string text, file;
    std::unordered_map<std::string_view, std::string_view> layoutsByIdent; ///< Both point into `text`.
};

} // namespace torvane
