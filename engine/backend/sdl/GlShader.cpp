/*
 * Compiles and links a program from two sources, then answers uniform lookups from a cache filled
 * on demand. Build replaces the held program only after a successful link, so a failed rebuild
 * leaves the former program and its locations in use.
 */
#include "engine/backend/sdl/GlShader.h"

#include <vector>

namespace eng {
namespace {

// A shader's or program's info log, read with the matching pair of GL queries.
std::string InfoLog(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The zero-filled buffer has at least one byte, so an object without a log yields an empty
    // string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
    getLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, which GL never uses as a shader name; log is written only then.
GLuint Compile(GLenum type, const char* source, std::string& log) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlShader::~GlShader() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlShader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = name + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + log;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here and is freed along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = name + " link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return false;
    }
    if (m_program) glDeleteProgram(m_program);
    m_program = program;
    // Locations belong to one program and may differ in the new one.
    m_locations.clear();
    return true;
}

GLint GlShader::Location(const char* name) {
    auto it = m_locations.find(name);
    if (it != m_locations.end()) return it->second;
    GLint location = glGetUniformLocation(m_program, name);
    // A missing uniform's -1 is cached too; glUniform calls silently ignore that location.
    m_locations.emplace(name, location);
    return location;
}

}  // namespace eng
