#pragma once

namespace torvane {

/// The state of a flight.
enum class eAereoState {
    INVOLO,          ///< Flying.
    APPONTAGGIO,     ///< Touching down on a deck, for one step.
    ATTERRAGGIO,     ///< Touching down on a runway, for one step.
    AMMARAGGIO,      ///< Touching down on water, for one step.
    DECOLLO,         ///< Lifting off.
    ATERRA,          ///< Rolling on the ground.
    INMARE,          ///< Afloat.
    INPONTE,         ///< Rolling on a deck.
    ATTERRATOBASE,   ///< Stopped at an airbase.
    ATTERRATOHANGAR, ///< Stopped on the road to a hangar.
    APPONTATO,       ///< Stopped on a deck.
    LANCIOPRONTO,    ///< Waiting on a catapult.
    LANCIO,          ///< In the catapult's stroke.
    ESPLOSO,         ///< Blown up.
    COLLISIONETERRA, ///< Broken on the ground.
    REFUELING,
    AMMARATO, ///< Landed on water.
};

/// The landing gear's travel. Swing wings use it too: spread is `UP` and swept is `DOWN`.
enum class eGearState { UP, TODOWN, DOWN, TOUP };

constexpr bool IsCrash(eAereoState state) {
    return state == eAereoState::ESPLOSO || state == eAereoState::COLLISIONETERRA;
}
constexpr bool IsOnGround(eAereoState state) {
    return state == eAereoState::ATERRA || state == eAereoState::ATTERRATOBASE || state == eAereoState::ATTERRATOHANGAR;
}
/// On its wheels there; the catapult does not count.
constexpr bool IsOnDeck(eAereoState state) {
    return state == eAereoState::INPONTE || state == eAereoState::APPONTATO;
}
constexpr bool IsDownOrLowering(eGearState state) {
    return state == eGearState::DOWN || state == eGearState::TODOWN;
}

} // namespace torvane
