/*
 * Compiles GLSL stages, links them and wraps the result in an object that owns the GL program.
 * Build and BuildCompute pass their shaders through Compile and the program through Linked, and
 * each step logs its failure and frees the GL object it was given. Creation, use and destruction
 * need a current GL context.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/log/Log.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

// The info log of a shader or program, read with the matching GL calls.
template <class GetInteger, class GetLog>
std::string InfoLog(GLuint object, GetInteger getInteger, GetLog getLog) {
    GLint length = 0;
    getInteger(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the final zero. At least one byte is kept, so an empty log
    // still yields a valid empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint Compile(const std::string& label, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Shader '" + label + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : stage == GL_COMPUTE_SHADER ? "compute" : "fragment") +
                   ") does not compile: " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
        // The log is read while the message above is built, so the shader can only be deleted
        // after it.
        glDeleteShader(shader);
        // GL never uses 0 as a shader's name, so callers can take it as failure.
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<GlProgram> GlProgram::Linked(const std::string& label, unsigned program) {
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Shader '" + label + "' does not link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& label, const std::string& vertex,
                                            const std::string& fragment) {
    GLuint vs = Compile(label, GL_VERTEX_SHADER, vertex);
    // The fragment stage is skipped once the vertex stage has failed, so only the first failure is
    // logged.
    GLuint fs = vs ? Compile(label, GL_FRAGMENT_SHADER, fragment) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only flagged for deletion; GL frees it when the program goes, so the
    // program needs no record of its shaders.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return Linked(label, program);
}

std::unique_ptr<GlProgram> GlProgram::BuildCompute(const std::string& label, const std::string& source) {
    GLuint cs = Compile(label, GL_COMPUTE_SHADER, source);
    if (!cs) return nullptr;
    GLuint program = glCreateProgram();
    glAttachShader(program, cs);
    glLinkProgram(program);
    glDeleteShader(cs);
    return Linked(label, program);
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

void GlProgram::Use() const { glUseProgram(id); }

int GlProgram::Uniform(const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    int location = glGetUniformLocation(id, name);
    // A result of -1 is stored as well, so a missing uniform is looked up in GL only once.
    // Locations are fixed by linking and do not go stale.
    locations.emplace(name, location);
    return location;
}

} // namespace engine
