#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/DrawList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextBlock.h"

namespace engine {
namespace {

// Height of one strip of a fade band, in pixels.
constexpr float kFadeStrip = 2.0f;

Uint8 Byte(float value) { return Color32::FromColor({value, 0, 0, 0}).r; }

SDL_Rect Outer(const Rect& rect) {
    const int x = static_cast<int>(std::floor(rect.x));
    const int y = static_cast<int>(std::floor(rect.y));
    return SDL_Rect{x, y, static_cast<int>(std::ceil(rect.xMax())) - x, static_cast<int>(std::ceil(rect.yMax())) - y};
}

// How much of the alpha is left at height y in a soft mask's bands.
float FadeAt(float y, const DrawCommand& command) {
    float factor = 1.0f;
    if (command.fadeTop > 0.0f) factor = std::min(factor, (y - command.clip.y) / command.fadeTop);
    if (command.fadeBottom > 0.0f) factor = std::min(factor, (command.clip.yMax() - y) / command.fadeBottom);
    return std::clamp(factor, 0.0f, 1.0f);
}

// Where a simple picture lands: its rectangle, or the part of it that keeps
// the picture's shape, centred.
SDL_FRect PictureArea(const DrawCommand& command, const SdlTextures::Picture& picture) {
    const Rect& r = command.rect;
    if (!command.keepAspect || picture.naturalWidth <= 0 || picture.naturalHeight <= 0) {
        return SDL_FRect{r.x, r.y, r.width, r.height};
    }
    const float scale = std::min(r.width / static_cast<float>(picture.naturalWidth),
                                 r.height / static_cast<float>(picture.naturalHeight));
    const float w = static_cast<float>(picture.naturalWidth) * scale;
    const float h = static_cast<float>(picture.naturalHeight) * scale;
    return SDL_FRect{r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

// Whole pixels as SDL's own fill takes them: the position and size cut to integers.
SDL_Rect FillPixels(const DrawCommand& command) {
    const Rect& r = command.rect;
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// One 8-bit channel of source over destination at alpha/255, to the nearest.
constexpr Uint32 BlendChannel(Uint32 source, Uint32 destination, Uint32 alpha) {
    const Uint32 sum = source * alpha + 128u + destination * (255u - alpha);
    return (sum + (sum >> 8)) >> 8; // sum / 255, rounded
}

// Source over destination at alpha/255 in each 8-bit channel: a panel
// fading in over the whole screen costs one tight pass over its pixels
// instead of SDL's generic per-pixel path.
void BlendRow(Uint32* begin, Uint32* end, const SDL_PixelFormat& format, Uint32 colour, Uint8 alpha) {
    // Locals, not the format's fields: the pixels written could alias them,
    // which would stop the loop from being vectorised.
    const Uint32 rShift = format.Rshift;
    const Uint32 gShift = format.Gshift;
    const Uint32 bShift = format.Bshift;
    const Uint32 others = ~(format.Rmask | format.Gmask | format.Bmask);
    const Uint32 srcR = (colour >> rShift) & 0xFFu;
    const Uint32 srcG = (colour >> gShift) & 0xFFu;
    const Uint32 srcB = (colour >> bShift) & 0xFFu;
    const std::size_t count = static_cast<std::size_t>(end - begin);
    for (std::size_t i = 0; i < count; ++i) {
        const Uint32 d = begin[i];
        const Uint32 red = BlendChannel(srcR, (d >> rShift) & 0xFFu, alpha);
        const Uint32 green = BlendChannel(srcG, (d >> gShift) & 0xFFu, alpha);
        const Uint32 blue = BlendChannel(srcB, (d >> bShift) & 0xFFu, alpha);
        begin[i] = (d & others) | (red << rShift) | (green << gShift) | (blue << bShift);
    }
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Window* softwareWindow)
    : m_renderer(renderer), m_softwareWindow(softwareWindow), m_textures(renderer), m_text(renderer, fonts) {}

void SdlRenderer::Render(const DrawList& list) {
    MeasureBounds(list);
    DrawWhole(list);
}

void SdlRenderer::DrawWhole(const DrawList& list) {
    m_settling.clear();
    const SDL_Rect output = OutputArea();
    DrawRegion(list, output);
    m_pixelsRedrawn = static_cast<long long>(output.w) * output.h;
    EndFrame();
}

void SdlRenderer::RenderChanges(const DrawList& previous, const DrawList& list) {
    if (!m_softwareWindow || !m_haveFrame || m_drawnClear != clearColor) {
        Render(list);
        return;
    }
    MeasureBounds(list);
    const std::vector<DrawCommand>& before = previous.commands();
    const std::vector<DrawCommand>& now = list.commands();
    m_damage.Clear();
    const std::size_t common = std::min(before.size(), now.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (before[i] == now[i]) continue;
        m_damage.Add(m_drawnBounds[i]);
        m_damage.Add(m_bounds[i]);
    }
    for (std::size_t i = common; i < before.size(); ++i) m_damage.Add(m_drawnBounds[i]);
    for (std::size_t i = common; i < now.size(); ++i) m_damage.Add(m_bounds[i]);
    for (const SDL_Rect& picture : m_settling) m_damage.Add(picture);
    m_settling.clear();

    const SDL_Rect output = OutputArea();
    if (m_damage.Area() * 2 > static_cast<long long>(output.w) * output.h) {
        // Most of the screen changed: one full pass costs less.
        DrawWhole(list);
        return;
    }
    m_pixelsRedrawn = 0;
    for (const SDL_Rect& region : m_damage.regions()) {
        SDL_Rect area{};
        if (!SDL_IntersectRect(&region, &output, &area)) continue;
        m_pixelsRedrawn += static_cast<long long>(area.w) * area.h;
        DrawRegion(list, area);
    }
    EndFrame();
}

void SdlRenderer::DrawRegion(const DrawList& list, const SDL_Rect& region) {
    const std::vector<DrawCommand>& commands = list.commands();
    std::size_t first = 0;
    while (first < commands.size() && !SDL_HasIntersection(&m_bounds[first], &region)) ++first;
    // Under the region's first fill lies the clear colour: in software, a
    // see-through fill there is drawn solid in the colour it would blend to,
    // and one that covers the whole region saves clearing it first.
    const bool flatFirst = first < commands.size() && IsFlatFill(commands[first]);
    if (!flatFirst || !FillCovers(commands[first], region)) {
        SDL_RenderSetClipRect(m_renderer, &region);
        DrawCommand clear;
        clear.rect = Rect{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.w),
                          static_cast<float>(region.h)};
        clear.color = Color{clearColor.r, clearColor.g, clearColor.b, 1.0f};
        DrawFill(clear);
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (!SDL_HasIntersection(&m_bounds[i], &region)) continue;
        SDL_Rect clip = region;
        if (command.clipped) {
            const SDL_Rect own = Outer(command.clip);
            if (!SDL_IntersectRect(&own, &region, &clip)) continue;
        }
        SDL_RenderSetClipRect(m_renderer, &clip);
        switch (command.kind) {
        case DrawCommand::Kind::Fill:
            if (i == first && flatFirst) {
                DrawCommand solid = command;
                solid.color = OverClear(command.color);
                DrawFill(solid);
            } else {
                DrawFill(command);
            }
            break;
        case DrawCommand::Kind::Picture:
            if (DrawPicture(command)) m_settling.push_back(m_bounds[i]);
            break;
        case DrawCommand::Kind::Text: DrawText(command); break;
        }
    }
}

bool SdlRenderer::IsFlatFill(const DrawCommand& command) const {
    const bool fades = command.clipped && (command.fadeTop > 0.0f || command.fadeBottom > 0.0f);
    return m_softwareWindow && command.kind == DrawCommand::Kind::Fill && !fades && Byte(command.color.a) > 0;
}

bool SdlRenderer::FillCovers(const DrawCommand& command, const SDL_Rect& region) {
    SDL_Rect pixels = FillPixels(command);
    if (command.clipped) {
        const SDL_Rect clip = Outer(command.clip);
        SDL_IntersectRect(&pixels, &clip, &pixels);
    }
    SDL_Rect covered{};
    return SDL_IntersectRect(&pixels, &region, &covered) && SDL_RectEquals(&covered, &region);
}

Color SdlRenderer::OverClear(const Color& color) const {
    const Uint8 alpha = Byte(color.a);
    const auto channel = [alpha](float source, float destination) {
        return static_cast<float>(BlendChannel(Byte(source), Byte(destination), alpha)) / 255.0f;
    };
    return Color{channel(color.r, clearColor.r), channel(color.g, clearColor.g), channel(color.b, clearColor.b), 1.0f};
}

void SdlRenderer::EndFrame() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    std::swap(m_bounds, m_drawnBounds);
    m_drawnClear = clearColor;
    m_haveFrame = true;
    m_text.EndFrame();
}

SDL_Rect SdlRenderer::OutputArea() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return SDL_Rect{0, 0, width, height};
}

void SdlRenderer::MeasureBounds(const DrawList& list) {
    m_bounds.clear();
    for (const DrawCommand& command : list.commands()) {
        Rect area = command.rect;
        if (command.kind == DrawCommand::Kind::Text) {
            const SdlTextCache::Text* text = m_text.Get(*command.text, command.scale, command.color);
            area = text ? TextArea(command, *text) : Rect{};
        }
        if (command.clipped) area = Rect::Intersect(area, command.clip);
        // A pixel of margin: what SDL rounds a fractional edge to.
        SDL_Rect bounds = area.empty() ? SDL_Rect{} : Outer(area);
        if (!SDL_RectEmpty(&bounds)) bounds = SDL_Rect{bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2};
        m_bounds.push_back(bounds);
    }
}

void SdlRenderer::Blit(SDL_Texture* texture, SDL_FRect source, SDL_FRect dst, const Color& tint,
                       const DrawCommand& command) {
    const bool fades = command.clipped && (command.fadeTop > 0.0f || command.fadeBottom > 0.0f);
    const float top = dst.y;
    const float bottom = dst.y + dst.h;
    float y = top;
    while (y < bottom) {
        float next = bottom;
        float factor = 1.0f;
        if (fades) {
            const float bandTop = command.clip.y + command.fadeTop;
            const float bandBottom = command.clip.yMax() - command.fadeBottom;
            if (y < bandTop) {
                next = std::min(bottom, y + kFadeStrip);
            } else if (y >= bandBottom) {
                next = std::min(bottom, y + kFadeStrip);
            } else {
                next = std::min(bottom, bandBottom);
            }
            factor = FadeAt((y + next) * 0.5f, command);
        }
        const float share = dst.h > 0.0f ? source.h / dst.h : 0.0f;
        const SDL_FRect piece{dst.x, y, dst.w, next - y};
        const Uint8 alpha = Byte(tint.a * factor);
        if (alpha > 0) {
            if (texture) {
                const SDL_Rect from{static_cast<int>(std::lround(source.x)),
                                    static_cast<int>(std::lround(source.y + (y - top) * share)),
                                    static_cast<int>(std::lround(source.w)),
                                    std::max(1, static_cast<int>(std::lround((next - y) * share)))};
                SDL_SetTextureAlphaMod(texture, alpha);
                SDL_RenderCopyF(m_renderer, texture, &from, &piece);
            } else {
                // An opaque fill covers what is beneath: no blending to pay for.
                SDL_SetRenderDrawBlendMode(m_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(m_renderer, Byte(tint.r), Byte(tint.g), Byte(tint.b), alpha);
                SDL_RenderFillRectF(m_renderer, &piece);
            }
        }
        y = next;
    }
}

bool SdlRenderer::FillDirect(const DrawCommand& command) {
    const bool fades = command.clipped && (command.fadeTop > 0.0f || command.fadeBottom > 0.0f);
    const Uint8 alpha = Byte(command.color.a);
    if (!m_softwareWindow || fades || alpha == 0) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(m_softwareWindow);
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& format = *surface->format;
    const bool eightBitChannels = format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0;
    if (alpha != 255 && !eightBitChannels) return false;
    // What was queued before must land first.
    SDL_RenderFlush(m_renderer);
    const SDL_Rect pixels = FillPixels(command);
    int left = pixels.x;
    int top = pixels.y;
    int right = pixels.x + pixels.w;
    int bottom = pixels.y + pixels.h;
    if (SDL_RenderIsClipEnabled(m_renderer)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(m_renderer, &clip);
        left = std::max(left, clip.x);
        top = std::max(top, clip.y);
        right = std::min(right, clip.x + clip.w);
        bottom = std::min(bottom, clip.y + clip.h);
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface->w);
    bottom = std::min(bottom, surface->h);
    if (left >= right || top >= bottom) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const Uint8 red = Byte(command.color.r);
    const Uint8 green = Byte(command.color.g);
    const Uint8 blue = Byte(command.color.b);
    const Uint32 pixel = SDL_MapRGB(&format, red, green, blue);
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        if (alpha == 255) {
            std::fill(row + left, row + right, pixel);
        } else {
            BlendRow(row + left, row + right, format, pixel, alpha);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

void SdlRenderer::DrawFill(const DrawCommand& command) {
    if (FillDirect(command)) return;
    const Rect& r = command.rect;
    Blit(nullptr, SDL_FRect{}, SDL_FRect{r.x, r.y, r.width, r.height}, command.color, command);
}

bool SdlRenderer::DrawPicture(const DrawCommand& command) {
    const Rect& r = command.rect;
    const Sprite::Border& border = command.sprite->border();
    const bool sliced = command.sliced && (border.left + border.right + border.top + border.bottom) > 0.0f;
    // A sliced picture keeps its natural size (times the canvas scale) so that its borders keep theirs.
    const SdlTextures::Picture* picture =
        m_textures.Get(*command.sprite, static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)),
                       sliced ? command.scale : 0.0f, command.keepAspect);
    if (!picture) return false;
    SDL_SetTextureColorMod(picture->texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
    const float tw = static_cast<float>(picture->width);
    const float th = static_cast<float>(picture->height);
    if (!sliced) {
        Blit(picture->texture, SDL_FRect{0, 0, tw, th}, PictureArea(command, *picture), command.color, command);
        return picture->settling;
    }
    // Borders in texture pixels, and on screen (never more than half the rectangle).
    const float ratio = picture->naturalWidth > 0 ? tw / static_cast<float>(picture->naturalWidth) : 1.0f;
    const float srcL = border.left * ratio, srcR = border.right * ratio;
    const float srcT = border.top * ratio, srcB = border.bottom * ratio;
    const float dstL = std::min(border.left * command.scale, r.width * 0.5f);
    const float dstR = std::min(border.right * command.scale, r.width * 0.5f);
    const float dstT = std::min(border.top * command.scale, r.height * 0.5f);
    const float dstB = std::min(border.bottom * command.scale, r.height * 0.5f);
    const float sx[4] = {0, srcL, tw - srcR, tw};
    const float sy[4] = {0, srcT, th - srcB, th};
    const float dx[4] = {r.x, r.x + dstL, r.xMax() - dstR, r.xMax()};
    const float dy[4] = {r.y, r.y + dstT, r.yMax() - dstB, r.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_FRect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (source.w > 0 && source.h > 0 && dst.w > 0 && dst.h > 0) {
                Blit(picture->texture, source, dst, command.color, command);
            }
        }
    }
    return picture->settling;
}

Rect SdlRenderer::TextArea(const DrawCommand& command, const SdlTextCache::Text& text) {
    const TextBlock& block = *command.text;
    const TextLayout& layout = block.currentLayout();
    const Rect& r = command.rect;
    const float left = r.x + block.HorizontalOffset(layout.width() * command.scale, r.width) - text.originX;
    const float top = r.y + block.TopOffset(layout.height() * command.scale, r.height) - text.originY;
    return Rect{left, top, static_cast<float>(text.width), static_cast<float>(text.height)};
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const SdlTextCache::Text* text = m_text.Get(*command.text, command.scale, command.color);
    if (!text) return;
    SDL_SetTextureColorMod(text->texture, 255, 255, 255);
    const Rect area = TextArea(command, *text);
    Blit(text->texture, SDL_FRect{0, 0, area.width, area.height}, SDL_FRect{area.x, area.y, area.width, area.height},
         command.color, command);
}

} // namespace engine
