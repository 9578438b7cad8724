#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// A linked pair of shaders, with its uniforms set by name while it is in use.
class GlProgram {
public:
    /// `defines` is put before both sources. Throws with the driver's log when they do not compile.
    GlProgram(const std::string& defines, std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(program); }

    /// Names must be string literals. A uniform that this variant lacks is ignored.
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, const glm::vec4* values, int count = 1);
    void Set(std::string_view name, const glm::mat3& value);
    void Set(std::string_view name, const Mat4& value);

private:
    void Attach(GLenum stage, const std::string& defines, std::string_view body);
    GLint Location(std::string_view name);

    GLuint program;
    std::map<std::string_view, GLint> locations;
};

}  // namespace engine
