#include "engine/ui/TextBlock.h"

#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

} // namespace

TextBlock::TextBlock() : m_serial(NextSerial()) {}

void TextBlock::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text.assign(text);
    Touch();
}

void TextBlock::SetFont(std::shared_ptr<const FontAsset> font) {
    if (m_font == font) return;
    m_font = std::move(font);
    Touch();
}

const FontAsset& TextBlock::EffectiveFont() const { return m_font ? *m_font : *FontAsset::Fallback(); }

void TextBlock::SetMaterial(std::shared_ptr<const Material> material) {
    if (m_material == material) return;
    m_material = std::move(material);
    Touch();
}

const Material& TextBlock::EffectiveMaterial() const { return m_material ? *m_material : EffectiveFont().material(); }

void TextBlock::SetFontSize(float size) {
    if (m_fontSize == size || size <= 0.0f) return;
    m_fontSize = size;
    Touch();
}

void TextBlock::SetBold(bool bold) {
    if (m_bold == bold) return;
    m_bold = bold;
    Touch();
}

void TextBlock::SetMarkup(bool markup) {
    if (m_markup == markup) return;
    m_markup = markup;
    Touch();
}

void TextBlock::SetWordWrap(bool wrap) {
    if (m_wordWrap == wrap) return;
    m_wordWrap = wrap;
    Touch();
}

void TextBlock::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (m_horizontal == horizontal && m_vertical == vertical) return;
    m_horizontal = horizontal;
    m_vertical = vertical;
    Touch();
}

bool TextBlock::IsBuiltFrom(float wrapWidth) const {
    return m_everBuilt && m_built.text == m_text && m_built.font.lock().get() == &EffectiveFont() &&
           m_built.material == EffectiveMaterial() && m_built.fontSize == m_fontSize &&
           m_built.wrapWidth == wrapWidth && m_built.bold == m_bold && m_built.markup == m_markup &&
           m_built.horizontal == m_horizontal && m_built.vertical == m_vertical &&
           m_built.measurerGeneration == TextMeasurer::generation();
}

const TextLayout& TextBlock::Layout(float width) const {
    const float wrapWidth = m_wordWrap ? width : 0.0f;
    if (m_layoutValid && m_built.wrapWidth == wrapWidth && m_built.measurerGeneration == TextMeasurer::generation()) {
        return m_layout;
    }
    m_layoutValid = true;
    if (IsBuiltFrom(wrapWidth)) return m_layout;
    TextLayout::Style style{&EffectiveFont(), m_fontSize, m_bold};
    RichTextParser::Parse(m_text, m_markup, m_paragraphs);
    m_layout.Rebuild(m_paragraphs, style, wrapWidth, TextMeasurer::Current());
    m_built.text = m_text;
    m_built.font = m_font ? m_font : FontAsset::Fallback();
    m_built.material = EffectiveMaterial();
    m_built.fontSize = m_fontSize;
    m_built.wrapWidth = wrapWidth;
    m_built.bold = m_bold;
    m_built.markup = m_markup;
    m_built.horizontal = m_horizontal;
    m_built.vertical = m_vertical;
    m_built.measurerGeneration = TextMeasurer::generation();
    m_everBuilt = true;
    m_serial = NextSerial();
    return m_layout;
}

float TextBlock::HorizontalOffset(float width, float boxWidth) const {
    switch (m_horizontal) {
    case HorizontalAlignment::Left: return 0.0f;
    case HorizontalAlignment::Center: return (boxWidth - width) * 0.5f;
    case HorizontalAlignment::Right: return boxWidth - width;
    }
    return 0.0f;
}

float TextBlock::TopOffset(float blockHeight, float boxHeight) const {
    switch (m_vertical) {
    case VerticalAlignment::Top: return 0.0f;
    case VerticalAlignment::Middle: return (boxHeight - blockHeight) * 0.5f;
    case VerticalAlignment::Bottom: return boxHeight - blockHeight;
    }
    return 0.0f;
}

} // namespace engine
