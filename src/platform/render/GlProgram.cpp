/*
 * Turns two shader bodies into a linked program: vertex stage, fragment stage, then link. A
 * failing step deletes the objects made so far, reports the driver's log behind a prefix naming
 * the step, and returns 0, so the caller owns a program only when the result is non-zero.
 */
#include "platform/render/GlProgram.h"

#include <vector>

namespace gy {

namespace {

std::string InfoLog(const GlApi& gl, GLuint object, bool program) {
    GLint length = 0;
    (program ? gl.glGetProgramiv : gl.glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // One zeroed byte is the minimum, so a reported length of 0 still yields a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    (program ? gl.glGetProgramInfoLog : gl.glGetShaderInfoLog)(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const GlApi& gl, GLenum stage, const char* body, std::string* error) {
    const GLuint shader = gl.glCreateShader(stage);
    // GL joins the strings in order, which keeps the version line ahead of the body.
    const char* sources[2] = {gl.shaderHeader(), body};
    gl.glShaderSource(shader, 2, sources, nullptr);
    gl.glCompileShader(shader);
    GLint ok = 0;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error) *error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(gl, shader, false);
        gl.glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint GlProgram::Build(const GlApi& gl, const char* vertexBody, const char* fragmentBody, std::string* error) {
    const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, vertexBody, error);
    if (!vertex) return 0;
    const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentBody, error);
    if (!fragment) {
        gl.glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = gl.glCreateProgram();
    gl.glAttachShader(program, vertex);
    gl.glAttachShader(program, fragment);
    gl.glLinkProgram(program);
    // Deleting an attached shader only flags it; it goes away with the program, whether or not the
    // link succeeded.
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    GLint ok = 0;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = "link: " + InfoLog(gl, program, true);
        gl.glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace gy
