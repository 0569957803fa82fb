#include "engine/backend/sdl/SvgSize.h"

#include <charconv>

namespace engine {
namespace {

// The value of a quoted attribute of the tag, or none.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by a space, followed by '='.
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                       tag[at - 1] == '\r');
        std::size_t next = at + name.size();
        while (next < tag.size() && tag[next] == ' ') ++next;
        if (!starts || next >= tag.size() || tag[next] != '=') continue;
        ++next;
        while (next < tag.size() && tag[next] == ' ') ++next;
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) return std::nullopt;
        const char quote = tag[next];
        const std::size_t end = tag.find(quote, next + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(next + 1, end - next - 1);
    }
    return std::nullopt;
}

// Reads a number at the front of text, skipping spaces and commas before it.
std::optional<float> TakeNumber(std::string_view& text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == ',')) ++start;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// A length in pixels: a plain number or one ending in "px".
std::optional<float> Pixels(std::string_view text) {
    const std::optional<float> value = TakeNumber(text);
    if (!value || !(text.empty() || text == "px")) return std::nullopt;
    return value;
}

} // namespace

std::optional<SvgSize> ReadSvgSize(std::string_view document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(open, close - open);

    SvgSize size;
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (width && height) {
        const auto w = Pixels(*width);
        const auto h = Pixels(*height);
        if (!w || !h) return std::nullopt;
        size = {*w, *h};
    } else if (const auto box = Attribute(tag, "viewBox")) {
        std::string_view numbers = *box;
        const auto x = TakeNumber(numbers);
        const auto y = TakeNumber(numbers);
        const auto w = TakeNumber(numbers);
        const auto h = TakeNumber(numbers);
        if (!x || !y || !w || !h) return std::nullopt;
        size = {*w, *h};
    }
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) return std::nullopt;
    return size;
}

} // namespace engine
