// Backend: what the engine needs from the platform. The headless backend
// (backend/headless) runs the whole game without a display for tests and
// scripted runs; the SDL backend (backend/sdl) opens a window.
#pragma once

#include <filesystem>

#include "engine/audio/Mixer.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;

    virtual Mixer& mixer() = 0;
    // Frame step "input": read the platform's events.
    virtual void PollInput() {}
    // After the draw step: show what was drawn.
    virtual void Present() {}
    // For Engine::Run: waits until the next frame is due and returns the
    // seconds since the previous one.
    virtual double WaitForNextFrame() = 0;
    virtual bool IsHeadless() const = 0;
    // Switches the window to desktop full screen, or back (F11); a backend
    // without a window does nothing.
    virtual void ToggleFullScreen() {}
    // Writes what the current frame shows to a PNG file; false (with the
    // reason on the console) when the backend draws nothing or the file
    // cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file) {
        (void)file;
        return false;
    }
};

} // namespace engine
