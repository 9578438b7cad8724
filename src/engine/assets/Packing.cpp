/*
 * Wraps zstd's one-shot calls, turning their error codes into ContentErrors.
 */
#include "engine/assets/Packing.h"

#include <zstd.h>

#include "engine/assets/Node.h"

namespace engine {
namespace {

std::size_t Checked(std::size_t sizeOrError) {
    if (ZSTD_isError(sizeOrError) != 0) throw ContentError("a baked file is damaged; bake again");
    return sizeOrError;
}

}  // namespace

std::string Pack(std::string_view bytes) {
    // Sized for the worst case, then cut to the length actually written.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(Checked(
        ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT)));
    return packed;
}

std::string Unpack(std::string_view packed) {
    // When the size is unknown or unreadable, zstd returns -1 or -2, which ZSTD_isError also
    // recognises, so no huge string is allocated.
    std::string bytes(Checked(ZSTD_getFrameContentSize(packed.data(), packed.size())), '\0');
    Checked(ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()));
    return bytes;
}

}  // namespace engine
