// SvgSize: the natural size of an SVG document, read from its root
// element's width and height (plain numbers or pixels), or from its viewBox
// when those are missing, as the rasteriser reads them. Knowing it without
// rasterising lets a picture be rasterised once, straight at the size it is
// drawn.
//
//   if (auto size = engine::ReadSvgSize(document)) { ... size->width ... }
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct SvgSize {
    float width = 0.0f;
    float height = 0.0f;
};

// None when the document has no root element, or its size is in units
// other than pixels, or is not positive.
std::optional<SvgSize> ReadSvgSize(std::string_view document);

} // namespace engine
