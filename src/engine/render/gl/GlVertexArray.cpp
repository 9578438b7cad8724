/*
 * Ties one vertex buffer and one index buffer to a vertex array object. The constructor records
 * the attribute layout there once, so filling and drawing need only bind the array again. Fill
 * replaces the contents of both buffers whole, and DrawTriangles draws a run of those indices. The
 * OpenGL context must be current throughout, destructor included.
 */
#include "engine/render/gl/GlVertexArray.h"

#include <bit>

namespace engine {

namespace {

// OpenGL takes offsets into a buffer in the shape of pointers.
const void* BufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

}  // namespace

GlVertexArray::GlVertexArray(std::span<const Attribute> layout, std::size_t vertexSize) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The array object remembers this binding, so it has to be bound first. It does not remember
    // GL_ARRAY_BUFFER, only the buffer that each attribute pointer below takes from it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    const auto stride = static_cast<GLsizei>(vertexSize);
    for (GLuint location = 0; location < layout.size(); ++location) {
        const auto& [type, count, offset] = layout[location];
        glEnableVertexAttribArray(location);
        switch (type) {
            case Type::Float:
                glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
                break;
            case Type::Fraction:
                glVertexAttribPointer(location, count, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                      BufferOffset(offset));
                break;
            case Type::Index:
                glVertexAttribIPointer(location, count, GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
                break;
        }
    }
}

GlVertexArray::~GlVertexArray() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlVertexArray::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                         GLenum usage) const {
    glBindVertexArray(array);
    // Unlike the index buffer, this one does not come back with the array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
}

void GlVertexArray::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(array);
    // The offset is in bytes: a firstIndex of 6 starts 24 bytes in.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
