#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

namespace torvane::gl {

/// What is known of the present GL context.
struct Context {
    /// Tells one context from the next; 0 while there is none.
    static inline unsigned Generation = 0;
    static inline bool Accelerated = false;
    /// Clip depth runs 0..1 rather than -1..1, which is what gives reversed float depth its precision.
    static inline bool ZeroToOneDepth = false;
    static inline float Anisotropy = 1;
    /// Draws handed to the driver so far.
    static inline std::uint64_t Draws = 0;
    /// Of those, the ones that are finished: on software GL, all that came before the frame being drawn.
    static inline std::uint64_t DrawsFinished = 0;
};

/// Owns the name of a GL object. It may outlive its context, and then tests false.
template <auto Generate, auto Delete>
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() {
        if (*this) Delete(1, &name);
    }

    explicit operator bool() const { return generation != 0 && generation == Context::Generation; }
    /// Makes the object when first asked.
    GLuint Name() {
        if (!*this) {
            Generate(1, &name);
            generation = Context::Generation;
        }
        return name;
    }
    /// Lets go of the name; draws still queued keep the object that it named.
    void Reset() {
        if (*this) Delete(1, &name);
        generation = 0;
    }
    void Swap(Object& other) {
        std::swap(name, other.name);
        std::swap(generation, other.generation);
    }

private:
    GLuint name = 0;
    unsigned generation = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace torvane::gl
