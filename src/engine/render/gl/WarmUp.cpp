/*
 * Draws surfaces noted in earlier runs before they are needed, so that a driver which finishes its
 * code at the first draw does that work early. `Notice` takes in real draws and adds each new
 * surface to the player's list. `Begin` queues the noted surfaces of a scene that this run has not
 * drawn yet, and repeated calls of `Step` work them off within a time budget, after any textures
 * that wait to be sent. Only the list of textures is guarded by a lock; the other state belongs to
 * the thread that draws.
 */
#include "engine/render/gl/WarmUp.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/BakePass.h"
#include "engine/render/gl/Canvas.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RasterState.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureState.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace torvane::gl::WarmUp {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view GameList = "shaders/surfaces.txt";
/// Within the player's folder.
constexpr std::string_view PlayerList = "surfaces.txt";
/// Before the count of pictures that a bake paints, the last field of its line.
constexpr std::string_view BakeMark = "bake:";
/// After the figures of a texture that is read from the nearer of two of its sizes alone.
constexpr std::string_view NearestLevelMark = "n";
/// Pixels a side of the stand-in textures.
constexpr int PictureSide = 4;
/// Bytes of the `View` block that the surfaces read, more than it holds; all zero, so that nothing reaches a pixel.
constexpr GLsizeiptr ViewBytes = 1024;
// The highest numbers that `FromText` accepts. An enumerator added after one of these has to take
// its place here, or its lines are refused.
constexpr int LastBlend = int(Blend::Multiply), LastTopology = int(Mesh::Topology::Points);
// Bits 0 to 4, one for each kind of vertex data: 1 + 2 + 4 + 8 + 16.
constexpr unsigned AllAttributes = 31;
/// The most pictures that a bake paints at once.
constexpr int MostOutputs = 8;

/// A program and a hash of everything else that a surface is made of: enough to tell surfaces met before at a glance.
using Glance = std::pair<const Program*, std::size_t>;

struct Queue {
    std::vector<Surface> Waiting;
    std::size_t Drawn = 0;
    double Milliseconds = 0;
    std::optional<Canvas> Picture;
    Buffer View;
    std::map<Surface::Sampling, Texture> StandIns;
    std::map<std::pair<unsigned, Mesh::Topology>, Mesh> Meshes;
    /// Stand-ins for the pictures that a bake paints.
    std::vector<std::unique_ptr<CardTexture>> Outputs;
};

// Holds addresses of programs, so it has to be cleared when the shaders go: a later program at the
// same address could pass for one met before.
std::set<Glance> glanced;
// Every surface in the two lists, with its scene. Empty until they are first read, which `Keep`
// does itself if nobody has.
std::optional<std::set<Surface>> known;
/// Drawn in this run, ahead or for real, whatever their scene.
std::set<Surface> made;

// What the driver made ready for one scene serves the others, so `made` is filled and searched
// without the scene's name.
Surface WithoutScene(Surface surface) {
    surface.Scene.clear();
    return surface;
}
std::optional<Queue> queue;

/// Textures to send to the card, which other threads add to.
struct Sending {
    std::mutex Guard;
    std::vector<std::shared_ptr<Texture>> Waiting;
} sending;

/// Sends kept textures to the card for about `milliseconds`; false when none was waiting.
bool SendWaiting(double milliseconds) {
    const Clock::time_point start = Clock::now();
    bool sent = false;
    for (;;) {
        std::shared_ptr<Texture> texture;
        {
            // Held only while one texture is taken out, so that threads adding more do not wait
            // for the upload.
            const std::scoped_lock lock(sending.Guard);
            if (sending.Waiting.empty()) return sent;
            texture = std::move(sending.Waiting.back());
            sending.Waiting.pop_back();
        }
        texture->Preload();
        sent = true;
        // Looked at after a texture is sent, so each call sends at least one, even with a budget
        // of zero.
        if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= milliseconds) return sent;
    }
}

