#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace torvane {

/// An approach marker, at a runway's threshold or on a deck, below the target tag that it serves. Its object faces the
/// landing direction, so the approach lies behind it.
class KW_ILS : public Behaviour {
public:
    /// One marker for each id: the one enabled last. A marker leaves when it is destroyed, not when it is disabled.
    static inline std::vector<Handle<KW_ILS>> AllILSs;

    int runwayIndex = 0;     ///< Within its airport.
    std::string runwayIdent; ///< As the pilot reads it.
    std::string ILS_ID;
    int runwayOrder = 0; ///< In which the radar button steps through a tag's markers.

    void OnEnable() override {
        std::erase_if(AllILSs, [this](const KW_ILS* marker) { return !marker || marker->ILS_ID == ILS_ID; });
        AllILSs.emplace_back(this);
    }
    void OnDestroy() override { std::erase(AllILSs, this); }
};

} // namespace torvane
