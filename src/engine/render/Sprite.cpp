#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/core/WorkerThreads.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SvgDocument.h"

namespace engine {

namespace {

SpriteAtlas& SharedAtlas() {
    static SpriteAtlas atlas;
    return atlas;
}

Bitmap Premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, from += 4) {
            std::uint8_t* to = bitmap.At(x, y);
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

// Any thread may do this.
Bitmap Rasterize(const std::string& svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("a sprite cannot be rasterised: ") + SDL_GetError());
    return Premultiplied(*surface);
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

void Sprite::Prepare() const {
    if (!Renderer::Exists() || region.texture || wholeTexture || prepared.valid()) return;
    const glm::ivec2 pixels = PixelSize();
    prepared =
        WorkerThreads::Shared().Run([svg = svg, pixels] { return Rasterize(svg, pixels.x, pixels.y); });
}

const Sprite::Region& Sprite::AtlasRegion() const {
    if (!region.texture) region = SharedAtlas().Add(TakePixels());
    return region;
}

const Texture& Sprite::WholeTexture() const {
    if (!wholeTexture) wholeTexture = std::make_shared<Texture>(TakePixels(), Texture::Wrap::Repeat);
    return *wholeTexture;
}

Bitmap Sprite::TakePixels() const {
    if (prepared.valid()) return prepared.get();
    const glm::ivec2 pixels = PixelSize();
    return Rasterize(svg, pixels.x, pixels.y);
}

glm::ivec2 Sprite::PixelSize() const {
    return {RoundToInt(size.x * density), RoundToInt(size.y * density)};
}

}  // namespace engine
