#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// A ribbon through some points, turned towards the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> Points;
    /// False takes the points in the object's space.
    bool WorldSpace = true;
    float StartWidth = 0.1f, EndWidth = 0.1f; ///< m
    Color StartColor, EndColor;
    /// Plain and blended when none is given.
    std::shared_ptr<Material> Surface;

    void Submit(DrawList& list) override;

private:
    /// How far a point has gone from the start values to the end values, 0..1.
    virtual float ShareAt(std::size_t point) const;
    virtual const Material& PlainSurface() const;

    Mesh ribbon;
};

} // namespace torvane
