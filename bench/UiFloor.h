// UiFloor: the floor the interface's frames are measured against: a bare
// SDL2 loop on the same window and renderer that clears and draws the same
// texts (each made once with SDL2_ttf) and the same pictures (each made once
// with SDL2_image at the size it is drawn), at the same alpha, with nothing
// in between. What the interface costs beyond it is the interface's own cost.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

class UiFloor {
public:
    struct Text {
        std::string text;
        int size;
        SDL_FRect at;
        Uint8 alpha = 255;
    };
    struct Picture {
        std::string file; // PNG, or SVG rasterised at the size of `at`
        SDL_FRect at;
        Uint8 alpha = 255;
    };

    // Opens the window (720 x 1280, software, off screen) and makes the textures.
    bool Open(const std::vector<Text>& texts, const char* fontFile, const std::vector<Picture>& pictures = {}) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return false;
        m_window = SDL_CreateWindow("floor", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!m_renderer) return false;
        TTF_Font* font = nullptr;
        int openSize = 0;
        for (const Text& text : texts) {
            if (text.size != openSize) {
                if (font) TTF_CloseFont(font);
                font = TTF_OpenFont(fontFile, text.size);
                openSize = text.size;
            }
            if (!font) return false;
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!surface) return false;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            SDL_FRect at = text.at;
            at.w = static_cast<float>(surface->w);
            at.h = static_cast<float>(surface->h);
            SDL_FreeSurface(surface);
            SDL_SetTextureAlphaMod(texture, text.alpha);
            m_textures.push_back({texture, at});
        }
        if (font) TTF_CloseFont(font);
        for (const Picture& picture : pictures) {
            SDL_Surface* surface = nullptr;
            if (picture.file.ends_with(".svg")) {
                SDL_RWops* source = SDL_RWFromFile(picture.file.c_str(), "rb");
                if (source) {
                    surface = IMG_LoadSizedSVG_RW(source, static_cast<int>(picture.at.w + 0.5f),
                                                  static_cast<int>(picture.at.h + 0.5f));
                    SDL_RWclose(source);
                }
            } else {
                surface = IMG_Load(picture.file.c_str());
            }
            if (!surface) return false;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            SDL_FreeSurface(surface);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(texture, picture.alpha);
            m_textures.push_back({texture, picture.at});
        }
        return true;
    }

    // An opaque rectangle filled before the texts, as a screen's buttons are.
    void AddFill(const SDL_FRect& at) { m_fills.push_back(at); }

    void Frame() {
        SDL_SetRenderDrawColor(m_renderer, 20, 24, 40, 255);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderDrawColor(m_renderer, 51, 102, 204, 255);
        for (const SDL_FRect& fill : m_fills) SDL_RenderFillRectF(m_renderer, &fill);
        for (const auto& [texture, at] : m_textures) SDL_RenderCopyF(m_renderer, texture, nullptr, &at);
        SDL_RenderPresent(m_renderer);
    }

    void Close() {
        for (const auto& entry : m_textures) SDL_DestroyTexture(entry.first);
        m_textures.clear();
        m_fills.clear();
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
        m_renderer = nullptr;
        m_window = nullptr;
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> m_textures;
    std::vector<SDL_FRect> m_fills;
};
