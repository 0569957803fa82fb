// TextGraphic: the base of the two labels, Label (plain text) and
// RichTextLabel (markup). It draws its text in its colour inside its
// rectangle, wrapped to the rectangle's width unless wrapping is off;
// text that does not fit overflows downwards and reports it, as it reports
// a word too wide for the rectangle that had to be cut across two lines.
//
//   label->set_text("Round 2");
//   label->set_fontSize(48);
//   label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
//   label->preferredHeight();   // the height its lines need at its width
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace engine {

class TextGraphic : public Graphic {
public:
    const std::string& text() const { return m_block.text(); }
    void set_text(std::string_view text) { m_block.SetText(text); }

    // Null means the fallback font.
    const std::shared_ptr<const FontAsset>& font() const { return m_block.font(); }
    // A new font drops a shared material: the font's own applies until one is set again.
    void set_font(std::shared_ptr<const FontAsset> font);
    // The material the text is drawn with: the shared one, else the font's.
    std::shared_ptr<const Material> fontSharedMaterial() const;
    void set_fontSharedMaterial(std::shared_ptr<const Material> material) { m_block.SetMaterial(std::move(material)); }

    float fontSize() const { return m_block.fontSize(); }
    void set_fontSize(float size) { m_block.SetFontSize(size); }
    bool bold() const { return m_block.bold(); }
    void set_bold(bool bold) { m_block.SetBold(bold); }
    bool wordWrap() const { return m_block.wordWrap(); }
    void set_wordWrap(bool wrap) { m_block.SetWordWrap(wrap); }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        m_block.SetAlignment(horizontal, vertical);
    }

    // The layout at the current width of the rectangle.
    const TextLayout& layout() const;
    float preferredHeight() const { return layout().height(); }
    float preferredWidth() const { return layout().width(); }
    // The text needs more room than the rectangle gives.
    bool IsOverflowing() const;
    // A word is wider than the rectangle and is cut across two lines: the
    // lines may fit, but the word no longer reads as one.
    bool CutsAWord() const { return layout().cutsAWord(); }

    const TextBlock& block() const { return m_block; }

    void AppendTo(DrawList& list, const DrawState& state) const override;

protected:
    explicit TextGraphic(bool markup);

private:
    float BoxWidth() const;

    TextBlock m_block;
};

} // namespace engine
