#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Mesh.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace torvane {

class MeshRenderer;

struct World_runway {
    std::string Name, HEIdent, LEIdent; ///< The idents of the two ends.
    float Lenght = 0;
    float Heading = 0;
    Vec3 Offset; ///< The centre, in the airport's layout.
    bool Platform = false;
    std::string Type = "1";
};

struct World_building {
    std::string Name;
    Vec3 Offset;
    float Heading = 0;
};

struct World_airport {
    int id = 0;
    std::string Ident, Name;
    float Latitude = 0, Longitude = 0;
    std::string Continent, Country, City;
    std::string BaseType = "0";
    float Heading = 0;
    Vec3 Offset;
    std::vector<World_runway> Runways;
    std::vector<World_building> Buildings;
};

struct World_element {
    std::string Id, ResourceName, Description;
    float Latitude = 0, Longitude = 0, heading = 0;
};

/// A simpler way of drawing runways: one strip over the middle half of each, in a mesh that its renderers share.
class RunwayGenerator : public Behaviour {
public:
    struct RunwayLine {
        Vec3 linePoint, lineVect;
        float runwayWidth = 0;
    };

    std::vector<RunwayLine> lines;
    std::vector<Handle<MeshRenderer>> RunwaysMeshes;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;

    void BuildRunway(const std::vector<World_runway>& runways, std::uint32_t seed = 0);
    /// A strip whose picture runs back and forth every 200 m.
    void AddRunwayLine(Vec3 start, Vec3 direction, float runwayLenght, float runwayWidth);
    void AddLine(Vec3 start, Vec3 end, float lineWidth, bool fineConnect = true);
    void AddQuad(Vec3 center, Vec3 side, Vec3 upper, bool doubleFace = false);
    Mesh BuildMesh() const;

private:
    void AddVertex(Vec3 position, Vec2 coordinate);
    void AddTriangle(int a, int b, int c);
};

} // namespace torvane
