// The game's real screens, built by app::BuildScene, on the SDL backend's
// software renderer at 720 x 1280 off screen, against the floor of a bare
// SDL2 loop (UiFloor.h) measured in the same run and drawing the same texts
// and pictures at the same places, sizes and alpha:
// - a steady frame of the turn screen while its timer runs, the seconds
//   label changing once a second and the bar emptying ("floor_ratio": time
//   per frame over the floor's, target 1.2; "floor_with_fills_ratio" against
//   a floor that also fills the screen's opaque rectangles, "filled_screens"
//   how many screens' worth of pixels those fills paint; target 0
//   "allocs_per_frame"). The game redraws only what changed
//   ("redrawn_screens": screens' worth of pixels redrawn per frame);
//   "whole_frame_us" is the same frame drawn whole;
// - start (window, scene, databases) to the first presented frame,
//   against the floor opening its window and presenting the first frame's
//   texts and pictures (target 1.5), with the time of each phase; the
//   sounds are made on a worker meanwhile ("sounds_ms": their synthesis);
// - the main menu at rest and the turn summary waiting for its validation:
//   a frame that changes nothing is neither drawn nor presented
//   ("draws_per_frame", target 0); and one bounce of the menu's logo.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "AllocationCounter.h"
#include "UiFloor.h"
#include "app/GameSounds.h"
#include "app/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SvgSize.h"
#include "engine/core/Debug.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Paths.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/TextBlock.h"
#include "rules/GameController.h"
#include "toolkit/Singleton.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kWidth = 720.0f;
constexpr float kHeight = 1280.0f;
// The turn lasts 30 seconds: a second to settle, then 15 seconds of frames
// measured as the game draws them and 10 drawn whole, well before it ends.
constexpr int kSettleFrames = 60;
constexpr int kTurnFrames = 15 * 60;
constexpr int kWholeFrames = 10 * 60;
constexpr int kIdleFrames = 150;
constexpr int kBounceFrames = 60;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Every run of the scene writes its settings and log into a folder of its
// own, never into the player's, and reads the device as British.
void PrepareProcess() {
    static const bool prepared = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Debug::SetEcho(false);
        std::error_code error;
        auto folder = std::filesystem::temp_directory_path(error);
        if (error) folder = "/tmp";
        folder /= "vandra-bench-screens";
        std::filesystem::remove_all(folder, error);
        std::filesystem::create_directories(folder, error);
        engine::Paths::SetPersistentDataPath(folder);
        engine::DeviceLocale::SetOverride(engine::DeviceLocale::Parse("en_GB.UTF-8"));
        return true;
    }();
    (void)prepared;
}

// Ends the scene as a restart of the game does.
void StopScene() {
    engine::Engine::Reset();
    Brakmo::SingletonRegistry::ResetAll();
}

// Opens the window and builds the whole scene; none when SDL cannot start.
// Where a start's time goes: the window, the scene, its first frame.
struct StartPhases {
    double window = 0.0;
    double scene = 0.0;
};

engine::SdlBackend* StartScene(StartPhases* phases = nullptr) {
    PrepareProcess();
    StopScene();
    const auto start = Clock::now();
    const auto options = engine::SdlBackend::Options::Offscreen();
    std::string error;
    auto backend = engine::SdlBackend::Create(options, error);
    if (!backend) return nullptr;
    engine::SdlBackend* raw = backend.get();
    engine::Engine::Start(std::move(backend));
    const auto built = Clock::now();
    app::BuildScene();
    if (phases) {
        phases->window += std::chrono::duration<double>(built - start).count();
        phases->scene += Seconds(built);
    }
    return raw;
}

void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
}

// A press and release on the object's centre, as a player's finger, and
// the frames its screen's animation takes.
bool Click(const std::string& path) {
    std::ostringstream out;
    std::ostringstream errors;
    engine::ScriptDriver driver([] { return false; }, out, errors);
    return driver.Run("click " + path + "\nframes 30\n", "bench") == 0;
}

// From the splash through the menu and the team formation to a running turn.
bool OpenTurn() {
    StepFrames(3 * 60); // the splash
    return Click("Canvas/MainMenu/PlayButton") && Click("Canvas/GamePanel/TeamFormation/NextButton") &&
           Click("Canvas/GamePanel/RoundStart/StartButton") && GameController::Instance() &&
           GameController::Instance()->IsPlaying();
}

