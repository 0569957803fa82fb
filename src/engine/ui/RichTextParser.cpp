#include "engine/ui/RichTextParser.h"

namespace engine {
namespace {

constexpr std::string_view kBoldOpen = "<b>";
constexpr std::string_view kBoldClose = "</b>";
constexpr std::string_view kListMarker = "> ";

void AddText(TextParagraph& paragraph, std::string_view text, bool bold) {
    if (text.empty()) return;
    if (!paragraph.spans.empty() && paragraph.spans.back().bold == bold) {
        paragraph.spans.back().text.append(text);
    } else {
        paragraph.spans.push_back(TextSpan{std::string(text), bold});
    }
}

} // namespace

std::vector<TextParagraph> RichTextParser::Parse(std::string_view text, bool markup) {
    std::vector<TextParagraph> paragraphs;
    Parse(text, markup, paragraphs);
    return paragraphs;
}

void RichTextParser::Parse(std::string_view text, bool markup, std::vector<TextParagraph>& paragraphs) {
    std::size_t count = 0;
    bool bold = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::size_t length = end == std::string_view::npos ? std::string_view::npos : end - start;
        std::string_view line = text.substr(start, length);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // Paragraphs and their spans kept from the last parse are reused.
        if (count == paragraphs.size()) paragraphs.emplace_back();
        TextParagraph& paragraph = paragraphs[count++];
        paragraph.spans.clear();
        paragraph.listItem = false;
        if (markup && line.starts_with(kListMarker)) {
            paragraph.listItem = true;
            line.remove_prefix(kListMarker.size());
        }
        std::size_t plainFrom = 0;
        for (std::size_t i = 0; markup && i < line.size();) {
            const std::string_view rest = line.substr(i);
            const bool opens = !bold && rest.starts_with(kBoldOpen);
            const bool closes = bold && rest.starts_with(kBoldClose);
            if (!opens && !closes) {
                ++i;
                continue;
            }
            AddText(paragraph, line.substr(plainFrom, i - plainFrom), bold);
            bold = opens;
            i += opens ? kBoldOpen.size() : kBoldClose.size();
            plainFrom = i;
        }
        AddText(paragraph, line.substr(plainFrom), bold);

        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    paragraphs.resize(count);
}

} // namespace engine
