/*
 * Compiles two shader stages with the same defines, links them, and sends uniform values by name.
 * Construction either yields a linked program or throws. The setters act on the program in use, so
 * Use must come before them; each finds its place through Location, which asks the driver once per
 * name.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

using DriverLog = std::array<char, 2048>;

}  // namespace

GlProgram::GlProgram(const std::string& defines, std::string_view vertexSource,
                     std::string_view fragmentSource)
    : program(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, defines, vertexSource);
    Attach(GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        DriverLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not link: ") + log.data());
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Attach(GLenum stage, const std::string& defines, std::string_view body) {
    // The version must be the very first line of a shader, so the defines come after it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + defines + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        DriverLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
    glAttachShader(program, shader);
    // The driver keeps an attached shader alive until its program is deleted, so this just gives
    // up our hold on it.
    glDeleteShader(shader);
}

GLint GlProgram::Location(std::string_view name) {
    const auto [entry, added] = locations.try_emplace(name);
    // A missing uniform gives -1, which is remembered as well, and OpenGL ignores values set at
    // -1.
    if (added) entry->second = glGetUniformLocation(program, std::string(name).c_str());
    return entry->second;
}

void GlProgram::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(std::string_view name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void GlProgram::Set(std::string_view name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void GlProgram::Set(std::string_view name, const glm::vec4* values, int count) {
    glUniform4fv(Location(name), count, &values->x);
}

void GlProgram::Set(std::string_view name, const glm::mat3& value) {
    // Matrices lie column after column in memory, as OpenGL expects, so no transposing is asked
    // for.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
