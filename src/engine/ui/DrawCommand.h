// DrawCommand: one thing to draw this frame, in screen pixels, as the
// interface hands it to the backend's renderer: a filled rectangle, a
// picture (plain or nine-sliced) or a block of text. Commands compare equal
// when they would draw the same pixels, which is how the renderer knows a
// frame changed nothing.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite;
class TextBlock;

struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Picture, Text };

    Kind kind = Kind::Fill;
    // Where it goes; for text, the label's rectangle (the text is aligned in it).
    Rect rect;
    // Tint times the picture's or text's own colour; alpha is final.
    Color color;
    // Pixels outside the clip are not drawn; a soft mask fades the clip's
    // top and bottom bands of the given heights instead of cutting them.
    bool clipped = false;
    Rect clip;
    float fadeTop = 0.0f;
    float fadeBottom = 0.0f;

    const Sprite* sprite = nullptr; // Picture
    bool sliced = false;
    bool keepAspect = false; // fitted inside rect, centred, in its own shape
    // Screen pixels per canvas unit: text sizes and nine-slice borders scale by it.
    float scale = 1.0f;

    const TextBlock* text = nullptr; // Text
    std::uint64_t textSerial = 0;    // changes whenever the block's text or layout does

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

} // namespace engine
