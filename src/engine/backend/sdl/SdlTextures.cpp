#include "engine/backend/sdl/SdlTextures.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/SvgSize.h"
#include "engine/core/Debug.h"
#include "engine/core/Paths.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Draws at one new size before a picture is rasterised at it.
constexpr int kSteadyDraws = 6;

std::string ReadAll(const std::string& file) {
    std::string bytes;
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        const Sint64 size = SDL_RWsize(source);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            bytes.resize(SDL_RWread(source, bytes.data(), 1, bytes.size()));
        }
        SDL_RWclose(source);
    }
    return bytes;
}

// An SVG rasterised once, at the size asked for (its natural size when none
// is); the natural size comes from the document itself, or, when it does not
// say, from rasterising it at that size first.
SDL_Surface* LoadVector(const std::string& file, int width, int height, float naturalScale, bool keepAspect,
                        SvgSize& natural) {
    const std::string document = ReadAll(file);
    if (document.empty()) return nullptr;
    if (const auto size = ReadSvgSize(document)) {
        natural = *size;
    } else {
        SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
        SDL_Surface* measured = source ? IMG_LoadSizedSVG_RW(source, 0, 0) : nullptr;
        if (source) SDL_RWclose(source);
        if (!measured) return nullptr;
        natural = {static_cast<float>(measured->w), static_cast<float>(measured->h)};
        SDL_FreeSurface(measured);
    }
    if (naturalScale > 0.0f || width <= 0 || height <= 0) {
        const float scale = naturalScale > 0.0f ? naturalScale : 1.0f;
        width = static_cast<int>(natural.width * scale + 0.5f);
        height = static_cast<int>(natural.height * scale + 0.5f);
    } else if (keepAspect) {
        SdlTextures::FitInside(static_cast<int>(natural.width + 0.5f), static_cast<int>(natural.height + 0.5f), width, height);
    }
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    return surface;
}

} // namespace

void SdlTextures::FitInside(int naturalWidth, int naturalHeight, int& width, int& height) {
    if (naturalWidth <= 0 || naturalHeight <= 0 || width <= 0 || height <= 0) return;
    const double scale = std::min(static_cast<double>(width) / naturalWidth, static_cast<double>(height) / naturalHeight);
    width = std::max(1, static_cast<int>(naturalWidth * scale + 0.5));
    height = std::max(1, static_cast<int>(naturalHeight * scale + 0.5));
}

SdlTextures::~SdlTextures() {
    for (auto& [sprite, entry] : m_entries) {
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    }
}

const SdlTextures::Picture* SdlTextures::Get(const Sprite& sprite, int width, int height, float naturalScale,
                                             bool keepAspect) {
    auto [it, added] = m_entries.try_emplace(&sprite);
    Entry& entry = it->second;
    if (!added && entry.path != sprite.path()) {
        // Another sprite now lives where a freed one did.
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
        entry = Entry{};
        added = true;
    }
    if (added) {
        entry.path = sprite.path();
        entry.vector = entry.path.size() > 4 && entry.path.compare(entry.path.size() - 4, 4, ".svg") == 0;
    }
    if (entry.failed) return nullptr;
    if (naturalScale > 0.0f && entry.picture.naturalWidth > 0) {
        width = static_cast<int>(static_cast<float>(entry.picture.naturalWidth) * naturalScale + 0.5f);
        height = static_cast<int>(static_cast<float>(entry.picture.naturalHeight) * naturalScale + 0.5f);
    } else if (keepAspect && entry.picture.naturalWidth > 0) {
        FitInside(entry.picture.naturalWidth, entry.picture.naturalHeight, width, height);
    }
    bool stale = !entry.picture.texture;
    entry.picture.settling = false;
    if (!stale && entry.vector && (entry.picture.width != width || entry.picture.height != height)) {
        // A size that keeps changing (a bounce, a zoom) is drawn scaled from
        // the picture at hand; it is rasterised anew once the size holds
        // still, or when scaling would blur it too much.
        entry.steadyDraws = (entry.askedWidth == width && entry.askedHeight == height) ? entry.steadyDraws + 1 : 0;
        entry.askedWidth = width;
        entry.askedHeight = height;
        const double ratio = static_cast<double>(width) / std::max(1, entry.picture.width);
        stale = entry.steadyDraws >= kSteadyDraws || ratio < 0.75 || ratio > 1.25;
        entry.picture.settling = !stale;
    }
    if (stale && !Load(entry, width, height, naturalScale, keepAspect)) return nullptr;
    return &entry.picture;
}

bool SdlTextures::Load(Entry& entry, int width, int height, float naturalScale, bool keepAspect) {
    ++m_loads;
    const std::string file = (Paths::AssetsPath() / entry.path).string();
    SDL_Surface* surface = nullptr;
    SvgSize natural;
    if (entry.vector) {
        surface = LoadVector(file, width, height, naturalScale, keepAspect, natural);
    } else {
        surface = IMG_Load(file.c_str());
        if (surface) natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m_renderer, surface) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
        entry.picture = Picture{texture, surface->w, surface->h, static_cast<int>(natural.width + 0.5f),
                                static_cast<int>(natural.height + 0.5f)};
    } else {
        entry.failed = true;
        if (m_reported.insert(entry.path).second) {
            Debug::LogError("Picture '" + entry.path + "' cannot be loaded: " + IMG_GetError());
        }
    }
    if (surface) SDL_FreeSurface(surface);
    return texture != nullptr;
}

} // namespace engine
