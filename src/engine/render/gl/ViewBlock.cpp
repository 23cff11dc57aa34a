/*
 * Copies the struct's bytes as they stand, so its field order must match the shader's block.
 */
#include "engine/render/gl/ViewBlock.h"

#include "engine/render/gl/Program.h"

namespace torvane::gl {

void ViewBlock::Send() const {
    static Buffer buffer;
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::ViewBinding, buffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof *this, this, GL_STREAM_DRAW);
}

} // namespace torvane::gl
