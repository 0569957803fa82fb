#include "engine/ui/Key.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 12> kNames{{
    {"Tab", Key::Tab},
    {"ShiftTab", Key::ShiftTab},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"F11", Key::F11},
    {"Return", Key::Enter},
    {"Esc", Key::Escape},
}};

// Each letter's name is its one-character view into this text.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1 && kLetters.find(name.front()) != std::string_view::npos) return KeyOfLetter(name.front());
    for (const auto& [text, key] : kNames) {
        if (text == name) return key;
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const int letter = static_cast<int>(key) - static_cast<int>(Key::A);
    if (letter >= 0 && letter < static_cast<int>(kLetters.size())) {
        return kLetters.substr(static_cast<std::size_t>(letter), 1);
    }
    for (const auto& [text, k] : kNames) {
        if (k == key) return text;
    }
    return {};
}

std::optional<Key> KeyOfLetter(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A'));
}

bool RepeatsWhenHeld(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right: return true;
    default: return false;
    }
}

} // namespace engine
