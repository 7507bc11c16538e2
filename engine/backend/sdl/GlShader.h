#pragma once
// A linked GLSL program with its uniform locations looked up once (sources complete with their
// version line: see GlslDialect).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/GlApi.h"

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    // A copy would delete the same program a second time.
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False with the compiler's log in error.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(m_program); }
    GLuint program() const { return m_program; }

    GLint Location(const char* name);
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, const Vector2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const Vector3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const Vector4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const Color& c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Matrix4x4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.data()); }
    // An array uniform from its first element on.
    void Set(const char* name, const std::vector<Matrix4x4>& m) {
        if (!m.empty()) glUniformMatrix4fv(Location(name), static_cast<GLsizei>(m.size()), GL_FALSE, m[0].data());
    }

private:
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_locations;
};

}  // namespace eng
