#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <SDL_image.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/InputQueue.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A frame after a long stall (a dragged window, a debugger) counts as this long at most.
constexpr double kLongestFrame = 0.1;

constexpr const char* kNoDisplay =
    "No display found: run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a display.";

// A desktop session names its display; without one, probing SDL's drivers
// only fills the terminal with their complaints.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

bool IsWindowless(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The interface's key of a key press, or none. Letters follow the layout
// (the key printed F is F), except on a layout of another alphabet (Greek),
// where a letter key counts as the Latin letter at its place. A letter with
// Ctrl, Alt or the system key is the desktop's (Ctrl+Q, AltGr+E for the
// euro sign), never a shortcut. Alt+Enter is the desktop's other key for
// full screen, as F11.
std::optional<Key> KeyOf(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
    case SDLK_TAB: return (keysym.mod & KMOD_SHIFT) ? Key::ShiftTab : Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return (keysym.mod & KMOD_ALT) ? Key::F11 : Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_F11: return Key::F11;
    default: break;
    }
    if (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return KeyOfLetter(static_cast<char>(keysym.sym));
    const bool otherAlphabet = keysym.sym > 0x7F && (keysym.sym & SDLK_SCANCODE_MASK) == 0;
    if (otherAlphabet && keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z) {
        return KeyOfLetter(static_cast<char>('A' + (keysym.scancode - SDL_SCANCODE_A)));
    }
    return std::nullopt;
}

void PushKey(Key key, bool repeat) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = key;
    event.repeat = repeat;
    InputQueue::Push(event);
}

// A missing or unreadable icon leaves the system's: the game runs on.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        Debug::LogWarning("Window icon '" + file.string() + "' cannot be loaded: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void PushPointer(InputEvent::Kind kind, float x, float y, long long pointer) {
    InputEvent event;
    event.kind = kind;
    event.position = {x, y};
    event.pointer = pointer;
    InputQueue::Push(event);
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string& error) {
    // Touch and mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    if (!driverAsked && !HasDisplay()) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display found (") + SDL_GetError() +
                "): run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a display.";
        return nullptr;
    }
    const bool windowless = IsWindowless(SDL_GetCurrentVideoDriver());
    if (windowless && !driverAsked) {
        // SDL fell back to a driver without a screen: nobody would see the window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = kNoDisplay;
        return nullptr;
    }

    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    int width = options.width;
    int height = options.height;
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(Canvas::kDefaultReferenceSize.x);
        height = static_cast<int>(Canvas::kDefaultReferenceSize.y);
        SDL_Rect usable{};
        if (!windowless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            height = std::min(height, usable.h * 9 / 10);
            width = height * 9 / 16;
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    backend->m_window =
        SDL_CreateWindow("Vandra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!backend->m_window) {
        error = std::string("The window cannot be opened (") + SDL_GetError() + "): run with --headless.";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(backend->m_window, 180, 320);
    if (!options.iconFile.empty()) SetWindowIcon(backend->m_window, options.iconFile);
    const bool software = options.software || windowless;
    // A software renderer draws straight into the window's own pixels, not
    // through a GPU texture that would bring the GL drivers in after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1");
    if (!software) {
        backend->m_sdlRenderer = SDL_CreateRenderer(
            backend->m_window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    if (!backend->m_sdlRenderer) {
        backend->m_sdlRenderer = SDL_CreateRenderer(backend->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!backend->m_sdlRenderer) {
        error = std::string("Nothing can draw in the window (") + SDL_GetError() + "): run with --headless.";
        return nullptr;
    }
    backend->m_fonts = std::make_unique<SdlFonts>();
    backend->m_measurer = std::make_unique<SdlTextMeasurer>(*backend->m_fonts);
    TextMeasurer::Install(backend->m_measurer.get());
    SDL_RendererInfo info{};
    const bool drawsInSoftware = SDL_GetRendererInfo(backend->m_sdlRenderer, &info) == 0 &&
                                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    backend->m_renderer = std::make_unique<SdlRenderer>(backend->m_sdlRenderer, *backend->m_fonts,
                                                        drawsInSoftware ? backend->m_window : nullptr);
    // Off screen nobody listens either, unless a sound driver is asked for.
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    backend->m_mixer = std::make_unique<SdlMixer>(options.sound && (!windowless || (audio && *audio)));
    backend->UpdateScreenSize();
    backend->m_lastFrame = SDL_GetPerformanceCounter();
    return backend;
}

SdlBackend::~SdlBackend() {
    if (m_mixer) m_mixer->StopAll();
    m_mixer.reset();
    TextMeasurer::Install(nullptr);
    m_renderer.reset();
    m_measurer.reset();
    m_fonts.reset();
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::Reset();
}

const char* SdlBackend::rendererName() const {
    static SDL_RendererInfo info;
    return SDL_GetRendererInfo(m_sdlRenderer, &info) == 0 ? info.name : "";
}

void SdlBackend::UpdateScreenSize() {
    int pixelsW = 0;
    int pixelsH = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &pixelsW, &pixelsH);
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(m_window, &pointsW, &pointsH);
    m_pointScale = pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.0f;
    Screen::SetSize({static_cast<float>(pixelsW), static_cast<float>(pixelsH)});
    m_dirty = true;
}

// The window's new size arrives as a size change, through PollInput.
void SdlBackend::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Debug::LogWarning(std::string("Full screen cannot be switched: ") + SDL_GetError());
    }
}

bool SdlBackend::IsFullScreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlBackend::PollInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: Engine::Quit(0); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                UpdateScreenSize();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                        static_cast<float>(event.button.x) * m_pointScale,
                        static_cast<float>(event.button.y) * m_pointScale, 0);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            PushPointer(InputEvent::Kind::PointerMove, static_cast<float>(event.motion.x) * m_pointScale,
                        static_cast<float>(event.motion.y) * m_pointScale, 0);
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent wheel;
            wheel.kind = InputEvent::Kind::Wheel;
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            wheel.position = {static_cast<float>(x) * m_pointScale, static_cast<float>(y) * m_pointScale};
            wheel.wheel = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            InputQueue::Push(wheel);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vector2 screen = Screen::size();
            const auto kind = event.type == SDL_FINGERDOWN   ? InputEvent::Kind::PointerDown
                              : event.type == SDL_FINGERUP   ? InputEvent::Kind::PointerUp
                                                             : InputEvent::Kind::PointerMove;
            // Finger ids start above the mouse's 0.
            PushPointer(kind, event.tfinger.x * screen.x, event.tfinger.y * screen.y,
                        static_cast<long long>(event.tfinger.fingerId) + 1);
            break;
        }
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key.keysym)) PushKey(*key, event.key.repeat != 0);
            break;
        default: break;
        }
    }
}

