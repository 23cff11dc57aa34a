#include "engine/render/Texture.h"

#include "engine/core/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/TextureState.h"

#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include <functional>
#include <map>
#include <mutex>
#include <unordered_set>

namespace torvane {

namespace {

/// The textures whose pixels are on the card alone. They are taken back into memory before their context goes.
std::mutex letGoGuard;
std::unordered_set<Texture::State*> letGo;

/// The card's copy of the largest level, with the framebuffers bound as they were.
Image ReadBack(gl::TextureObject& object, int width, int height) {
    GLint drawn = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    gl::Framebuffer frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.Name(), 0);
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    return image;
}

/// How the card stores a picture of so many channels, and in what it takes the pixels.
struct CardFormat {
    GLenum Stored, Given;
};

CardFormat FormatOf(int channels) {
    switch (channels) {
    case 1: return {GL_R8, GL_RED};
    case 2: return {GL_RG8, GL_RG};
    default: return {GL_RGBA8, GL_RGBA};
    }
}

/// The first `channels` bytes of each pixel of the rectangle from `from` to `to`, row after row, for a card format
/// of fewer channels than a pixel has.
std::vector<std::uint8_t> Packed(const Image& image, int channels, glm::ivec2 from, glm::ivec2 to) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(to.x - from.x) * std::size_t(to.y - from.y) * std::size_t(channels));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel pixel = image.At(x, y);
            bytes.push_back(pixel.r);
            if (channels > 1) bytes.push_back(pixel.g);
        }
    }
    return bytes;
}

