// SdlBackend: the game in a window. A resizable portrait window (high-DPI
// aware), drawn with the GPU where there is one and in software otherwise
// (always in software under the off-screen video driver, so screenshots are
// exact); text through SDL2_ttf, pictures through SDL2_image, sound through
// SdlMixer, and mouse, touch and keyboard input for the interface. F11 or
// Alt+Enter switches to desktop full screen and back.
//
//   std::string error;
//   auto backend = engine::SdlBackend::Create({}, error);
//   if (!backend) { std::fprintf(stderr, "%s\n", error.c_str()); ... }
//   engine::Engine::Start(std::move(backend));
//
// Frames are paced by the display (vsync) or at 60 a second. A frame whose
// draw list equals the previous one is neither drawn nor presented, and the
// loop sleeps until the next frame is due: an idle screen costs next to
// nothing. In software, a frame that differs is redrawn only where it does.
// Without a display Create fails with one line that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlMixer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/Backend.h"
#include "engine/ui/DrawList.h"

namespace engine {

class SdlBackend : public Backend {
public:
    struct Options {
        // Window size in screen points; zero fits a portrait window to the display.
        int width = 0;
        int height = 0;
        bool software = false;
        bool vsync = true;
        bool hidden = false;
        bool sound = true;
        // The window's icon: a picture file SDL2_image reads (SVG, PNG...),
        // square, as window managers show it. None leaves the system's; one
        // that cannot be read is a warning on the console, never a failure.
        std::filesystem::path iconFile;

        // A hidden 720 x 1280 window on the software renderer, without vsync
        // or sound: what tests and benchmarks render with under SDL's
        // off-screen driver.
        static Options Offscreen() { return {720, 1280, true, false, true, false, {}}; }
    };

    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string& error);
    ~SdlBackend() override;

    Mixer& mixer() override { return *m_mixer; }
    void PollInput() override;
    void Present() override;
    double WaitForNextFrame() override;
    bool IsHeadless() const override { return false; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    // The window's pixels as they were last drawn, row by row, in ARGB.
    bool ReadPixels(std::vector<std::uint32_t>& argb, int& width, int& height) const;
    // Desktop full screen (F11, Alt+Enter) and back.
    void ToggleFullScreen() override;
    bool IsFullScreen() const;

    // Draws every frame whole, even when nothing changed (benchmarks).
    void set_redrawEveryFrame(bool redraw) { m_redrawEveryFrame = redraw; }
    // Frames actually drawn and presented.
    std::uint64_t framesDrawn() const { return m_framesDrawn; }
    SdlRenderer& renderer() { return *m_renderer; }
    SdlFonts& fonts() { return *m_fonts; }
    const char* rendererName() const;

private:
    SdlBackend() = default;
    void UpdateScreenSize();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<SdlFonts> m_fonts;
    std::unique_ptr<SdlTextMeasurer> m_measurer;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<SdlMixer> m_mixer;
    DrawList m_current;
    DrawList m_previous;
    bool m_dirty = true;
    bool m_redrawEveryFrame = false;
    std::uint64_t m_framesDrawn = 0;
    Uint64 m_lastFrame = 0;
    float m_pointScale = 1.0f; // drawable pixels per window point
};

} // namespace engine
