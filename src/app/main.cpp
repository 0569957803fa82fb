// The game's entry point: reads the command line, starts the chosen backend
// and runs the scene. `vandra --demo` plays a whole match with simulated
// players on the headless backend instead and prints what happens.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "app/DemoMatch.h"
#include "app/Scene.h"
#include "engine/core/Paths.h"
#include "engine/driver/Launcher.h"

namespace {

// Every screen of the game, placed and wired.
void BuildScene() { app::BuildScene(); }

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--demo") == 0) {
        std::printf("Vandra\nData folder: %s\n\n", engine::Paths::PersistentDataPath().string().c_str());
        return app::RunDemoMatch(stdout, static_cast<std::uint32_t>(std::time(nullptr)));
    }
    std::string error;
    auto options = engine::LaunchOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "vandra: %s\n%s\n", error.c_str(), engine::LaunchOptions::kUsage);
        return 2;
    }
    if (options->help) {
        std::puts(engine::LaunchOptions::kUsage);
        return 0;
    }
    options->windowIcon = engine::Paths::AssetsPath() / "Images" / "LogoIcon.svg";
    return engine::Launcher::Run(*options, BuildScene);
}
