// LaunchOptions: the program's command line.
//
//   vandra [--headless] [--script FILE] [--data DIR] [--locale NAME] [--seed N] [--link URL]
//
// --headless runs without any display; --script runs the commands of FILE
// (see ScriptDriver) after the game has started; --data sets the persistent
// data folder; --locale overrides the device locale ("el_GR"); --seed makes
// the random draws repeat; --link is the address the game was opened with
// (the app link). "--name=value" is accepted too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DeviceLocale.h"

namespace engine {

struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<DeviceLocale::Locale> locale;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> appLink;
    // The window's icon, a picture file (see SdlBackend::Options): the
    // program's own, set by main, not by the command line.
    std::filesystem::path windowIcon;

    static constexpr const char* kUsage =
        "usage: vandra [--headless] [--script FILE] [--data DIR] [--locale NAME] [--seed N] [--link URL]";

    // The options of an argument list (without the program name), or none
    // with the reason in error.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::optional<LaunchOptions> Parse(int argc, char** argv, std::string& error);

    // Applies the data folder, the locale and the seed (again at a restart).
    void Apply() const;
};

} // namespace engine
