// The SDL backend's side of the keyboard, the full screen and the window
// icon, under the off-screen video driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "OffscreenFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputQueue.h"

namespace backend_testing {
namespace {

using engine::Key;

class SdlInput : public OffscreenFixture {
protected:
    // The interface's events of one key press as the platform reports it.
    std::vector<engine::InputEvent> Press(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool repeat = false) {
        engine::InputQueue::Clear();
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        backend->PollInput();
        std::vector<engine::InputEvent> events;
        engine::InputQueue::TakeAll(events);
        return events;
    }
};

TEST_F(SdlInput, KeyPressesBecomeTheInterfacesKeys) {
    struct Case {
        const char* name;
        SDL_Keycode sym;
        SDL_Scancode scancode;
        Uint16 mod;
        std::optional<Key> key;
    } cases[] = {
        {"a letter", SDLK_f, SDL_SCANCODE_F, KMOD_NONE, Key::F},
        {"a capital", SDLK_f, SDL_SCANCODE_F, KMOD_LSHIFT, Key::F},
        {"the layout's letter, not the key's place (AZERTY A)", SDLK_a, SDL_SCANCODE_Q, KMOD_NONE, Key::A},
        {"a Greek letter counts as the Latin one at its place", 0x3C6, SDL_SCANCODE_F, KMOD_NONE, Key::F},
        {"a Latin letter off the letter keys", 0xE9, SDL_SCANCODE_2, KMOD_NONE, std::nullopt},
        {"a letter with Ctrl is the desktop's", SDLK_p, SDL_SCANCODE_P, KMOD_LCTRL, std::nullopt},
        {"a letter with AltGr is a character", SDLK_e, SDL_SCANCODE_E, KMOD_RALT, std::nullopt},
        {"a letter with the system key", SDLK_e, SDL_SCANCODE_E, KMOD_LGUI, std::nullopt},
        {"F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, Key::F11},
        {"Alt+Enter is full screen too, not Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, Key::F11},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, Key::Enter},
        {"the keypad's Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, Key::Enter},
        {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_RSHIFT, Key::ShiftTab},
        {"a key the game does not use", SDLK_F5, SDL_SCANCODE_F5, KMOD_NONE, std::nullopt},
        {"a digit", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto events = Press(c.sym, c.scancode, c.mod);
        if (!c.key) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, engine::InputEvent::Kind::KeyDown);
        EXPECT_EQ(events[0].key, *c.key);
        EXPECT_FALSE(events[0].repeat);
    }
}

TEST_F(SdlInput, TheRepeatsOfAKeyHeldDownAreMarked) {
    const auto events = Press(SDLK_f, SDL_SCANCODE_F, KMOD_NONE, true);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, Key::F);
    EXPECT_TRUE(events[0].repeat);
}

TEST_F(SdlInput, F11AndAltEnterSwitchFullScreenAndBack) {
    ASSERT_FALSE(backend->IsFullScreen());
    auto press = [](SDL_Keycode sym, Uint16 mod, bool repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    };
    press(SDLK_F11, KMOD_NONE, false);
    StepFrames(1);
    EXPECT_TRUE(backend->IsFullScreen());
    press(SDLK_F11, KMOD_NONE, true); // held down: no flicker
    StepFrames(1);
    EXPECT_TRUE(backend->IsFullScreen());
    press(SDLK_RETURN, KMOD_LALT, false);
    StepFrames(1);
    EXPECT_FALSE(backend->IsFullScreen());
}

// A window of its own, not run by the engine, with the icon of the options.
class WindowIcon : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    // The console entries of opening a window with that icon; false when SDL
    // cannot open one here.
    bool Open(const std::filesystem::path& icon, std::vector<engine::LogEntry>& entries) {
        engine::LogCapture capture;
        auto options = engine::SdlBackend::Options::Offscreen();
        options.iconFile = icon;
        std::string error;
        auto backend = engine::SdlBackend::Create(options, error);
        entries = capture.entries();
        return backend != nullptr;
    }
    testing_support::TempDir folder;
};

TEST_F(WindowIcon, AMissingOrUnreadableIconIsOneWarningAndTheWindowOpens) {
    const auto png = folder.path() / "icon.png";
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 255, 90, 95, 255));
    ASSERT_EQ(IMG_SavePNG(square, png.c_str()), 0);
    SDL_FreeSurface(square);
    const auto garbage = folder.path() / "garbage.svg";
    std::ofstream(garbage) << "not a picture";

    struct Case {
        const char* name;
        std::filesystem::path file;
        bool warned;
    } cases[] = {
        {"a picture", png, false},
        {"none given", {}, false},
        {"a missing file", folder.path() / "missing.png", true},
        {"a file that is no picture", garbage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::LogEntry> entries;
        if (!Open(c.file, entries)) GTEST_SKIP() << "SDL cannot open a window here";
        if (!c.warned) {
            EXPECT_TRUE(entries.empty()) << entries.front().message;
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, engine::LogType::Warning);
        EXPECT_EQ(entries[0].message.find("Window icon '" + c.file.string() + "' cannot be loaded: "), 0u)
            << entries[0].message;
        EXPECT_EQ(entries[0].message.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace backend_testing
