// InputEvent: one event of the player's input as the backends hand it to
// the interface: a pointer (mouse button or finger) going down, moving or
// going up, a wheel turn, or a key (pressed, or repeated while held down).
// Positions are screen pixels.
#pragma once

#include "engine/ui/Key.h"
#include "engine/ui/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown };

    Kind kind = Kind::PointerMove;
    Vector2 position;
    // The mouse is pointer 0; fingers have their own ids.
    long long pointer = 0;
    // Notches; positive scrolls towards the top of a list.
    float wheel = 0.0f;
    Key key = Key::Tab;
    // The platform's auto-repeat of a key held down (see RepeatsWhenHeld).
    bool repeat = false;
};

} // namespace engine
