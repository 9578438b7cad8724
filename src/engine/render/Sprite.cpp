/*
 * Keeps a sprite as prepared SVG text and makes pixels from it only on demand. AtlasRegion and
 * WholeTexture each rasterise at the logical size times the density on their first call and
 * remember the result, so a sprite used both ways is rasterised twice.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SvgDocument.h"

namespace engine {

namespace {

SpriteAtlas& SharedAtlas() {
    static SpriteAtlas atlas;
    return atlas;
}

// Expects four bytes to a pixel, with alpha last. Adding 127 rounds to the nearest value: colour
// 200 at alpha 127 gives 25527 / 255 = 100, where plain division would give 99.
Bitmap Premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by the pitch, as SDL may pad them beyond four bytes per pixel.
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, from += 4) {
            std::uint8_t* to = bitmap.At(x, y);
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace

Sprite Sprite::Load(const std::string& address) {
    return {Content::Current().Text(kind, address), address + ".svg"};
}

Sprite::Sprite(std::string_view svgText, std::string file) {
    const SvgDocument document(svgText, std::move(file));
    svg = document.Text();
    size = document.Size();
    border = document.Border();
    density = document.Density();
}

const Sprite::Region& Sprite::AtlasRegion() const {
    if (!region.texture) region = SharedAtlas().Add(Rasterize());
    return region;
}

const Texture& Sprite::WholeTexture() const {
    if (!wholeTexture) wholeTexture = std::make_shared<Texture>(Rasterize(), Texture::Wrap::Repeat);
    return *wholeTexture;
}

Bitmap Sprite::Rasterize() const {
    // The stream reads straight from the SVG text, which must stay unchanged until the picture is
    // loaded.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), RoundToInt(size.x * density), RoundToInt(size.y * density)),
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("a sprite cannot be rasterised: ") + SDL_GetError());
    return Premultiplied(*surface);
}

}  // namespace engine
