#include "engine/driver/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/driver/SceneDump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputQueue.h"
#include "engine/ui/Key.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseCount(std::string_view text, long long& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && count >= 0;
}

bool ParseSeconds(std::string_view text, double& seconds) {
    // from_chars for doubles, without locale effects.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0.0;
}

void PushPointer(InputEvent::Kind kind, Vector2 at) {
    InputEvent event;
    event.kind = kind;
    event.position = at;
    InputQueue::Push(event);
}

} // namespace

ScriptDriver::ScriptDriver(Restart restart, std::ostream& out, std::ostream& errors)
    : m_restart(std::move(restart)), m_out(out), m_errors(errors) {}

int ScriptDriver::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        m_errors << file.string() << ": the script cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Run(text.str(), file.string());
}

int ScriptDriver::Run(std::string_view script, std::string_view sourceName) {
    m_source = sourceName;
    m_failed = false;
    std::vector<Command> commands;
    if (!Parse(script, commands)) return 1;
    for (const Command& command : commands) {
        if (!Execute(command) || Engine::quitRequested()) break;
    }
    return m_failed ? 1 : 0;
}

bool ScriptDriver::Fail(int line, const std::string& message) {
    m_errors << m_source << ":" << line << ": " << message << "\n";
    m_failed = true;
    return false;
}

bool ScriptDriver::Parse(std::string_view script, std::vector<Command>& commands) {
    int line = 0;
    std::size_t start = 0;
    while (start <= script.size()) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string_view text = Trim(script.substr(start, end - start));
        start = end + 1;
        ++line;
        if (text.empty() || text.front() == '#') continue;
        const std::size_t space = text.find_first_of(" \t");
        const std::string_view name = text.substr(0, space);
        const std::string_view argument =
            space == std::string_view::npos ? std::string_view() : Trim(text.substr(space));
        Command command;
        command.line = line;
        command.argument = argument;
        const bool takesArgument = name == "wait" || name == "frames" || name == "click" || name == "key" ||
                                   name == "screenshot";
        if (name == "wait") {
            double seconds = 0.0;
            if (!ParseSeconds(argument, seconds)) {
                return Fail(line, "wait needs a number of seconds, not '" + command.argument + "'");
            }
            command.kind = Kind::Wait;
            command.frames = static_cast<long long>(std::ceil(seconds / kFrameSeconds - 1e-6));
        } else if (name == "frames") {
            if (!ParseCount(argument, command.frames)) {
                return Fail(line, "frames needs a whole number, not '" + command.argument + "'");
            }
            command.kind = Kind::Frames;
        } else if (name == "click") {
            command.kind = Kind::Click;
        } else if (name == "key") {
            if (!KeyFromName(argument)) {
                return Fail(line, "unknown key '" + command.argument +
                                      "' (keys: Tab, ShiftTab, Up, Down, Left, Right, Enter, Space, Escape, A to Z, F11)");
            }
            command.kind = Kind::Key;
        } else if (name == "screenshot") {
            command.kind = Kind::Screenshot;
        } else if (name == "dump" || name == "restart" || name == "quit") {
            if (!argument.empty()) return Fail(line, std::string(name) + " takes no argument");
            command.kind = name == "dump" ? Kind::Dump : name == "restart" ? Kind::Restart : Kind::Quit;
        } else {
            return Fail(line, "unknown command '" + std::string(name) +
                                  "' (commands: wait, frames, click, key, screenshot, dump, restart, quit)");
        }
        if (takesArgument && argument.empty()) return Fail(line, std::string(name) + " needs an argument");
        commands.push_back(std::move(command));
    }
    return true;
}

void ScriptDriver::StepFrames(long long frames) {
    for (long long i = 0; i < frames && !Engine::quitRequested(); ++i) Engine::Step(kFrameSeconds);
}

bool ScriptDriver::Execute(const Command& command) {
    switch (command.kind) {
    case Kind::Wait:
    case Kind::Frames: StepFrames(command.frames); return true;
    case Kind::Click: {
        GameObject* target = Scene::Find(command.argument);
        if (!target) return Fail(command.line, "no object at '" + command.argument + "'");
        if (!target->activeInHierarchy()) return Fail(command.line, "'" + command.argument + "' is not active");
        const Canvas* canvas = Canvas::Of(target);
        const auto* rect = target->GetComponent<RectTransform>();
        if (!canvas || !rect) return Fail(command.line, "'" + command.argument + "' is not on a canvas");
        const Vector2 centre = canvas->CanvasToScreen(rect->CanvasRect().center());
        PushPointer(InputEvent::Kind::PointerDown, centre);
        PushPointer(InputEvent::Kind::PointerUp, centre);
        StepFrames(1);
        // As with a real pointer, whatever is on top takes the press; say so when it was not the target.
        const Selectable* pressed = UiSystem::lastPressedControl();
        bool reached = false;
        for (const GameObject* o = target; o && pressed && !reached; o = o->parent()) {
            reached = o == pressed->gameObject();
        }
        if (!reached) {
            m_errors << m_source << ":" << command.line << ": note: the press at the centre of '" << command.argument
                     << "' reached ";
            if (pressed) {
                m_errors << "'" << pressed->gameObject()->Path() << "'\n";
            } else {
                m_errors << "no control\n";
            }
        }
        return true;
    }
    case Kind::Key: {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = *KeyFromName(command.argument);
        InputQueue::Push(event);
        StepFrames(1);
        return true;
    }
    case Kind::Screenshot: {
        Backend* backend = Engine::backend();
        if (backend && backend->IsHeadless()) {
            m_errors << m_source << ":" << command.line << ": note: the headless backend draws nothing; '"
                     << command.argument << "' not written (run without --headless, with SDL_VIDEODRIVER=offscreen)\n";
            return true;
        }
        if (!backend || !backend->SaveScreenshot(command.argument)) {
            return Fail(command.line, "the screenshot '" + command.argument + "' cannot be written");
        }
        return true;
    }
    case Kind::Dump: m_out << SceneDump::Line() << "\n" << std::flush; return true;
    case Kind::Restart:
        InputQueue::Clear();
        if (!m_restart || !m_restart()) return Fail(command.line, "the game cannot be started again");
        return true;
    case Kind::Quit: return false;
    }
    return true;
}

} // namespace engine
