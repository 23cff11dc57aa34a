/*
 * Lays a detail picture made of height tiles, and airspace circles, over the map once the zoom is
 * close enough. isMapMoving turns the map's position into a grid block and starts or cancels the
 * work; LoadDetail then fills one texture, a tile per frame, and UpdateAirspace sets the four
 * circle meshes. A load keeps the reference number it started with and gives up once
 * loadRequestReference has moved on. The old_, textured_ and airspace_ pairs hold the block asked
 * for, the one in the texture and the one with circles.
 */
#include "map/MapDetail.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "map/MapMove.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace torvane {

namespace {

constexpr int Columns = 64, Rows = 42;
// Both give 256 pixels to a block: 16384 / 64 and 10752 / 42.
constexpr int WorldWidthPixels = 16384, WorldHeightPixels = 10752;

std::string TileName(int qx, int qy) {
    return fmt::format("kworld/heights/heightdata_{:02}_{:02}.png", qx, qy);
}

} // namespace

int MapDetail::LerpQuadroX(int x) {
    if (x < 0) return x + Columns;
    return x >= Columns ? x - Columns : x;
}

int MapDetail::LerpQuadroY(int y) {
    if (y < 0) return y + Rows;
    return y > Rows - 1 ? y - Rows : y;
}

// One block is 1/16 unit, and the column falls as the map moves right. A map at the origin gives a
// = 1.875 and 60 - 30 = 30, then b = 21 and 40 - 21 = 19. At x = -2, a is -0.125 + 4 = 3.875, and
// 60 - 62 = -2 wraps to 62.
glm::ivec2 MapDetail::BlockAt(Vec3 local) {
    float a = local.x - 0.125f + 2;
    if (a < 0) a += 4;
    int x = (60 - static_cast<int>(a * 16)) % Columns;
    if (x < 0) x += Columns;
    const int b = static_cast<int>((local.y + 1.3125f) * 16);
    int y = 40 - b;
    if (y < 0) y += Rows;
    return {x, y};
}

Vec3 MapDetail::DetailDeltaOf(glm::ivec2 block, float copyX) {
    // In fractions of the map's size, counted from block (30, 19), where a map at the origin
    // stands. At copyX = 1.95 the block is 63, and 33/64 - 1 = -31/64 puts it next to block 0 at
    // -30/64.
    Vec3 delta{(block.x - 30) / 64.0f, (block.y - 19) / 42.0f, -0.01f};
    // The block then lies over the neighbouring copy.
    if (copyX > 1.9375f) delta.x -= 1;
    else if (copyX < -2.0625f) delta.x += 1;
    return delta;
}

void MapDetail::OnStart() {
    World = std::make_shared<Texture>(Image(Tiles * TilePixels, Tiles * TilePixels, {0, 0, 0, 255}),
                                      Texture::Options{.Repeat = false, .Mipmaps = false});
    if (detailQuad) {
        detailQuad->Surface->MainTexture = World;
        detailQuad->SetEnabled(false);
    }
    loadRequestReference = 0;
}

float MapDetail::Zoom() const {
    return cameraRef ? cameraRef->OrthographicSize : 1;
}

bool MapDetail::Showing() const {
    return detailQuad && detailQuad->Enabled();
}

void MapDetail::isMapMoving(bool isMoving) {
    if (!IsRunning() || !map) return;
    const glm::ivec2 block = BlockAt(map->LocalPosition());
    quadro_x = block.x;
    quadro_y = block.y;
    const float z = Zoom();
    if (quadro_x != old_quadroX || quadro_y != old_quadroY) {
        // Makes a load still under way stop at its next check, even if no new one starts.
        ++loadRequestReference;
        if (!isMoving && z < DetailZoom) {
            newDetailMapDelta = DetailDeltaOf(block, map->LocalPosition().x);
            old_quadroX = quadro_x;
            old_quadroY = quadro_y;
            StartRoutine(LoadDetail(loadRequestReference, quadro_x, quadro_y));
        } else {
            // Forget the block whose load this cancels, so that coming back to it loads it again.
            old_quadroX = old_quadroY = -100;
            if (z >= DetailZoom && detailQuad) detailQuad->SetEnabled(false);
        }
    } else if (z >= DetailZoom && Showing()) {
        detailQuad->SetEnabled(false);
        // Forgotten, so that zooming in again over the same block counts as a change and loads it.
        old_quadroX = old_quadroY = -100;
    }

    const bool airspacesLoaded = airspace_quadro_x != -1 || airspace_quadro_y != -1;
    if (z >= AirspaceZoom && airspacesLoaded) {
        Log::Info("Airspaces cleared");
        ClearAirspaces();
    } else if (z < AirspaceZoom && !isMoving && (airspace_quadro_x != quadro_x || airspace_quadro_y != quadro_y)) {
        Log::Info("Airspaces for {} {}", quadro_x, quadro_y);
        StartRoutine(UpdateAirspace(quadro_x, quadro_y));
    }
}

