#include "app/FitTextSize.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace app {
namespace {

// Small enough that a title loses no more size than it must.
constexpr float kStep = 2.0f;

// Words as the lines show them: a word cut across two lines counts twice.
std::size_t WordCount(const engine::TextLayout& layout) {
    std::size_t words = 0;
    for (const engine::TextLine& line : layout.lines()) {
        bool inWord = false;
        for (const engine::TextRun& run : line.runs) {
            for (const char c : run.text) {
                if (c == ' ') {
                    inWord = false;
                } else if (!inWord) {
                    inWord = true;
                    ++words;
                }
            }
        }
    }
    return words;
}

bool SameFont(const std::weak_ptr<const engine::FontAsset>& fitted, const std::shared_ptr<const engine::FontAsset>& font) {
    return !fitted.owner_before(font) && !font.owner_before(fitted);
}

} // namespace

void FitTextSize::Awake() {
    m_text = gameObject()->GetComponent<engine::TextGraphic>();
    if (m_text) m_maxSize = m_text->fontSize();
}

void FitTextSize::Update() {
    if (!m_text) return;
    const engine::Vector2 box = engine::RectTransform::Of(gameObject())->size();
    if (m_text->text() == m_fittedText && box == m_fittedBox && SameFont(m_fittedFont, m_text->font())) return;
    m_fittedText = m_text->text();
    m_fittedBox = box;
    m_fittedFont = m_text->font();

    // Every word on one unbroken line: the count a whole layout keeps.
    const std::size_t words = WordCount(m_text->block().Layout(0.0f));
    float size = m_maxSize;
    m_text->set_fontSize(size);
    while (size > minSize && !FitsWhole(words)) {
        size = std::max(minSize, size - kStep);
        m_text->set_fontSize(size);
    }
}

bool FitTextSize::FitsWhole(std::size_t words) const {
    return !m_text->IsOverflowing() && WordCount(m_text->layout()) == words;
}

} // namespace app