// The text a label draws, without its markup tags.
std::string PlainText(const engine::TextBlock& block) {
    if (!block.markup()) return block.text();
    std::string plain;
    bool inTag = false;
    for (const char c : block.text()) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// What the floor draws for the screen on show: its texts and pictures at
// their places, sizes and alpha, and its opaque fills.
struct FloorScreen {
    std::vector<UiFloor::Text> texts;
    std::vector<UiFloor::Picture> pictures;
    std::vector<SDL_FRect> fills;
    // The opaque fills' area on screen in whole screens: above 1, the
    // screen's backgrounds paint over one another.
    double filledScreens = 0.0;
};

Uint8 Alpha(const engine::DrawCommand& command) {
    return static_cast<Uint8>(std::lround(std::clamp(command.color.a, 0.0f, 1.0f) * 255.0f));
}

// A picture at the size the game draws it: its box, or the part of it
// that keeps the picture's shape.
UiFloor::Picture FloorPicture(const engine::DrawCommand& command) {
    const std::filesystem::path file = engine::Paths::AssetsPath() / command.sprite->path();
    SDL_FRect at{command.rect.x, command.rect.y, command.rect.width, command.rect.height};
    if (command.keepAspect && file.extension() == ".svg") {
        std::ifstream in(file);
        const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (const auto natural = engine::ReadSvgSize(document)) {
            const float scale = std::min(at.w / natural->width, at.h / natural->height);
            at = {at.x + (at.w - natural->width * scale) / 2, at.y + (at.h - natural->height * scale) / 2,
                  natural->width * scale, natural->height * scale};
        }
    }
    return {file.string(), at, Alpha(command)};
}

FloorScreen ScreenOnShow() {
    engine::DrawList list;
    engine::DrawListBuilder::Build(list);
    FloorScreen screen;
    for (const engine::DrawCommand& command : list.commands()) {
        const SDL_FRect at{command.rect.x, command.rect.y, command.rect.width, command.rect.height};
        if (command.kind == engine::DrawCommand::Kind::Text && command.text) {
            const std::string text = PlainText(*command.text);
            const int size = static_cast<int>(std::lround(command.text->fontSize() * command.scale));
            if (!text.empty() && size > 0) screen.texts.push_back({text, size, at, Alpha(command)});
        } else if (command.kind == engine::DrawCommand::Kind::Fill && command.color.a >= 1.0f) {
            screen.fills.push_back(at);
            const float width = std::min(at.x + at.w, kWidth) - std::max(at.x, 0.0f);
            const float height = std::min(at.y + at.h, kHeight) - std::max(at.y, 0.0f);
            if (width > 0.0f && height > 0.0f) screen.filledScreens += width * height / (kWidth * kHeight);
        } else if (command.kind == engine::DrawCommand::Kind::Picture && command.sprite) {
            screen.pictures.push_back(FloorPicture(command));
        }
    }
    return screen;
}

std::string FontFile() { return engine::FontAsset::FontFile(engine::FontAsset::Fallback()->regularFile()).string(); }

// The floor's time per frame for that screen, with or without its fills.
double FloorSecondsPerFrame(const FloorScreen& screen, int frames, bool withFills) {
    PrepareProcess();
    UiFloor floor;
    if (!floor.Open(screen.texts, FontFile().c_str(), screen.pictures)) return 0.0;
    if (withFills) {
        for (const SDL_FRect& fill : screen.fills) floor.AddFill(fill);
    }
    for (int i = 0; i < 10; ++i) floor.Frame();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) floor.Frame();
    const double seconds = Seconds(start);
    floor.Close();
    return seconds / frames;
}