void MapDetail::ClearAirspaces() {
    for (const auto& holder : {Airspace00, Airspace10, Airspace01, Airspace11})
        if (holder) holder->Geometry = nullptr;
    airspace_quadro_x = airspace_quadro_y = -1;
}

std::shared_ptr<const std::string> MapDetail::Tile(int qx, int qy) {
    const std::string key = TileName(qx, qy);
    for (const auto& [name, bytes] : assetCache)
        if (name == key) return bytes;
    const std::string& source = Assets::Exists(key) ? key : emptyElevationMap;
    // A missing tile is cached as the empty map under its own name, which spares another search
    // for it.
    auto bytes = std::make_shared<const std::string>(Assets::Read(source));
    assetCache.emplace_back(key, bytes);
    return bytes;
}

void MapDetail::WritePixel(const std::string& encoded, int blockX, int blockY) {
    const std::optional<Image> tile = Image::Decode(encoded, TilePixels);
    if (!tile) return;
    Image& target = World->Edit();
    for (int y = 0; y < std::min(tile->Height, TilePixels); ++y)
        std::copy_n(&tile->At(0, y), std::min(tile->Width, TilePixels),
                    &target.At(blockX * TilePixels, blockY * TilePixels + y));
}

// Fills the texture for block (rx, ry). A step to a neighbouring block shifts the pixels already
// there and loads just the new row or column.
Routine MapDetail::LoadDetail(int reference, int rx, int ry) {
    std::vector<glm::ivec2> tiles; // in the texture, columns by rows
    Image& pixels = World->Edit();
    const int side = Tiles * TilePixels, shifted = (Tiles - 1) * TilePixels;
    const auto shiftRows = [&](int from, int to) {
        // Source and target rows overlap, so the copy starts at the end it moves towards; the
        // other order would overwrite rows before they are read.
        if (from > to)
            for (int y = 0; y < shifted; ++y) std::copy_n(&pixels.At(0, y + from), side, &pixels.At(0, y + to));
        else
            for (int y = shifted - 1; y >= 0; --y) std::copy_n(&pixels.At(0, y + from), side, &pixels.At(0, y + to));
    };
    const auto shiftColumns = [&](int from, int to) {
        for (int y = 0; y < side; ++y) std::copy(&pixels.At(from, y), &pixels.At(from, y) + shifted, &pixels.At(to, y));
    };
    if (rx == textured_QuadroX && std::abs(ry - textured_QuadroY) == 1) {
        const bool north = ry == textured_QuadroY + 1;
        north ? shiftRows(TilePixels, 0) : shiftRows(0, TilePixels);
        for (int c = 0; c < Tiles; ++c) tiles.emplace_back(c, north ? Tiles - 1 : 0);
    } else if (ry == textured_QuadroY && std::abs(rx - textured_QuadroX) == 1) {
        const bool east = rx == textured_QuadroX + 1;
        // std::copy allows this overlap just when the target starts before the source, so the move
        // the other way needs copy_backward.
        if (east) shiftColumns(TilePixels, 0);
        else
            for (int y = 0; y < side; ++y)
                std::copy_backward(&pixels.At(0, y), &pixels.At(shifted, y), &pixels.At(side - 1, y) + 1);
        for (int r = 0; r < Tiles; ++r) tiles.emplace_back(east ? Tiles - 1 : 0, r);
    } else {
        // From block 63 to 0 the difference is 63, not 1, so that step comes here too.
        for (int c = 0; c < Tiles; ++c)
            for (int r = 0; r < Tiles; ++r) tiles.emplace_back(c, r);
    }
    // The texture matches no block until every tile is in. A cancelled load leaves this mark, so
    // the next one reloads everything instead of shifting a half-filled picture.
    textured_QuadroX = textured_QuadroY = -100;

    for (const glm::ivec2 tile : tiles) {
        co_await WaitFrame();
        // A newer load may have shifted the texture during the wait, and a tile written now would
        // land in its picture. The break still lets the cache be trimmed.
        if (loadRequestReference != reference) break;
        WritePixel(*Tile(LerpQuadroX(rx + tile.x), LerpQuadroY(ry + tile.y)), tile.x, tile.y);
    }
    while (assetCache.size() > CacheSize) assetCache.pop_back();
    if (loadRequestReference != reference) co_return;
    co_await WaitFrame();
    if (loadRequestReference != reference) co_return;
    textured_QuadroX = rx;
    textured_QuadroY = ry;
    if (detailQuad && Zoom() < DetailZoom) detailQuad->SetEnabled(true);
    // Still this load's offset: isMapMoving changes it only after raising the reference, which the
    // check above would have caught.
    currentMapDelta = newDetailMapDelta;
    if (detailQuad) detailQuad->Object().SetLocalPosition(currentMapDelta);
}