// Reduces a texture to the traits that tell surfaces apart. A side is even here when it is a power
// of two: 4 & 3 is 0, while 6 & 5 is 4. A canvas is measured by its own sides and counts as
// neither repeating nor having mipmaps.
Surface::Sampling SamplingOf(const Texture* texture) {
    if (!texture) return {.Mipmaps = false};
    const Texture::State& state = texture->Internals();
    const auto even = [](int size) { return size > 0 && (size & (size - 1)) == 0; };
    if (state.HasCanvas())
        return {.Repeat = false,
                .Mipmaps = false,
                .EvenWidth = even(state.Canvas->Width),
                .EvenHeight = even(state.Canvas->Height)};
    // Without mipmaps there are no levels to blend, so the last trait is then always true, and
    // textures that differ only there count as the same.
    return {state.Sampling.Repeat,
            state.Sampling.Mipmaps,
            state.Sampling.Smooth,
            even(state.Picture.Width),
            even(state.Picture.Height),
            state.Sampling.Channels,
            state.Sampling.BlendLevels || !state.Sampling.Mipmaps};
}

// Depends on the order of the values, so the same two textures on swapped units give another hash.
std::size_t Mix(std::size_t hash, std::size_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2));
}

// Gives each trait bits of its own: the five flags take bits 0 to 4, the channels start at bit 5
// (4 channels add 128), and the last flag is bit 8.
std::size_t HashOf(const Surface::Sampling& sampling) {
    return std::size_t(sampling.Repeat) | std::size_t(sampling.Mipmaps) << 1 | std::size_t(sampling.Smooth) << 2 |
           std::size_t(sampling.EvenWidth) << 3 | std::size_t(sampling.EvenHeight) << 4 |
           std::size_t(sampling.Channels) << 5 | std::size_t(sampling.BlendLevels) << 8;
}

std::filesystem::path PlayerFile() {
    const std::filesystem::path& data = Device::DataFolder();
    return data.empty() ? data : data / PlayerList;
}

// Skips lines that cannot be read and surfaces met before. The set tells what is new, while the
// vector keeps the order of the lines.
void ReadInto(std::set<Surface>& surfaces, std::vector<Surface>& order, std::istream& lines) {
    for (std::string line; std::getline(lines, line);)
        if (auto surface = Surface::FromText(line); surface && surfaces.insert(*surface).second)
            order.push_back(std::move(*surface));
}

std::vector<Surface> ReadKnown() {
    std::set<Surface> surfaces;
    std::vector<Surface> order;
    if (Assets::Exists(GameList)) {
        std::istringstream game(Assets::Read(GameList));
        ReadInto(surfaces, order, game);
    }
    // Read second, so surfaces from the game's list come first. A file that is not there yet gives
    // no lines.
    if (const auto file = PlayerFile(); !file.empty()) {
        std::ifstream player(file);
        ReadInto(surfaces, order, player);
    }
    known = std::move(surfaces);
    return order;
}

void Keep(const Surface& surface) {
    if (!known) ReadKnown();
    // A surface already in either list is not written again; the same one in another scene is,
    // since the scene is part of it.
    if (!known->insert(surface).second) return;
    const auto file = PlayerFile();
    if (file.empty()) return;
    // Opened and closed for each new surface, so the notes made so far do not wait for the run to
    // end.
    std::ofstream out(file, std::ios::app);
    out << surface.ToText() << '\n';
    static bool warned = false;
    if (!out && !std::exchange(warned, true)) Log::Warning("Could not note a drawn surface in {}", file.string());
}

// One white texture for each sampling, shared by all surfaces of the queue. The map leaves its
// entries in place, so earlier references stay good as more are added.
const Texture& StandIn(const Surface::Sampling& sampling) {
    auto found = queue->StandIns.find(sampling);
    if (found != queue->StandIns.end()) return found->second;
    // An odd side is no power of two.
    const int width = sampling.EvenWidth ? PictureSide : PictureSide - 1;
    const int height = sampling.EvenHeight ? PictureSide : PictureSide - 1;
    return queue->StandIns
        .try_emplace(sampling, Image(width, height, {255, 255, 255, 255}),
                     Texture::Options{sampling.Repeat, sampling.Mipmaps, sampling.Smooth, sampling.Channels,
                                      sampling.BlendLevels})
        .first->second;
}

