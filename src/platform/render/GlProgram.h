#pragma once

#include <string>

#include "platform/render/GlApi.h"

namespace gy {

// A linked vertex + fragment shader pair. The sources are bodies: the context's version line is put in front.
class GlProgram {
public:
    // 0 with the compiler's log in *error when either stage or the link fails.
    static GLuint Build(const GlApi& gl, const char* vertexBody, const char* fragmentBody, std::string* error);
};

}  // namespace gy
