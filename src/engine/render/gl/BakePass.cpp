#include "engine/render/gl/BakePass.h"

#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureState.h"
#include "engine/render/gl/ViewBlock.h"
#include "engine/render/gl/WarmUp.h"

#include <bit>
#include <map>
#include <memory>
#include <vector>

namespace torvane::gl {

namespace {

/// Room for the texture's levels on the card, made the first time that it is drawn. A pixel reads the one level nearest
/// to its footprint rather than a blend of two, which takes two reads: the ground is painted about as finely as the
/// view needs where it is nearest, or more so, and on its soft paint the step from one level to the next does not show.
void Prepare(Texture::State& texture) {
    const bool fresh = !texture.Object;
    glBindTexture(GL_TEXTURE_2D, texture.Object.Name());
    if (!fresh) return;
    const auto levels = GLsizei(std::bit_width(unsigned(texture.CardSize)));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.CardSize, texture.CardSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Textures of each size that bakes draw on before handing over what they drew.
std::vector<Texture*> DrawnOnFor(std::span<Texture* const> targets) {
    static std::map<int, std::vector<std::unique_ptr<CardTexture>>> kept;
    auto& ofSize = kept[targets.front()->Width()];
    while (ofSize.size() < targets.size()) ofSize.push_back(std::make_unique<CardTexture>(targets.front()->Width()));
    std::vector<Texture*> drawnOn;
    for (std::size_t i = 0; i < targets.size(); ++i) drawnOn.push_back(ofSize[i].get());
    return drawnOn;
}

// Reads back what was drawn and sends it with its smaller levels, each the mean of four pixels of the one before. The
// driver would make each level as a draw of its own that waits for the one before it, and then copy them over one by
// one: some thirty waits for the rasteriser a bake, where this has one. A target smaller than the first takes the
// levels from its own size down.
void HandOver(std::span<Texture* const> drawnOn, std::span<Texture* const> targets) {
    static Framebuffer reading;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading.Name());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int drawnSize = drawnOn[i]->Width();
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               drawnOn[i]->Internals().Object.Name(), 0);
        Image level(drawnSize, drawnSize);
        glReadPixels(0, 0, drawnSize, drawnSize, GL_RGBA, GL_UNSIGNED_BYTE, level.Pixels.data());
        while (level.Width > targets[i]->Width()) level = level.Halved();
        Prepare(targets[i]->Internals());
        for (GLint index = 0;; ++index) {
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width, level.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                            level.Pixels.data());
            if (level.Width == 1) break;
            level = level.Halved();
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace

// The bake draws on textures of its own, all of the first target's size, and hands over what it drew, so that the
// textures that the ground is drawn from are never drawn on: software GL would take any texture that a batch it still
// holds draws on as being drawn, and wait for all that it holds at each draw that reads it.
void BakePass::Draw(const Mesh& mesh, const Material& material, const Mat4& projection,
                    std::span<Texture* const> targets) {
    if (targets.empty()) return;
    const std::vector<Texture*> drawnOn = DrawnOnFor(targets);
    Target(drawnOn);
    ViewBlock{.ViewProjection = projection}.Send();
    const Program& program = Shader::Named(material.Shader).VariantFor(material, false);
    program.Apply(material);
    program.SetModel(Mat4(1));
    WarmUp::Notice(program, material, false, mesh, int(targets.size()));
    MeshBuffers::Draw(mesh);
    HandOver(drawnOn, targets);
}

void BakePass::Target(std::span<Texture* const> targets) {
    static Framebuffer frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    std::vector<GLenum> outputs;
    for (Texture* target : targets) {
        Prepare(target->Internals());
        const auto output = GLenum(GL_COLOR_ATTACHMENT0 + outputs.size());
        glFramebufferTexture2D(GL_FRAMEBUFFER, output, GL_TEXTURE_2D, target->Internals().Object.Name(), 0);
        outputs.push_back(output);
    }
    glDrawBuffers(GLsizei(outputs.size()), outputs.data());

    const int size = targets.front()->Width();
    glViewport(0, 0, size, size);
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL})
        glDisable(feature);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace torvane::gl
