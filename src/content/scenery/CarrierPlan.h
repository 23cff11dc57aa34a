#pragma once

#include "engine/core/Data.h"
#include "engine/core/Mesh.h"

namespace torvane {

class Markings;
class SceneObject;

/// A carrier's lines and the layout of its deck, and the model that follows from them. Everything is in the ship's
/// space, whose origin is amidships on the waterline.
class CarrierPlan {
public:
    struct Catapult {
        Vec3 Spot;   ///< On the deck, under the waiting aircraft.
        float Angle; ///< Degrees.
        float Track; ///< Metres of slot ahead of the spot.
    };

    explicit CarrierPlan(const Data& ship);

    float DeckHeight;
    float LandingAngle, LandingLength, LandingWidth;
    /// Metres along the landing line.
    float Touchdown;
    std::vector<float> Wires;
    std::vector<Catapult> Catapults;

    Vec3 OnDeck(Vec2 place) const { return {place.x, DeckHeight, place.y}; }
    Vec3 OnLandingLine(float along, float toRight = 0) const;
    Bounds DeckBounds() const;

    /// Adds "CAR" with its deck "ponte", and beside it the wake.
    SceneObject& BuildShip(SceneObject& parent) const;

private:
    /// The hull's outline at a height: `flare` runs from 0 at the waterline's shape to 1 at the deck's.
    std::vector<Vec3> Ring(float height, float flare) const;
    void BuildHull(SceneObject& ship) const;
    void BuildDeck(SceneObject& ship) const;
    Mesh SkiJump() const;
    void PaintLandingArea(Markings& paint) const;
    void PaintCatapult(Markings& paint, const Catapult& catapult) const;
    void AddDeckLights(SceneObject& ship) const;
    /// The ship's number, large on each side of its island.
    void PaintIslandNumber(SceneObject& ship) const;
    void AddWake(SceneObject& parent) const;

    Data data;
    Vec2 ramp; ///< Where the landing line crosses the stern.
    std::vector<Vec2> deckEdge, waterline;
};

} // namespace torvane
