#pragma once

#include "engine/core/Event.h"
#include "game/scene/UpdateEveryBase.h"
#include "navigation/KW_ILS.h"
#include "navigation/KW_NavigationState.h"
#include "navigation/KW_NavigationTarget.h"
#include "navigation/TargetTag.h"

#include <optional>

namespace torvane {

class KW_AccurateILSCalculator;

/// Holds a flight's one navigation target, either a tag in the scene or a waypoint of the world, and publishes how to
/// get there. Tags are gathered and a waypoint is measured at each refresh; a tag is measured every frame.
class KW_NavigationManager : public UpdateEveryBase {
public:
    static inline Handle<KW_NavigationManager> instance;

    Handle<KW_AccurateILSCalculator> AccurateILSCalculator; ///< Optional.
    std::string PrevIdent;                                  ///< The target to return to once the tanker has left.
    KW_NavigationState NavigationState;
    bool IsMirror = false; ///< On a remote controller the state comes from the host, and nothing is measured.
    /// The host's approach as the host's aids show it, which a controller has no marker of its own to measure.
    struct MirroredApproach {
        bool Beam = false;       ///< Measured on a beam, whose guidance is in `NavigationState`.
        float RunwayHeading = 0; ///< The landing direction, in degrees.
        float Aside = 0;         ///< As `ApproachAside` gives it.
        int Lens = -1;           ///< The deck's landing aid: -1 no guidance, 0 high, 1 on the path, 2 low.
    };
    /// On a controller, while the host has an approach.
    std::optional<MirroredApproach> Mirrored;
    std::vector<Handle<TargetTag>> TargetTags; ///< In the order first seen.
    /// Raised at each refresh, once `TargetTags` is up to date.
    Event<> TargetsRefreshed;

    const std::shared_ptr<const KW_Waypoint>& CurrentWaypoint() const { return currentWaypoint; }
    TargetTag* CurrentTargetTag() const { return currentTargetTag; }
    /// Outlasts a target that is gone, until the next refresh has looked for a successor.
    const std::string& CurrentIdent() const { return currentIdent; }
    int ILSIndex() const { return ilsIndex; }
    /// The current tag's selected approach, or null.
    KW_ILS* CurrentILS() const;
    /// How far off the runway's line the aircraft flies, in degrees, however the approach is measured: positive when
    /// the marker bears to the right of the landing direction.
    float ApproachAside() const;
    /// The landing direction of the current approach, here or on the host; none without one.
    std::optional<float> ApproachHeading() const;
    /// Whether the current approach is measured on a beam.
    bool MeasuresBeam() const;

    /// By a tag's name, a waypoint's ident or uid, or an airport's ident, in that order.
    void SetTarget(std::string_view objectId);
    void SetTarget(const KW_NavigationTarget& target);
    /// Null clears the tag.
    void SetTargetTag(TargetTag* target);
    /// Selects instead a tag that bears the waypoint's ident. Null clears the waypoint.
    void SetWaypoint(std::shared_ptr<const KW_Waypoint> waypoint);
    /// The radar button: the current tag's next approach, or else the next tag that is a waypoint.
    void NextTargetTag();
    /// False when it has wrapped round to the first approach, or there is none.
    bool NextILS();

    void OnCreate() override;
    void OnFrame(float dt) override;
    void UpdateEvery() override;

private:
    TargetTag* FindTag(std::string_view name) const;
    void GatherTags();
    void RecoverTarget();
    void MeasureWaypoint();
    void MeasureApproach(const KW_ILS& approach);
    void MeasureBeam(const KW_ILS& approach);
    void ResetState();

    std::shared_ptr<const KW_Waypoint> currentWaypoint;
    Handle<TargetTag> currentTargetTag;
    std::vector<Handle<KW_ILS>> ILSs; ///< Of the current tag, by `runwayOrder`.
    int ilsIndex = 0;
    std::string currentIdent;
};

} // namespace torvane
