// TextBlock: a text with its style and its cached layout: what a label
// hands to the renderer. The layout is rebuilt only when the text, the
// font, the size, the style, the width or the measurer has changed since it
// was last built, so that a steady frame neither measures nor allocates, and
// a text set to something else and back within a frame costs nothing.
//
// serial() changes whenever the layout is rebuilt, that is whenever what the
// block draws changes; the renderer keys its cached texture on it. Serials
// are unique across all blocks. Read it after Layout().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/FontAsset.h"
#include "engine/ui/Material.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class TextBlock {
public:
    TextBlock();

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);

    // Null means the fallback font.
    const std::shared_ptr<const FontAsset>& font() const { return m_font; }
    void SetFont(std::shared_ptr<const FontAsset> font);
    const FontAsset& EffectiveFont() const;

    // Null means the font's own material.
    const std::shared_ptr<const Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<const Material> material);
    const Material& EffectiveMaterial() const;

    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    bool bold() const { return m_bold; }
    void SetBold(bool bold);
    bool markup() const { return m_markup; }
    void SetMarkup(bool markup);
    bool wordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);
    HorizontalAlignment horizontalAlignment() const { return m_horizontal; }
    VerticalAlignment verticalAlignment() const { return m_vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    // The layout for a box of that width (wrapping only if wordWrap).
    const TextLayout& Layout(float width) const;
    std::uint64_t serial() const { return m_serial; }

    // The layout built last (what the renderer draws).
    const TextLayout& currentLayout() const { return m_layout; }

    // Where something of that width starts inside a box (by the horizontal
    // alignment), where a line starts, and where the block's top is.
    float HorizontalOffset(float width, float boxWidth) const;
    float LineOffset(const TextLine& line, float boxWidth) const { return HorizontalOffset(line.width, boxWidth); }
    float TopOffset(float blockHeight, float boxHeight) const;

private:
    // What the current layout was built from.
    struct BuiltFrom {
        std::string text;
        // Weak, so that a replaced font can be unloaded; its storage is never
        // reused while the weak reference lives, so the comparison stays sound.
        std::weak_ptr<const FontAsset> font;
        Material material;
        float fontSize = 0.0f;
        float wrapWidth = 0.0f;
        bool bold = false;
        bool markup = false;
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
        VerticalAlignment vertical = VerticalAlignment::Top;
        std::uint64_t measurerGeneration = 0;
    };
    bool IsBuiltFrom(float wrapWidth) const;
    void Touch() { m_layoutValid = false; }

    std::string m_text;
    std::shared_ptr<const FontAsset> m_font;
    std::shared_ptr<const Material> m_material;
    float m_fontSize = 32.0f;
    bool m_bold = false;
    bool m_markup = false;
    bool m_wordWrap = true;
    HorizontalAlignment m_horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_vertical = VerticalAlignment::Top;

    mutable std::uint64_t m_serial = 0;
    // Kept from one layout to the next, so that a new text reuses their storage.
    mutable std::vector<TextParagraph> m_paragraphs;
    mutable TextLayout m_layout;
    mutable bool m_layoutValid = false;
    mutable bool m_everBuilt = false;
    mutable BuiltFrom m_built;
};

} // namespace engine