// Makes a single triangle with just the vertex data asked for: attributes of 5 (bits 0 and 2) give
// positions and `Uvs`. The positions are there in every case, and the mesh is filled only when it
// is new.
const Mesh& MeshWith(unsigned attributes, Mesh::Topology kind) {
    auto [found, added] = queue->Meshes.try_emplace({attributes, kind});
    Mesh& mesh = found->second;
    if (!added) return mesh;
    mesh.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.Indices = {0, 1, 2};
    mesh.Kind = kind;
    if (attributes & 1u << 1) mesh.Normals.assign(3, AxisY);
    if (attributes & 1u << 2) mesh.Uvs.assign(3, Vec2(0));
    if (attributes & 1u << 3) mesh.Uvs2.assign(3, Vec2(0));
    if (attributes & 1u << 4) mesh.Colors.assign(3, Color{});
    return mesh;
}

/// The stand-ins for the pictures that a bake surface paints; none for a camera's.
std::vector<Texture*> OutputsOf(const Surface& surface) {
    // This local name hides the set `made` above. The list only grows, so a bake of two pictures
    // after one of four uses the first two again.
    std::vector<std::unique_ptr<CardTexture>>& made = queue->Outputs;
    while (int(made.size()) < surface.Outputs) made.push_back(std::make_unique<CardTexture>(PictureSide));
    std::vector<Texture*> outputs;
    outputs.reserve(std::size_t(std::max(surface.Outputs, 0)));
    for (int output = 0; output < surface.Outputs; ++output) outputs.push_back(made[std::size_t(output)].get());
    return outputs;
}

/// Where the surface is drawn: the hidden picture, or the stand-ins of what a bake paints.
void Target(const std::vector<Texture*>& outputs, const Material& material) {
    // A bake leaves here, without the picture or the material's state below.
    if (!outputs.empty()) return BakePass::Target(outputs);
    queue->Picture->Bind();
    glViewport(0, 0, queue->Picture->Width, queue->Picture->Height);
    glDisable(GL_SCISSOR_TEST);
    SetRasterState(material);
}

