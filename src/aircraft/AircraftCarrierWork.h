#pragma once

#include "engine/core/Maths.h"

namespace torvane {

class Aircraft;

/// The aircraft's side of the carrier's gear: the arresting wire that stops it on the deck, and the catapult that
/// throws it off. A part of `Aircraft`. Speeds are m/s and times seconds.
class AircraftCarrierWork {
public:
    static constexpr float ArrestSeconds = 1.7f;      ///< From the catch to the stop.
    static constexpr float ReleaseSeconds = 2;        ///< From the stop to the wire's release.
    static constexpr float StrokeSeconds = 3.3f;      ///< The catapult's stroke.
    static constexpr float WireSlack = 40;            ///< Metres that a wire pays out before it pulls.
    static constexpr float ArrestDrag = 0.3f;         ///< The body's linear drag while the wire holds it.
    static constexpr float ArrestAngularDrag = 2;     ///< Likewise, about its axes.
    static constexpr float DefaultCatapultAccel = 21; ///< m/s², until a catapult gives its own.
    static constexpr float LaunchAngularDrag = 0.5f;  ///< The body's, as it leaves the catapult.

    /// The spring by which a caught wire pulls.
    struct Arrester {
        Vec3 Anchor;     ///< In the body's axes.
        float Stiffness; ///< N/m, and N s/m of damping.
    };

    explicit AircraftCarrierWork(Aircraft& aircraft) : aircraft(aircraft) {}

    /// The hook has caught wire `wireNumber`, which pulls by `arrester`.
    void AgganciatoCavo(int wireNumber, const Arrester& arrester);
    /// Stops the aircraft on the wire, then lets the wire go.
    void UpdateArrest(float dt);
    /// Notes where the aircraft stands on the deck.
    void NoteDeckSpot();
    /// Notes a stop on deck, and pins the aircraft while it all but stands.
    void HoldOnDeck();

    /// Puts the aircraft on a catapult; false, with a warning, if there is no such catapult.
    bool SetLancioPronto(int carrierCatapultIndex);
    /// Drops the aircraft onto the deck's taxi spot; false without a carrier.
    bool SetLancioProntoTaxi();
    /// Fires the catapult.
    void Lancio();
    /// The catapult's stroke; false once the aircraft has left the catapult, in this step, to fly on.
    bool UpdateLancio(float dt);

private:
    /// Stands the aircraft still over a spot of the deck, `angle` degrees round from the ship's heading.
    void PlaceOnShip(Vec3 spot, float angle);
    void LeaveCatapult(float dt);

    Aircraft& aircraft;
    float timeStopLeft = ArrestSeconds;
    Vec3 lastOnCarrierLocalPos;
    float CarrierCatapultAccel = DefaultCatapultAccel;
    float lancioTime = 0;     ///< What is left of the stroke.
    float velocitaLancio = 0; ///< Gained in the stroke, over the ship's own.
};

} // namespace torvane
