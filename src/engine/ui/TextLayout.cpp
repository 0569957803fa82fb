#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

struct Piece {
    std::string_view text;
    bool bold;
};

struct Word {
    std::vector<Piece> pieces;
    float width = 0.0f;
    bool spaceBefore = false;
    bool spaceBold = false;
};

std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Builds lines of one paragraph; words come in order, each measured.
class LineBuilder {
public:
    LineBuilder(std::vector<TextLine>& lines, const TextLayout::Style& style, const TextMeasurer& measurer,
                float available)
        : m_lines(lines), m_style(style), m_measurer(measurer), m_available(available) {}

    float Measure(std::string_view text, bool bold) const {
        return m_measurer.Width(text, *m_style.font, bold || m_style.bold, m_style.size);
    }

    void Begin(bool listItem) {
        NextLine();
        m_indent = 0.0f;
        m_x = 0.0f;
        m_hasWord = false;
        m_canMerge = false;
        if (listItem) {
            Append(TextLayout::kBullet, false, Measure(TextLayout::kBullet, false));
            m_indent = Measure(std::string(TextLayout::kBullet) + " ", false);
            m_x = m_indent;
            m_canMerge = false; // the item's text starts after a gap
        }
    }

    void AddWord(const Word& word) {
        float space = (word.spaceBefore && m_hasWord) ? Measure(" ", word.spaceBold) : 0.0f;
        if (m_hasWord && m_x + space + word.width > m_available) {
            NewLine();
            space = 0.0f;
        }
        if (space > 0.0f) Append(" ", word.spaceBold, space);
        if (!m_hasWord && m_x + word.width > m_available) {
            AddCutWord(word);
        } else {
            for (const Piece& piece : word.pieces) Append(piece.text, piece.bold, Measure(piece.text, piece.bold));
        }
        m_hasWord = true;
    }

private:
    // Lines kept from the last layout are reused, with their runs' storage.
    void NextLine() {
        if (m_used == m_lines.size()) m_lines.emplace_back();
        TextLine& line = m_lines[m_used++];
        line.runs.clear();
        line.width = 0.0f;
    }

    void NewLine() {
        NextLine();
        m_x = m_indent;
        m_hasWord = false;
        m_canMerge = false;
    }

    // A word too wide for a line of its own goes code point by code point.
    void AddCutWord(const Word& word) {
        bool begun = false;
        for (const Piece& piece : word.pieces) {
            for (std::size_t i = 0; i < piece.text.size();) {
                const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(piece.text[i])),
                                               piece.text.size() - i);
                const std::string_view point = piece.text.substr(i, n);
                const float width = Measure(point, piece.bold);
                if (m_x > m_indent && m_x + width > m_available) {
                    NewLine();
                    m_cutAWord = m_cutAWord || begun;
                }
                begun = true;
                Append(point, piece.bold, width);
                m_hasWord = true;
                i += n;
            }
        }
    }

    void Append(std::string_view text, bool bold, float width) {
        TextLine& line = m_lines[m_used - 1];
        if (m_canMerge && !line.runs.empty() && line.runs.back().bold == bold) {
            line.runs.back().text.append(text);
            line.runs.back().width += width;
        } else {
            line.runs.push_back(TextRun{std::string(text), bold, m_x, width});
        }
        m_x += width;
        line.width = m_x;
        m_canMerge = true;
    }

public:
    // Lines begun so far; the layout keeps exactly these.
    std::size_t used() const { return m_used; }
    // Some word went on over a line break.
    bool cutAWord() const { return m_cutAWord; }

private:
    std::vector<TextLine>& m_lines;
    std::size_t m_used = 0;
    const TextLayout::Style& m_style;
    const TextMeasurer& m_measurer;
    float m_available;
    float m_indent = 0.0f;
    float m_x = 0.0f;
    bool m_hasWord = false;
    bool m_canMerge = false;
    bool m_cutAWord = false;
};

// The paragraph's words into `words`, reusing the entries (and their
// pieces' storage) of earlier calls; returns how many there are.
std::size_t SplitWords(const TextParagraph& paragraph, const LineBuilder& builder, std::vector<Word>& words) {
    std::size_t count = 0;
    bool pendingSpace = false;
    bool pendingSpaceBold = false;
    bool inWord = false;
    for (const TextSpan& span : paragraph.spans) {
        const std::string_view text = span.text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == ' ') {
                pendingSpace = true;
                pendingSpaceBold = span.bold;
                inWord = false;
                ++i;
                continue;
            }
            const std::size_t end = std::min(text.find(' ', i), text.size());
            if (!inWord) {
                if (count == words.size()) words.emplace_back();
                Word& word = words[count++];
                word.pieces.clear();
                word.width = 0.0f;
                word.spaceBefore = pendingSpace;
                word.spaceBold = pendingSpaceBold;
                pendingSpace = false;
                inWord = true;
            }
            const std::string_view piece = text.substr(i, end - i);
            words[count - 1].pieces.push_back(Piece{piece, span.bold});
            words[count - 1].width += builder.Measure(piece, span.bold);
            i = end;
        }
    }
    return count;
}

} // namespace

TextLayout TextLayout::Build(const std::vector<TextParagraph>& paragraphs, const Style& style, float wrapWidth,
                             const TextMeasurer& measurer) {
    TextLayout layout;
    layout.Rebuild(paragraphs, style, wrapWidth, measurer);
    return layout;
}

void TextLayout::Rebuild(const std::vector<TextParagraph>& paragraphs, const Style& style, float wrapWidth,
                         const TextMeasurer& measurer) {
    m_lineHeight = 0.0f;
    m_width = 0.0f;
    m_cutsAWord = false;
    if (!style.font) {
        m_lines.clear();
        return;
    }
    // Words are only needed while laying out: one list, reused by every layout.
    static thread_local std::vector<Word> words;
    const float available = wrapWidth > 0.0f ? wrapWidth : std::numeric_limits<float>::infinity();
    LineBuilder builder(m_lines, style, measurer, available);
    for (const TextParagraph& paragraph : paragraphs) {
        builder.Begin(paragraph.listItem);
        const std::size_t count = SplitWords(paragraph, builder, words);
        for (std::size_t i = 0; i < count; ++i) builder.AddWord(words[i]);
    }
    m_lines.resize(builder.used());
    m_cutsAWord = builder.cutAWord();
    m_lineHeight = measurer.LineHeight(*style.font, style.size);
    for (const TextLine& line : m_lines) m_width = std::max(m_width, line.width);
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0) text += '\n';
        for (const TextRun& run : m_lines[i].runs) text += run.text;
    }
    return text;
}

} // namespace engine