void BM_TurnSteadyFrame(benchmark::State& state) {
    engine::SdlBackend* backend = StartScene();
    if (!backend || !OpenTurn()) {
        state.SkipWithError("the turn screen cannot open off screen");
        StopScene();
        return;
    }
    StepFrames(kSettleFrames);
    const FloorScreen screen = ScreenOnShow();
    const int secondsBefore = GameController::Instance()->CurrentTimer();

    // The frames as the game draws them: only where they changed.
    const std::uint64_t drawnBefore = backend->framesDrawn();
    long long redrawn = 0;
    const long long allocationsBefore = bench::Allocations();
    const auto start = Clock::now();
    for (auto _ : state) {
        engine::Engine::Step(kFrame);
        redrawn += backend->renderer().pixelsRedrawn();
    }
    const double perFrame = Seconds(start) / static_cast<double>(state.iterations());
    // Read before anything below allocates.
    const long long allocations = bench::Allocations() - allocationsBefore;
    const auto drawn = static_cast<double>(backend->framesDrawn() - drawnBefore);

    // The same frames drawn whole, for comparison.
    backend->set_redrawEveryFrame(true);
    const auto wholeStart = Clock::now();
    StepFrames(kWholeFrames);
    const double perWholeFrame = Seconds(wholeStart) / kWholeFrames;

    const bool stillPlaying = GameController::Instance()->IsPlaying();
    const int secondsAfter = GameController::Instance()->CurrentTimer();
    const auto texts = static_cast<double>(screen.texts.size());
    const auto fills = static_cast<double>(screen.fills.size());
    const auto pictures = static_cast<double>(screen.pictures.size());
    const double filledScreens = screen.filledScreens;
    StopScene();
    if (!stillPlaying) {
        state.SkipWithError("the turn ended while it was measured");
        return;
    }

    const double floor = FloorSecondsPerFrame(screen, 300, false);
    const double floorWithFills = FloorSecondsPerFrame(screen, 300, true);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floor * 1e6;
    state.counters["floor_ratio"] = floor > 0.0 ? perFrame / floor : 0.0;
    state.counters["floor_with_fills_ratio"] = floorWithFills > 0.0 ? perFrame / floorWithFills : 0.0;
    state.counters["whole_frame_us"] = perWholeFrame * 1e6;
    state.counters["whole_frame_floor_ratio"] = floor > 0.0 ? perWholeFrame / floor : 0.0;
    state.counters["draws_per_frame"] = drawn / iterations;
    state.counters["redrawn_screens"] = static_cast<double>(redrawn) / iterations / (kWidth * kHeight);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    state.counters["texts"] = texts;
    state.counters["fills"] = fills;
    state.counters["pictures"] = pictures;
    state.counters["filled_screens"] = filledScreens;
    state.counters["timer_s_run"] = secondsBefore - secondsAfter;
}

// The floor's start: SDL, its window, its texts and the first frame presented.
double FloorStartSeconds(const FloorScreen& screen) {
    const auto start = Clock::now();
    UiFloor floor;
    if (!floor.Open(screen.texts, FontFile().c_str(), screen.pictures)) return 0.0;
    floor.Frame();
    const double seconds = Seconds(start);
    floor.Close();
    return seconds;
}

