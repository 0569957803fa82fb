// ScriptDriver: plays a running game from a script, the same on the
// headless and the SDL backend. One command a line; blank lines and lines
// starting with "#" are skipped:
//
//   wait SECONDS     advance game time, in frames of 1/60 s (rounded up)
//   frames N         advance N frames of 1/60 s
//   click PATH       press and release the pointer on the centre of the
//                    object at that scene path (Canvas/MainMenu/PlayButton),
//                    exactly as a player would, then run one frame
//   key NAME         press a key (Tab, ShiftTab, Up, Down, Left, Right,
//                    Enter, Space, Escape, a capital letter A to Z, F11),
//                    then run one frame
//   screenshot FILE  write the current frame to a PNG file (SDL backend;
//                    the headless one draws nothing and says so)
//   dump             write one line of JSON describing the screen (SceneDump)
//   restart          end the game and start it again with the same options
//   quit             stop here
//
// Every line is checked before the first one runs; an unknown command, a
// malformed argument, a path that names no active object on a canvas, or a
// screenshot that cannot be written stops the run with the file and line
// named, and Run returns 1. A script that ends, or quits, returns 0; so does
// a game that quits by itself during the script.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Ends the running game and starts it anew; false when it cannot.
    using Restart = std::function<bool()>;

    ScriptDriver(Restart restart, std::ostream& out, std::ostream& errors);

    int RunFile(const std::filesystem::path& file);
    int Run(std::string_view script, std::string_view sourceName);

private:
    enum class Kind { Wait, Frames, Click, Key, Screenshot, Dump, Restart, Quit };
    struct Command {
        int line = 0;
        Kind kind = Kind::Dump;
        long long frames = 0;
        std::string argument;
    };

    bool Parse(std::string_view script, std::vector<Command>& commands);
    // False when the run must stop; m_failed tells whether it failed.
    bool Execute(const Command& command);
    bool Fail(int line, const std::string& message);
    void StepFrames(long long frames);

    Restart m_restart;
    std::ostream& m_out;
    std::ostream& m_errors;
    std::string m_source;
    bool m_failed = false;
};

} // namespace engine
