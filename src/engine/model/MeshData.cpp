#include "engine/model/MeshData.h"

#include <cstring>
#include <type_traits>

#include "engine/assets/Content.h"

namespace engine {
namespace {

class ByteWriter {
public:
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
    explicit ByteReader(std::string_view bytes) : left(bytes) {}

    void Bytes(void* data, std::size_t size) {
        Expect(size);
        if (size > 0) std::memcpy(data, left.data(), size);
        left.remove_prefix(size);
    }

    template <class List>
    void Length(List& list) {
        std::uint32_t length = 0;
        Bytes(&length, sizeof length);
        Expect(length);
        list.resize(length);
    }

private:
    void Expect(std::size_t size) const {
        if (size > left.size()) throw ContentError("a baked model is cut short; bake again");
    }

    std::string_view left;
};

/// The one description of the baked form, for both directions.
template <class Stream, class Mesh>
void Transfer(Stream& stream, Mesh& mesh) {
    const auto values = [&](auto&... value) { (stream.Bytes(&value, sizeof value), ...); };
    const auto list = [&](auto& items) {
        static_assert(std::is_standard_layout_v<std::remove_cvref_t<decltype(items[0])>>);
        stream.Length(items);
        stream.Bytes(items.data(), items.size() * sizeof(items[0]));
    };
    list(mesh.vertices);
    list(mesh.indices);
    stream.Length(mesh.subMeshes);
    for (auto& part : mesh.subMeshes) {
        list(part.slot);
        list(part.texture);
        values(part.translucent, part.firstIndex, part.indexCount);
    }
    stream.Length(mesh.bones);
    for (auto& bone : mesh.bones) {
        list(bone.name);
        values(bone.parent, bone.position, bone.rotation, bone.scale, bone.inverseRest);
    }
    values(mesh.borrowsSkeleton, mesh.boundsMin, mesh.boundsMax);
}

}  // namespace

MeshData MeshData::Load(const std::string& address) {
    return FromBytes(Content::Current().Baked(kind, address));
}

std::string MeshData::ToBytes() const {
    ByteWriter writer;
    Transfer(writer, *this);
    return std::move(writer.bytes);
}

MeshData MeshData::FromBytes(std::string_view bytes) {
    MeshData mesh;
    ByteReader reader(bytes);
    Transfer(reader, mesh);
    return mesh;
}

}  // namespace engine