// Rows of one or two bytes a pixel need not start on a word.
void SendRectangle(const Image& image, int channels, glm::ivec2 from, glm::ivec2 to,
                   const std::function<void(GLenum given, const void* pixels)>& send) {
    const GLenum given = FormatOf(channels).Given;
    if (channels == 4) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, image.Width);
        send(given, &image.At(from.x, from.y));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return;
    }
    const std::vector<std::uint8_t> bytes = Packed(image, channels, from, to);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    send(given, bytes.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UploadLevel(int level, const Image& image, int channels) {
    const CardFormat format = FormatOf(channels);
    if (image.Pixels.empty()) {
        glTexImage2D(GL_TEXTURE_2D, level, GLint(format.Stored), image.Width, image.Height, 0, format.Given,
                     GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    SendRectangle(image, channels, {0, 0}, {image.Width, image.Height}, [&](GLenum given, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, GLint(format.Stored), image.Width, image.Height, 0, given, GL_UNSIGNED_BYTE,
                     pixels);
    });
}

// The smaller levels are made here rather than by the driver, whose software path for them costs far more.
void UploadMipmaps(const Image& image, int channels) {
    if (image.Pixels.empty()) return;
    Image smaller = image.Halved();
    for (int level = 1;; ++level) {
        UploadLevel(level, smaller, channels);
        if (smaller.Width == 1 && smaller.Height == 1) return;
        smaller = smaller.Halved();
    }
}

void Upload(const Image& image, Texture::Options options) {
    UploadLevel(0, image, options.Channels);
    const GLint filter = options.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint levels = options.BlendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? levels : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (!options.Mipmaps) return;
    UploadMipmaps(image, options.Channels);
    if (gl::Context::Anisotropy > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, gl::Context::Anisotropy);
}

void UploadPart(const Image& image, Texture::Options options, glm::ivec2 from, glm::ivec2 to) {
    SendRectangle(image, options.Channels, from, to, [&](GLenum given, const void* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, to.x - from.x, to.y - from.y, given, GL_UNSIGNED_BYTE,
                        pixels);
    });
    if (options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

Texture::State::~State() {
    if (!LetGo) return;
    const std::scoped_lock lock(letGoGuard);
    letGo.erase(this);
}

Image& Texture::State::Loaded() {
    if (!PendingAsset.empty()) Picture = Image::Load(Asset = std::exchange(PendingAsset, {}));
    if (std::exchange(Drawn, false) && HasCanvas()) Picture = Canvas->Read();
    else if (LetGo) TakeBack();
    return Picture;
}

// Once on the card, a picture that nothing changes in place need not stay in memory as well: the driver keeps its
// own copy of every level.
void Texture::State::LetGoOfPixels() {
    if (Kept || Picture.Pixels.empty()) return;
    std::vector<Pixel>().swap(Picture.Pixels);
    LetGo = true;
    const std::scoped_lock lock(letGoGuard);
    letGo.insert(this);
}

void Texture::State::TakeBack() {
    {
        const std::scoped_lock lock(letGoGuard);
        letGo.erase(this);
    }
    LetGo = false;
    if (Object) Picture = ReadBack(Object, Picture.Width, Picture.Height);
    else if (!Asset.empty()) Picture = Image::Load(Asset);
    else Picture = Image(Picture.Width, Picture.Height);
}

void Texture::State::TakeBackAll() {
    const std::scoped_lock lock(letGoGuard);
    for (State* state : letGo) {
        state->LetGo = false;
        // A file is read again when next needed, rather than now.
        if (!state->Asset.empty()) state->PendingAsset = state->Asset;
        else state->Picture = ReadBack(state->Object, state->Picture.Width, state->Picture.Height);
    }
    letGo.clear();
}

gl::Canvas& Texture::State::BeginDrawing() {
    if (!HasCanvas()) Canvas.emplace(Picture.Width, Picture.Height);
    Drawn = true;
    return *Canvas;
}

bool Texture::State::MayBeQueued() const {
    return !gl::Context::Accelerated && Object && BoundAt >= gl::Context::DrawsFinished && gl::Context::Draws > BoundAt;
}

void Texture::State::Bind() {
    if (HasCanvas()) return Canvas->BindTexture();
    if (CardSize > 0) return glBindTexture(GL_TEXTURE_2D, Object.Name());
    // Software GL would finish every draw queued before writing into a texture that one of them reads, as text does
    // into its glyphs' page when a camera late in the frame shows new words: the picture goes whole to the spare
    // texture instead, and the queued draws keep reading the other one.
    if ((Edited || Changed) && MayBeQueued()) {
        Object.Swap(Spare);
        if (SpareSince > gl::Context::DrawsFinished) Object.Reset();
        SpareSince = gl::Context::Draws;
        Edited = true;
    }
    const bool stale = std::exchange(Edited, false) || !Object;
    const auto changed = std::exchange(Changed, {});
    glBindTexture(GL_TEXTURE_2D, Object.Name());
    BoundAt = gl::Context::Draws;
    if (stale) {
        Upload(Loaded(), Sampling);
        LetGoOfPixels();
    } else if (changed) UploadPart(Loaded(), Sampling, changed->first, changed->second);
}

Texture::Texture() : state(std::make_unique<State>()) {}

Texture::Texture(Image image, Options options) : Texture() {
    state->Picture = std::move(image);
    state->Sampling = options;
}

Texture::Texture(Image image) : Texture(std::move(image), Options{}) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(std::string_view asset, Options options) {
    static std::map<std::tuple<std::string, bool, bool, bool, bool>, std::weak_ptr<Texture>> loaded;
    auto& entry = loaded[{std::string(asset), options.Repeat, options.Mipmaps, options.Smooth, options.BlendLevels}];
    if (auto texture = entry.lock()) return texture;
    if (!Assets::Exists(asset)) throw AssetError(fmt::format("{}: no such picture", asset));
    auto texture = std::make_shared<Texture>(Image(), options);
    texture->state->PendingAsset = asset;
    entry = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view asset) {
    return Load(asset, Options{});
}

int Texture::Width() const {
    if (state->CardSize > 0) return state->CardSize;
    return (state->Drawn || state->LetGo ? state->Picture : state->Loaded()).Width;
}

int Texture::Height() const {
    if (state->CardSize > 0) return state->CardSize;
    return (state->Drawn || state->LetGo ? state->Picture : state->Loaded()).Height;
}

const Image& Texture::Pixels() const {
    return state->Loaded();
}

Image& Texture::Edit() {
    state->Kept = true;
    state->Edited = true;
    state->Inked.reset();
    return state->Loaded();
}

Image& Texture::Edit(glm::ivec2 corner, glm::ivec2 size) {
    state->Kept = true;
    state->Inked.reset();
    Image& picture = state->Loaded();
    const glm::ivec2 from = glm::clamp(corner, glm::ivec2(0), glm::ivec2(picture.Width, picture.Height));
    const glm::ivec2 to = glm::clamp(corner + size, from, glm::ivec2(picture.Width, picture.Height));
    if (from == to) return picture;
    auto& changed = state->Changed;
    changed = changed ? std::pair(glm::min(changed->first, from), glm::max(changed->second, to)) : std::pair(from, to);
    return picture;
}

void Texture::Preload() {
    if (Graphics::IsAvailable()) state->Bind();
}

CardTexture::CardTexture(int size) {
    state->CardSize = size;
}

std::optional<Rect> RenderTexture::DrawnArea() const {
    if (!state->Inked) return Rect{{0, 0}, {1, 1}};
    if (state->Inked->IsEmpty()) return std::nullopt;
    return state->Inked;
}

RenderTexture::RenderTexture(int width, int height)
    : Texture(Image(width, height, {0, 0, 0, 0}), {.Repeat = false, .Mipmaps = false}) {
    // What a camera draws is read back from its canvas, never from the card's copy of this first picture.
    state->Kept = true;
}

} // namespace torvane
