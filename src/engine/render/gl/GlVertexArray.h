#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// Vertices and their indices on the graphics card.
class GlVertexArray {
public:
    /// Fraction is a byte that stands for 0..1; Index is a byte that stays a whole number.
    enum class Type { Float, Fraction, Index };

    /// One input of a vertex shader. Its place in the layout is its location.
    struct Attribute {
        Type type = Type::Float;
        int count = 0;
        std::size_t offset = 0;
    };

    GlVertexArray(std::span<const Attribute> layout, std::size_t vertexSize);
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray();

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
              GLenum usage) const;
    void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    GLuint array = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace engine