// The first frame's screen, from a start made beforehand.
FloorScreen FirstFrameScreen() {
    if (!StartScene()) return {};
    engine::Engine::Step(kFrame);
    FloorScreen screen = ScreenOnShow();
    StopScene();
    return screen;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    PrepareProcess();
    // The very first start of the process pays for what later starts find
    // cached (fonts, pictures, the card tables): reported apart.
    const auto coldStart = Clock::now();
    engine::SdlBackend* cold = StartScene();
    if (!cold) {
        state.SkipWithError("SDL cannot start off screen");
        return;
    }
    engine::Engine::Step(kFrame);
    const double coldSeconds = Seconds(coldStart);
    StopScene();
    const FloorScreen screen = FirstFrameScreen();

    double scene = 0.0;
    double floor = 0.0;
    StartPhases phases;
    for (auto _ : state) {
        floor += FloorStartSeconds(screen);
        const auto start = Clock::now();
        engine::SdlBackend* backend = StartScene(&phases);
        if (!backend) {
            state.SkipWithError("SDL cannot start off screen");
            return;
        }
        engine::Engine::Step(kFrame); // the first frame, presented
        const double seconds = Seconds(start);
        const bool presented = backend->framesDrawn() == 1;
        StopScene();
        if (!presented) {
            state.SkipWithError("the first frame was not presented");
            return;
        }
        state.SetIterationTime(seconds);
        scene += seconds;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / iterations * 1e3;
    state.counters["floor_ratio"] = floor > 0.0 ? scene / floor : 0.0;
    state.counters["cold_ms"] = coldSeconds * 1e3;
    state.counters["window_ms"] = phases.window / iterations * 1e3;
    state.counters["scene_ms"] = phases.scene / iterations * 1e3;
    state.counters["first_frame_ms"] = (scene - phases.window - phases.scene) / iterations * 1e3;
    // The scene has the game's sounds synthesised once, on a worker thread
    // it starts as it is built: their time is off the start's path.
    constexpr int kSoundMakes = 5;
    const auto sounds = Clock::now();
    for (int i = 0; i < kSoundMakes; ++i) benchmark::DoNotOptimize(app::GameSounds::Make());
    state.counters["sounds_ms"] = Seconds(sounds) / kSoundMakes * 1e3;
    state.counters["pictures"] = static_cast<double>(screen.pictures.size());
    state.counters["texts"] = static_cast<double>(screen.texts.size());
}

// Counts the frames drawn and the allocations while a screen stands still.
void IdleFrames(benchmark::State& state, engine::SdlBackend* backend) {
    StepFrames(kSettleFrames);
    const std::uint64_t drawnBefore = backend->framesDrawn();
    const long long allocationsBefore = bench::Allocations();
    for (auto _ : state) engine::Engine::Step(kFrame);
    const long long allocations = bench::Allocations() - allocationsBefore;
    const auto drawn = static_cast<double>(backend->framesDrawn() - drawnBefore);
    const auto iterations = static_cast<double>(state.iterations());
    StopScene();
    state.counters["draws"] = drawn;
    state.counters["draws_per_frame"] = drawn / iterations;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
}

// The menu opens two seconds in and its logo first bounces at least five
// seconds after that: these frames fall before the first bounce.
void BM_MenuAtRest(benchmark::State& state) {
    engine::SdlBackend* backend = StartScene();
    if (!backend) {
        state.SkipWithError("SDL cannot start off screen");
        return;
    }
    StepFrames(3 * 60); // the splash gives way to the menu
    IdleFrames(state, backend);
}

// One bounce of the menu's logo: frames drawn, pictures rasterised anew
// (the logo is drawn scaled while it moves, and sharp once it rests) and
// allocations per frame.
void BM_MenuLogoBounce(benchmark::State& state) {
    engine::SdlBackend* backend = StartScene();
    engine::GameObject* menu = backend ? engine::Scene::Find("Canvas/MainMenu") : nullptr;
    auto* animator = menu ? menu->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        state.SkipWithError("the menu cannot open off screen");
        StopScene();
        return;
    }
    StepFrames(3 * 60 + kSettleFrames);
    const std::uint64_t drawnBefore = backend->framesDrawn();
    const std::uint64_t loadsBefore = backend->renderer().textures().loads();
    const long long allocationsBefore = bench::Allocations();
    animator->SetTrigger(engine::Animator::StringToHash("Idle"));
    for (auto _ : state) engine::Engine::Step(kFrame);
    const long long allocations = bench::Allocations() - allocationsBefore;
    const auto drawn = static_cast<double>(backend->framesDrawn() - drawnBefore);
    const auto loads = static_cast<double>(backend->renderer().textures().loads() - loadsBefore);
    const auto iterations = static_cast<double>(state.iterations());
    StopScene();
    state.counters["draws"] = drawn;
    state.counters["rasterised"] = loads;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
}

void BM_TurnSummaryWaiting(benchmark::State& state) {
    engine::SdlBackend* backend = StartScene();
    if (!backend || !OpenTurn()) {
        state.SkipWithError("the turn screen cannot open off screen");
        StopScene();
        return;
    }
    // One card found, then the turn runs out and the summary waits.
    if (!Click("Canvas/GamePanel/Turn/FoundButton")) {
        state.SkipWithError("the found button cannot be clicked");
        StopScene();
        return;
    }
    while (GameController::Instance()->IsPlaying()) StepFrames(30);
    StepFrames(kSettleFrames);
    IdleFrames(state, backend);
}

// The start first, while nothing is cached yet.
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnSteadyFrame)->Iterations(kTurnFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuAtRest)->Iterations(kIdleFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuLogoBounce)->Iterations(kBounceFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnSummaryWaiting)->Iterations(kIdleFrames)->Unit(benchmark::kMicrosecond);

} // namespace
