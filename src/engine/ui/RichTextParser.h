// RichTextParser: turns a label's text into paragraphs of styled spans.
//
// The markup the interface texts use: "<b>" and "</b>" around bold text (a
// bold part may run over line breaks), "\n" between paragraphs, and a
// paragraph that starts with "> " is a list item (drawn with a bullet and
// a hanging indent). Any other "<...>" is ordinary text, and so is an
// unmatched "</b>". Without markup (plain labels) only line breaks count.
//
//   RichTextParser::Parse("<b>Rules</b>\n> Describe", true)
//     -> [{spans: [{"Rules", bold}]}, {listItem, spans: [{"Describe"}]}]
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
    std::string text;
    bool bold = false;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

struct TextParagraph {
    bool listItem = false;
    std::vector<TextSpan> spans;
    friend bool operator==(const TextParagraph&, const TextParagraph&) = default;
};

class RichTextParser {
public:
    static std::vector<TextParagraph> Parse(std::string_view text, bool markup);
    // The same into paragraphs kept from an earlier parse, reusing their
    // storage: parsing a text no longer than before allocates nothing.
    static void Parse(std::string_view text, bool markup, std::vector<TextParagraph>& paragraphs);
};

} // namespace engine
