// Key: the keys the interface reacts to. Tab (with Shift: backwards) and
// the arrows move the selection, Enter and Space press the selected
// control, Escape goes back; the letters A to Z are for key shortcuts
// (KeyShortcut) and F11 switches the window to full screen and back.
//
// Names are those of the scripted driver's "key" command: "Tab",
// "ShiftTab", "Up", "Down", "Left", "Right", "Enter", "Space", "Escape",
// the capital letters "A" to "Z", and "F11".
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The letters are contiguous, A to Z, so that a letter's key is Key::A
// plus its place in the alphabet.
enum class Key {
    Tab, ShiftTab, Up, Down, Left, Right, Enter, Space, Escape,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F11,
};

// The key of a name, matched exactly; "Return" and "Esc" are accepted too.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// The key of a letter, capital or small; none for anything else.
std::optional<Key> KeyOfLetter(char letter);

// Keys whose auto-repeat means something: holding an arrow or Tab walks
// the selection. A repeat of any other key is ignored, so a key held down
// presses its control once.
bool RepeatsWhenHeld(Key key);

} // namespace engine
