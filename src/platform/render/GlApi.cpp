/*
 * Looks up each GL function in the shared list by name and supplies the shader preamble for the
 * context.
 */
#include "platform/render/GlApi.h"

#include <SDL.h>

namespace gy {

bool GlApi::Load(std::string* error) {
// The first failed lookup returns from Load at once, leaving later pointers as they were.
#define GY_GL_LOAD(type, name)                                                        \
    gl##name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));              \
    if (!gl##name) {                                                                  \
        if (error) *error = "the GL driver lacks gl" #name;                           \
        return false;                                                                 \
    }
    GY_GL_FUNCTIONS(GY_GL_LOAD)
#undef GY_GL_LOAD
    return true;
}

const char* GlApi::shaderHeader() const {
    // ES fragment shaders have no default float precision, so it is declared here.
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

}  // namespace gy