// Builds a material that makes `Shader` choose the noted variant again, then draws one small mesh
// with it. Culling is not noted in a surface, so it is off. Throws `AssetError` when the shader
// cannot be read or compiled, which `DrawNext` catches.
void Draw(const Surface& surface) {
    Material material{.Shader = surface.Shader,
                      .Blending = surface.Blending,
                      .Culling = Cull::None,
                      .DepthTest = surface.DepthTest,
                      .DepthWrite = surface.DepthWrite,
                      .DepthOffset = surface.DepthOffset};
    bool shadowed = false;
    // The reverse of how `Shader` decides a switch: any main texture will do, `Additive` already
    // follows from the blending, and every other switch is on for a value other than zero.
    for (const std::string& name : surface.Switches) {
        if (name == "Shadow") shadowed = true;
        else if (name == "MainTexture") material.MainTexture = std::make_shared<Texture>(Image(1, 1));
        else if (name != "Additive") material.Set(name, 1.0f);
    }
    const Program& program = Shader::Named(surface.Shader).VariantFor(material, shadowed);
    // Before the values, since making room for a bake's pictures binds them.
    const std::vector<Texture*> outputs = OutputsOf(surface);
    Target(outputs, material);
    program.Apply(material);
    for (std::size_t unit = 0; unit < surface.Textures.size(); ++unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        StandIn(surface.Textures[unit]).Internals().Bind();
    }
    MeshBuffers::Draw(MeshWith(surface.Attributes, surface.Kind));
    // A bake's target must not stay bound for whatever is drawn next.
    if (!outputs.empty()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PrepareToDraw() {
    Queue& waiting = *queue;
    if (!waiting.Picture) {
        // As large as the screen, so that its copy to the screen takes the same way as a frame's.
        waiting.Picture.emplace(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
        glBindBuffer(GL_UNIFORM_BUFFER, waiting.View.Name());
        const std::vector<std::byte> zeros(ViewBytes);
        glBufferData(GL_UNIFORM_BUFFER, ViewBytes, zeros.data(), GL_STATIC_DRAW);
    }
    // Set at each step and not just once, since frames drawn in between may change both.
    // `ViewBlock::Send` puts its own buffer at this same binding point.
    glDepthFunc(GL_GEQUAL);
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::ViewBinding, waiting.View.Name());
}

void DrawNext() {
    // Taken off the queue before it is drawn, so a surface that fails is not tried again by the
    // next step. It does not enter `made` either, so a later `Begin` can queue it once more.
    const Surface surface = std::move(queue->Waiting.back());
    queue->Waiting.pop_back();
    try {
        Draw(surface);
        made.insert(WithoutScene(surface));
        ++queue->Drawn;
    } catch (const AssetError& error) {
        Log::Warning("A noted surface cannot be drawn: {}", error.what());
    }
}

void Close() {
    // The picture is also copied once, so that the copy to the screen has its code ready too.
    if (queue->Picture) queue->Picture->CopyTo(nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Log::Info("Drew {} surfaces ahead of need in {:.0f} ms", queue->Drawn, queue->Milliseconds);
    queue.reset();
}

} // namespace

// Writes fields parted by spaces, so no name may hold one, and an empty scene or switch list
// becomes `-` to keep the later fields in place. A texture is five figures and its marks:
// repeating, with mipmaps, smooth, width no power of two, height one, a single channel and nearest
// level gives `111011n`.
std::string Surface::ToText() const {
    std::string switches;
    for (const std::string& name : Switches) switches += (switches.empty() ? "" : ",") + name;
    std::string units;
    for (const Sampling& unit : Textures)
        units += fmt::format(" {:d}{:d}{:d}{:d}{:d}{}{}", unit.Repeat, unit.Mipmaps, unit.Smooth, unit.EvenWidth,
                             unit.EvenHeight, unit.Channels == 4 ? "" : std::to_string(unit.Channels),
                             unit.BlendLevels ? "" : NearestLevelMark);
    if (Outputs > 0) units += fmt::format(" {}{}", BakeMark, Outputs);
    return fmt::format("{} {} {} {} {:d} {:d} {} {} {}{}", Scene.empty() ? "-" : Scene, Shader,
                       switches.empty() ? "-" : switches, int(Blending), DepthTest, DepthWrite, DepthOffset, Attributes,
                       int(Kind), units);
}

// Reads what `ToText` writes and gives nothing for a line with a missing or impossible field, so a
// damaged line costs only itself.
std::optional<Surface> Surface::FromText(std::string_view line) {
    std::istringstream fields{std::string(line)};
    Surface surface;
    std::string switches;
    int blending = 0, kind = 0;
    if (!(fields >> surface.Scene >> surface.Shader >> switches >> blending >> surface.DepthTest >>
          surface.DepthWrite >> surface.DepthOffset >> surface.Attributes >> kind))
        return std::nullopt;
    if (surface.Scene == "-") surface.Scene.clear();
    // A list may name a shader that the game no longer has.
    const bool known = Assets::Exists(fmt::format("shaders/{}.glsl", surface.Shader));
    // The numbers are checked before they are cast to enumerators. Bit 0 stands for the positions,
    // which every mesh must have.
    if (!known || blending < 0 || blending > LastBlend || kind < 0 || kind > LastTopology ||
        !(surface.Attributes & 1) || surface.Attributes > AllAttributes)
        return std::nullopt;
    surface.Blending = Blend(blending);
    surface.Kind = Mesh::Topology(kind);
    // `names` has copied the text by now, so `switches` can serve as the buffer for each single
    // name.
    for (std::istringstream names(switches == "-" ? "" : switches); std::getline(names, switches, ',');)
        surface.Switches.push_back(switches);
    for (std::string unit; fields >> unit;) {
        if (unit.starts_with(BakeMark)) {
            const char* end = unit.data() + unit.size();
            const auto [last, failed] = std::from_chars(unit.data() + BakeMark.size(), end, surface.Outputs);
            // The whole rest must be a number from 1 to 8, with nothing after it on the line:
            // `bake:2` passes, while `bake:9` and `bake:2x` are refused.
            if (failed != std::errc{} || last != end || surface.Outputs < 1 || surface.Outputs > MostOutputs ||
                fields >> unit)
                return std::nullopt;
            break;
        }
        // A last mark tells a texture read from its nearest size alone.
        const bool blends = !unit.ends_with(NearestLevelMark);
        if (!blends) unit.pop_back();
        // A sixth figure gives the channels of a texture that has fewer than four.
        const bool fewer = unit.size() == 6 && (unit[5] == '1' || unit[5] == '2');
        // Only the first five places must be 0 or 1. In `110112` the 2 is found at place 5, which
        // is allowed; in `11112` it is at place 4, and the line is refused. When nothing is found,
        // the result is larger than any place.
        if ((unit.size() != 5 && !fewer) || unit.find_first_not_of("01") < 5) return std::nullopt;
        surface.Textures.push_back({unit[0] == '1', unit[1] == '1', unit[2] == '1', unit[3] == '1', unit[4] == '1',
                                    fewer ? unit[5] - '0' : 4, blends});
    }
    return surface;
}

// Goes by what is bound at the moment, so it has to be called once the program and its textures
// are in place for the draw. The hash keeps repeated draws cheap: the surface with its strings is
// built only when the pair of program and hash is new.
void Notice(const Program& program, const Material& material, bool shadowed, const Mesh& mesh, int outputs) {
    const unsigned attributes = MeshBuffers::AttributesIn(mesh);
    std::size_t hash =
        Mix(Mix(std::size_t(material.Blending), std::size_t(material.DepthTest)), std::size_t(material.DepthWrite));
    hash = Mix(hash, std::size_t(outputs));
    hash = Mix(Mix(Mix(hash, std::size_t(material.DepthOffset)), attributes), std::size_t(mesh.Kind));
    const int units = program.TextureUnits();
    for (int unit = 0; unit < units; ++unit) hash = Mix(hash, HashOf(SamplingOf(Program::BoundTo(unit))));
    // The program's address stands for the shader and its switches, since each variant is a
    // `Program` of its own.
    if (!glanced.insert({&program, hash}).second) return;

    Surface surface{.Scene = Scene::Name(),
                    .Shader = material.Shader,
                    .Switches = Shader::Named(material.Shader).SwitchesOn(material, shadowed),
                    .Blending = material.Blending,
                    .DepthTest = material.DepthTest,
                    .DepthWrite = material.DepthWrite,
                    .DepthOffset = material.DepthOffset,
                    .Attributes = attributes,
                    .Kind = mesh.Kind,
                    .Outputs = outputs};
    for (int unit = 0; unit < units; ++unit) surface.Textures.push_back(SamplingOf(Program::BoundTo(unit)));
    // Drawn for real, so a later `Begin` need not draw it ahead.
    made.insert(WithoutScene(surface));
    Keep(surface);
}

std::vector<Surface> Known() {
    return ReadKnown();
}

void Begin(std::string_view scene) {
    std::vector<Surface> surfaces = Known();
    std::erase_if(surfaces, [&](const Surface& surface) {
        return surface.Scene != scene || made.contains(WithoutScene(surface));
    });
    // Also drops what was left of an earlier scene's queue, as `emplace` does below.
    if (surfaces.empty()) return queue.reset();
    // Drawn from the back, so in the order noted.
    std::ranges::reverse(surfaces);
    queue.emplace().Waiting = std::move(surfaces);
}

// May be called from any thread. The list shares ownership, so the texture lives at least until it
// is sent.
void SendAhead(std::shared_ptr<Texture> texture) {
    const std::scoped_lock lock(sending.Guard);
    sending.Waiting.push_back(std::move(texture));
}

// Does one kind of work at a time and returns whether to call again. After sending textures it
// returns true even if nothing else waits, and the next call finds that out.
bool Step(double milliseconds) {
    if (SendWaiting(milliseconds)) return true;
    if (!queue) return false;
    const Clock::time_point start = Clock::now();
    const auto spent = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    if (!queue->Waiting.empty()) {
        PrepareToDraw();
        // Draws at least one surface, however small the budget, so the queue always gets shorter.
        do DrawNext();
        while (!queue->Waiting.empty() && spent() < milliseconds);
    }
    queue->Milliseconds += spent();
    // `Close` empties `queue`, so the very call that draws the last surface returns false.
    if (queue->Waiting.empty()) Close();
    return queue.has_value();
}

// Counts surfaces alone; textures waiting to be sent are not in it.
std::size_t Queued() {
    return queue ? queue->Waiting.size() : 0;
}

// Returns to the state before the first call. The queue holds buffers and textures of the card, so
// this belongs before their context goes. The lists on disk stay, and are read again when next
// needed.
void Forget() {
    {
        const std::scoped_lock lock(sending.Guard);
        sending.Waiting.clear();
    }
    queue.reset();
    glanced.clear();
    known.reset();
    made.clear();
}

} // namespace torvane::gl::WarmUp
