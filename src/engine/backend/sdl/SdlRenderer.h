// SdlRenderer: draws a frame's draw list with an SDL_Renderer: filled
// rectangles, pictures (plain or nine-sliced), and text from the text
// cache. Clipped commands are cut to their clip; in a soft mask's fade
// bands they are drawn in thin strips of falling alpha, which fades them
// out towards the mask's edge.
//
// In a software window, whose pixels stay as the last frame left them, a
// frame is drawn only where it differs from the last one: the rectangles of
// the commands that changed, appeared or went, each cleared and drawn again
// from every command that reaches it, in order. A screen whose timer ticks
// redraws the timer, not the screen.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/DamageRegions.h"

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawList;
struct DrawCommand;
class SdlFonts;

class SdlRenderer {
public:
    // With a window, a software renderer fills rectangles (opaque or
    // see-through) by writing the window's pixels itself: SDL's own fills are
    // many times slower (it streams every row past the cache, and blends
    // pixel by pixel through a generic path).
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Window* softwareWindow = nullptr);

    // The letterbox bars and anything no graphic covers.
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Clears and draws the whole list (without presenting).
    void Render(const DrawList& list);
    // Draws the list over the frame drawn last, whose list was `previous`,
    // redrawing only what changed; the whole list when there is no such
    // frame, the window is not drawn in software, or most of it changed.
    void RenderChanges(const DrawList& previous, const DrawList& list);
    // The window's pixels were lost (resized, exposed): draw all next time.
    void Invalidate() { m_haveFrame = false; }
    // A picture was drawn scaled for now: the next frame must be drawn, even
    // if nothing changes, to make it sharp once its size holds still.
    bool settling() const { return !m_settling.empty(); }
    // Pixels cleared and drawn again by the last frame (the whole output
    // for a full one).
    long long pixelsRedrawn() const { return m_pixelsRedrawn; }
    SdlTextCache& textCache() { return m_text; }
    SdlTextures& textures() { return m_textures; }

private:
    // Draws the whole measured list.
    void DrawWhole(const DrawList& list);
    // Clears the region and draws every command that reaches it, clipped to it.
    void DrawRegion(const DrawList& list, const SDL_Rect& region);
    // A fill written straight into the window's pixels, without a fade.
    bool IsFlatFill(const DrawCommand& command) const;
    static bool FillCovers(const DrawCommand& command, const SDL_Rect& region);
    // The colour a fill of this colour gives over the clear colour, opaque.
    Color OverClear(const Color& color) const;
    // Each command's pixels on screen, with a pixel of margin, into m_bounds.
    void MeasureBounds(const DrawList& list);
    void EndFrame();
    SDL_Rect OutputArea() const;
    static Rect TextArea(const DrawCommand& command, const SdlTextCache::Text& text);
    void DrawFill(const DrawCommand& command);
    // Writes a fill straight into the window; false when it cannot.
    bool FillDirect(const DrawCommand& command);
    // True when the picture was drawn scaled, while its size settles.
    bool DrawPicture(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    // Draws a part of a texture (or fills, without one) into dst, honouring
    // the command's clip and fade.
    void Blit(SDL_Texture* texture, SDL_FRect source, SDL_FRect dst, const Color& tint, const DrawCommand& command);

    SDL_Renderer* m_renderer;
    SDL_Window* m_softwareWindow;
    SdlTextures m_textures;
    SdlTextCache m_text;
    // Kept between frames, so a steady frame allocates nothing.
    std::vector<SDL_Rect> m_bounds;      // of the list being drawn
    std::vector<SDL_Rect> m_drawnBounds; // of the list drawn last
    DamageRegions m_damage;
    std::vector<SDL_Rect> m_settling; // pictures drawn scaled, to draw again
    bool m_haveFrame = false;
    Color m_drawnClear;
    long long m_pixelsRedrawn = 0;
};

} // namespace engine
