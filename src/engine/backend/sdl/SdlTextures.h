// SdlTextures: the pictures of sprites as textures, loaded through
// SDL2_image from the assets folder. A PNG is loaded once; an SVG is
// rasterised once at the size it is drawn, and again when that size has
// changed and holds still, so it stays sharp at any window size without
// being rasterised on every frame of an animation. A file that cannot be read draws nothing
// and is reported once.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

class SdlTextures {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;  // of the texture
        int height = 0;
        int naturalWidth = 0; // of the picture file
        int naturalHeight = 0;
        // Drawn scaled for now: a sharp one is made once the size holds still.
        bool settling = false;
    };

    explicit SdlTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // The picture for a drawing size in pixels; null when it cannot be
    // loaded. With a natural scale, the size is the picture's own times
    // that scale instead (nine-sliced drawing keeps its borders so). Keeping
    // the aspect, an SVG is rasterised at the largest size of its own shape
    // that fits.
    const Picture* Get(const Sprite& sprite, int width, int height, float naturalScale = 0.0f,
                       bool keepAspect = false);

    // How many times a picture was loaded or rasterised.
    std::uint64_t loads() const { return m_loads; }

    // Shrinks width or height so that they keep the natural size's shape.
    static void FitInside(int naturalWidth, int naturalHeight, int& width, int& height);

private:
    struct Entry {
        std::string path;
        Picture picture;
        bool vector = false;
        bool failed = false;
        // The size last asked for, and for how many draws in a row.
        int askedWidth = 0;
        int askedHeight = 0;
        int steadyDraws = 0;
    };
    bool Load(Entry& entry, int width, int height, float naturalScale, bool keepAspect);

    SDL_Renderer* m_renderer;
    std::unordered_map<const Sprite*, Entry> m_entries;
    std::set<std::string> m_reported;
    std::uint64_t m_loads = 0;
};

} // namespace engine
