// TextLayout: paragraphs of styled spans broken into lines that fit a width.
//
// Lines break between words (at spaces); a word wider than the whole width
// is cut between code points, and the layout says so (cutsAWord), since a
// word cut in pieces reads badly even where the lines fit their box. A list item starts with a bullet and its
// wrapped lines keep the indent of its text. Positions are in canvas units
// from the block's top-left corner; alignment is applied when drawing.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"

namespace engine {

class FontAsset;
class TextMeasurer;

struct TextRun {
    std::string text;
    bool bold = false;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
};

class TextLayout {
public:
    static constexpr const char* kBullet = "\xE2\x80\xA2"; // U+2022

    struct Style {
        const FontAsset* font = nullptr;
        float size = 32.0f;
        bool bold = false; // the whole text is bold
    };

    // wrapWidth <= 0: lines break only at line breaks.
    static TextLayout Build(const std::vector<TextParagraph>& paragraphs, const Style& style, float wrapWidth,
                            const TextMeasurer& measurer);
    // The same in place, reusing this layout's storage: laying out a text
    // that needs no more lines or runs than before allocates nothing.
    void Rebuild(const std::vector<TextParagraph>& paragraphs, const Style& style, float wrapWidth,
                 const TextMeasurer& measurer);

    const std::vector<TextLine>& lines() const { return m_lines; }
    float lineHeight() const { return m_lineHeight; }
    // The widest line.
    float width() const { return m_width; }
    float height() const { return m_lineHeight * static_cast<float>(m_lines.size()); }
    // Some word was wider than the whole width and runs on over a line break.
    bool cutsAWord() const { return m_cutsAWord; }

    // The lines' text joined by line breaks, markup gone (tests, dumps).
    std::string PlainText() const;

private:
    std::vector<TextLine> m_lines;
    float m_lineHeight = 0.0f;
    float m_width = 0.0f;
    bool m_cutsAWord = false;
};

} // namespace engine
