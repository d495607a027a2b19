#pragma once

// Types and enums only: every entry point comes through GlApi, loaded from the live context, so the same
// binary runs on a GL ES driver and on a desktop core profile without linking either library.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

namespace gy {

// X(type, name): the GL functions the renderer calls, loaded as gl<name>.
#define GY_GL_FUNCTIONS(X)                                        \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                      \
    X(PFNGLATTACHSHADERPROC, AttachShader)                        \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                            \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                  \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                          \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                  \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                              \
    X(PFNGLBUFFERDATAPROC, BufferData)                            \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                      \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)    \
    X(PFNGLCLEARPROC, Clear)                                      \
    X(PFNGLCLEARCOLORPROC, ClearColor)                            \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                      \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                      \
    X(PFNGLCREATESHADERPROC, CreateShader)                        \
    X(PFNGLCULLFACEPROC, CullFace)                                \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                      \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)            \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                      \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)          \
    X(PFNGLDELETESHADERPROC, DeleteShader)                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                    \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)            \
    X(PFNGLDEPTHMASKPROC, DepthMask)                              \
    X(PFNGLDISABLEPROC, Disable)                                  \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                        \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)      \
    X(PFNGLENABLEPROC, Enable)                                    \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)  \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)  \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)        \
    X(PFNGLFRONTFACEPROC, FrontFace)                              \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                            \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                  \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                \
    X(PFNGLGENTEXTURESPROC, GenTextures)                          \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                  \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)              \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                        \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                          \
    X(PFNGLGETSTRINGPROC, GetString)                              \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)            \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                          \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                          \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)          \
    X(PFNGLREADPIXELSPROC, ReadPixels)                            \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                        \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                            \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                      \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                              \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                              \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                              \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                              \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                            \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)          \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)          \
    X(PFNGLVIEWPORTPROC, Viewport)

// The GL entry points of one context. Load once the context is current; the pointers stay valid for the
// context's life.
struct GlApi {
#define GY_GL_DECLARE(type, name) type gl##name = nullptr;
    GY_GL_FUNCTIONS(GY_GL_DECLARE)
#undef GY_GL_DECLARE

    // True for GL ES (shaders say "#version 300 es"), false for a desktop core profile ("#version 330 core").
    bool es = true;

    // Fills every pointer through SDL_GL_GetProcAddress; false and the first missing name in *error.
    bool Load(std::string* error);
    // The first line of every shader for this kind of context.
    const char* shaderHeader() const;
};

}  // namespace gy
