#include "engine/driver/Launcher.h"

#include <iostream>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/ui/InputQueue.h"

namespace engine {

bool Launcher::Start(const LaunchOptions& options, const BuildScene& build, std::ostream& errors) {
    Engine::Reset();
    InputQueue::Clear();
    options.Apply();
    std::unique_ptr<Backend> backend;
    if (options.headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        std::string error;
        SdlBackend::Options window;
        window.iconFile = options.windowIcon;
        backend = SdlBackend::Create(window, error);
        if (!backend) {
            errors << "vandra: " << error << "\n";
            return false;
        }
    }
    Engine::Start(std::move(backend));
    if (build) build();
    return true;
}

int Launcher::Run(const LaunchOptions& options, const BuildScene& build) {
    return Run(options, build, std::cout, std::cerr);
}

int Launcher::Run(const LaunchOptions& options, const BuildScene& build, std::ostream& out, std::ostream& errors) {
    if (!Start(options, build, errors)) return 1;
    int exitCode = 0;
    if (options.script) {
        ScriptDriver driver([&] { return Start(options, build, errors); }, out, errors);
        exitCode = driver.RunFile(*options.script);
    } else {
        exitCode = Engine::Run();
    }
    Engine::Reset();
    return exitCode;
}

} // namespace engine