void SdlBackend::Present() {
    DrawListBuilder::Build(m_current);
    if (m_dirty || m_redrawEveryFrame || m_renderer->settling() || !(m_current == m_previous)) {
        if (m_dirty || m_redrawEveryFrame) m_renderer->Invalidate();
        m_renderer->RenderChanges(m_previous, m_current);
        SDL_RenderPresent(m_sdlRenderer);
        ++m_framesDrawn;
        m_dirty = false;
    }
    std::swap(m_current, m_previous);
}

double SdlBackend::WaitForNextFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - m_lastFrame) / frequency; };
    // Sleep, never spin, until the frame is due (vsync may have waited already).
    const double left = kFrameSeconds - elapsed();
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    while (elapsed() < kFrameSeconds - 0.0005) SDL_Delay(1);
    const double seconds = std::min(elapsed(), kLongestFrame);
    m_lastFrame = SDL_GetPerformanceCounter();
    return seconds;
}

bool SdlBackend::ReadPixels(std::vector<std::uint32_t>& argb, int& width, int& height) const {
    width = 0;
    height = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &width, &height);
    argb.assign(static_cast<std::size_t>(std::max(0, width) * std::max(0, height)), 0);
    if (argb.empty()) return false;
    return SDL_RenderReadPixels(m_sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    DrawList list;
    DrawListBuilder::Build(list);
    m_renderer->Render(list);
    m_dirty = true; // the next frame presents what the screen must show
    std::vector<std::uint32_t> argb;
    int width = 0;
    int height = 0;
    bool saved = ReadPixels(argb, width, height);
    SDL_Surface* surface = saved ? SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4,
                                                                      SDL_PIXELFORMAT_ARGB8888)
                                 : nullptr;
    saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Debug::LogError("Screenshot '" + file.string() + "' cannot be written: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
