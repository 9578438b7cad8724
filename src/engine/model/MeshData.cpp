/*
 * Turns a mesh into its baked bytes and back. The Transfer templates run with either a writer or a
 * reader, so both directions share one order of fields. Triangles come first, which lets Load pass
 * over them and read only the rest; Triangles then fetches them by address when first asked.
 */
#include "engine/model/MeshData.h"

#include <cstring>
#include <type_traits>

#include "engine/assets/Content.h"

namespace engine {
namespace {

class ByteWriter {
public:
    // Values go out just as they lie in memory, so reading needs the same type sizes and byte
    // order.
    void Bytes(const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }

    template <class List>
    void Length(const List& list) {
        const auto length = static_cast<std::uint32_t>(list.size());
        Bytes(&length, sizeof length);
    }

    std::string bytes;
};

class ByteReader {
public:
    // Only views the bytes, which must outlive the reader.
    explicit ByteReader(std::string_view bytes) : left(bytes) {}

    void Bytes(void* data, std::size_t size) {
        Expect(size);
        // An empty list may have a null data pointer, which memcpy does not allow even for size 0.
        if (size > 0) std::memcpy(data, left.data(), size);
        left.remove_prefix(size);
    }

    template <class List>
    void Length(List& list) {
        list.resize(ReadLength());
    }

    /// Passes over a list of such items.
    template <class Item>
    void Skip() {
        const std::size_t size = ReadLength() * sizeof(Item);
        Expect(size);
        left.remove_prefix(size);
    }

private:
    std::uint32_t ReadLength() {
        std::uint32_t length = 0;
        Bytes(&length, sizeof length);
        // Each item takes at least one byte, so a length beyond what is left is refused before a
        // list is resized to it.
        Expect(length);
        return length;
    }

    void Expect(std::size_t size) const {
        if (size > left.size()) throw ContentError("a baked model is cut short; bake again");
    }

    std::string_view left;
};

template <class Stream, class Item>
void TransferList(Stream& stream, Item& items) {
    static_assert(std::is_standard_layout_v<std::remove_cvref_t<decltype(items[0])>>);
    // Must come before the bytes: on reading, it resizes the list that they are copied into.
    stream.Length(items);
    stream.Bytes(items.data(), items.size() * sizeof(items[0]));
}

// The one description of the baked form, for both directions: the triangles first, then the rest.
template <class Stream, class Triangles>
void TransferTriangles(Stream& stream, Triangles& triangles) {
    TransferList(stream, triangles.vertices);
    TransferList(stream, triangles.indices);
}

template <class Stream, class Mesh>
void TransferRest(Stream& stream, Mesh& mesh) {
    // The comma fold transfers the values strictly from left to right, so the order of arguments
    // is part of the baked form.
    const auto values = [&](auto&... value) { (stream.Bytes(&value, sizeof value), ...); };
    stream.Length(mesh.subMeshes);
    for (auto& part : mesh.subMeshes) {
        TransferList(stream, part.slot);
        TransferList(stream, part.texture);
        values(part.translucent, part.firstIndex, part.indexCount);
    }
    stream.Length(mesh.bones);
    for (auto& bone : mesh.bones) {
        TransferList(stream, bone.name);
        values(bone.parent, bone.position, bone.rotation, bone.scale, bone.inverseRest);
    }
    values(mesh.borrowsSkeleton, mesh.boundsMin, mesh.boundsMax);
}

}  // namespace

const MeshTriangles& MeshData::Triangles() const {
    if (!triangles) {
        const std::string bytes = Content::Current().Baked(kind, address);
        ByteReader reader(bytes);
        // Reads into a local first, so that a failure leaves `triangles` empty and a later call
        // tries again.
        MeshTriangles read;
        TransferTriangles(reader, read);
        triangles = std::move(read);
    }
    return *triangles;
}

MeshData MeshData::Load(const std::string& address) {
    const std::string bytes = Content::Current().Baked(kind, address);
    ByteReader reader(bytes);
    // These two skips must match the lists in TransferTriangles in item type and order.
    reader.Skip<MeshVertex>();
    reader.Skip<std::uint32_t>();
    MeshData mesh;
    TransferRest(reader, mesh);
    // Left empty, so that Triangles fetches them through the address stored next.
    mesh.triangles.reset();
    mesh.address = address;
    return mesh;
}

std::string MeshData::ToBytes() const {
    ByteWriter writer;
    // Goes through Triangles, so a mesh from Load fetches its own before they are written.
    TransferTriangles(writer, Triangles());
    TransferRest(writer, *this);
    // A member of a local is not moved implicitly, so without the move the bytes would be copied.
    return std::move(writer.bytes);
}

// Reads everything at once and sets no address, since the triangles are already there.
MeshData MeshData::FromBytes(std::string_view bytes) {
    ByteReader reader(bytes);
    MeshTriangles triangles;
    TransferTriangles(reader, triangles);
    MeshData mesh;
    mesh.SetTriangles(std::move(triangles));
    TransferRest(reader, mesh);
    return mesh;
}

}  // namespace engine
