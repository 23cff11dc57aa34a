#pragma once

#include "engine/core/Image.h"

#include <memory>
#include <span>

namespace torvane {

class Camera;
class CardTexture;
class Texture;
struct Material;
struct Mesh;

/// Draws the scene. The runtime starts it once it has a GL context; without one, every call here does nothing.
namespace Graphics {

/// `findFunction` looks up GL extensions. Throws when the context cannot serve.
void Start(void* (*findFunction)(const char* name));
void Stop();
bool IsAvailable();
/// False on software GL, which cannot afford multisampling or anisotropic filtering.
bool IsAccelerated();
/// 1, 2 or 3: the engine's share of the player's detail level.
void SetQualityLevel(int level);
int QualityLevel();

/// Tells that everything in the scene was moved by `offset`, so that smoke, trails and waves go along.
void ShiftWorld(Vec3 offset);
/// The sum of those offsets.
glm::dvec3 WorldShift();

/// Draws every running camera into the window's back buffer, at the size of `Screen`.
void DrawFrame();
/// How many times DrawFrame has drawn.
std::uint64_t FramesDrawn();
void Draw(Camera& camera);
/// Draws a mesh into textures, one for each output of the material's shader; `projection` takes the mesh's own space
/// to their square. The first is drawn at its size, and each of the others, of that size or a power of two smaller,
/// takes the levels of what was drawn from its own size down.
void Bake(const Mesh& mesh, const Material& material, const Mat4& projection, std::span<CardTexture* const> targets);
/// Waits until the frame is fully drawn.
void Finish();
/// Has every kind of surface that the game has drawn before in `scene` drawn once off screen, a little before each
/// frame, so that the software driver has made their code before the scene needs it (see gl/WarmUp.h).
void BeginWarmUp(std::string_view scene);
/// Draws at once whatever of that is left, and sends the textures handed ahead.
void FinishWarmUp();
/// Has a texture made on another thread, such as by a scene's preparation, sent to the card before a later frame, so
/// that the first frame that draws it need not. On any thread.
void SendAhead(std::shared_ptr<Texture> texture);
/// The frame last drawn.
Image Capture();

} // namespace Graphics

} // namespace torvane
