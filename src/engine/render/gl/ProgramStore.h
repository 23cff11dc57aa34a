#pragma once

#include "engine/render/gl/Gl.h"

#include <string>

namespace torvane::gl {

/// Keeps linked programs in the player's folder, each under the driver that made it and the source it came from, so
/// that a later run links a program again without compiling it. Without a folder, or with a driver that cannot hand
/// its programs out, nothing is kept and every program is compiled.
namespace ProgramStore {

/// Links `program` from what was kept for `source`; false when nothing usable was, and the program is then to be
/// compiled. A kept program that the driver refuses is forgotten.
bool Restore(GLuint program, const std::string& source);
/// Keeps a freshly linked `program` for later runs. Call `AllowKeeping` before linking it.
void Keep(GLuint program, const std::string& source);
void AllowKeeping(GLuint program);

} // namespace ProgramStore

} // namespace torvane::gl