Routine MapDetail::UpdateAirspace(int qx, int qy) {
    airspace_quadro_x = qx;
    airspace_quadro_y = qy;
    // For block (30, 19) these are columns 31 and 32 by rows 20 and 21, the four round the middle
    // of the grid.
    const std::pair<Handle<MeshRenderer>, glm::ivec2> holders[] = {{Airspace00, {qx + 1, qy + 1}},
                                                                   {Airspace10, {qx + 2, qy + 1}},
                                                                   {Airspace01, {qx + 1, qy + 2}},
                                                                   {Airspace11, {qx + 2, qy + 2}}};
    for (const auto& [holder, quadro] : holders) {
        if (quadro_x != qx || quadro_y != qy) co_return;
        if (holder) holder->Geometry = LoadAirspaces(quadro.x, quadro.y);
        co_await WaitFrame();
    }
    Log::Info("Airspaces loaded");
}

std::shared_ptr<Mesh> LoadAirspaces(int quadroX, int quadroY) {
    if (quadroX < 0 || quadroX >= Columns || quadroY < 0 || quadroY >= Rows) return nullptr;
    static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> made;
    auto& mesh = made[{quadroX, quadroY}];
    // An empty mesh is kept too, so that a block without airports is not searched again.
    if (mesh) return mesh->Positions.empty() ? nullptr : mesh;
    KW_Main::Init();
    mesh = std::make_shared<Mesh>();
    mesh->Kind = Mesh::Topology::Lines;
    constexpr int Sides = 48;
    constexpr float EquatorKm = 40075;
    for (const auto& airport : KW_Main::Airports) {
        // A circle belongs wholly to its airport's block, even where it reaches into the next.
        if (airport->QuadroX() != quadroX || airport->QuadroY() != quadroY) continue;
        // A controlled zone of invented size: wider round the airports with the longest runways.
        const float radiusKm = airport->Lenght >= 3000 ? 28 : airport->Lenght >= 2000 ? 18 : 9;
        // The Mercator scale grows with latitude: about 0.41 pixels per km at the equator and
        // twice that at 60 degrees, where the cosine is 0.5.
        const float pixelsPerKm = WorldWidthPixels / (EquatorKm * std::cos(glm::radians(airport->Latitude)));
        const float phi = glm::radians(airport->Latitude);
        const Vec2 centre{(airport->Longitude + 180) / 360 * WorldWidthPixels,
                          WorldWidthPixels * 0.15915494f * std::log((1 + std::sin(phi)) / std::cos(phi)) +
                              WorldHeightPixels / 2.0f};
        const auto first = static_cast<std::uint32_t>(mesh->Positions.size());
        for (int i = 0; i < Sides; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Sides;
            const Vec2 pixel = centre + Vec2(std::cos(angle), std::sin(angle)) * radiusKm * pixelsPerKm;
            mesh->AddVertex({pixel.x / WorldWidthPixels - 0.5f, pixel.y / WorldHeightPixels - 0.5f, 0}, -AxisZ);
            mesh->Indices.push_back(first + static_cast<std::uint32_t>(i));
            // The remainder closes the circle: side 47 ends at corner 0.
            mesh->Indices.push_back(first + static_cast<std::uint32_t>((i + 1) % Sides));
        }
    }
    return mesh->Positions.empty() ? nullptr : mesh;
}

} // namespace torvane
