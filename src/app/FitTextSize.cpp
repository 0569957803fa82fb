#include "app/FitTextSize.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// Small enough that a title loses no more size than it must.
constexpr float kStep = 2.0f;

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

    float size = m_maxSize;
    m_text->set_fontSize(size);
    while (size > minSize && !FitsWhole()) {
        size = std::max(minSize, size - kStep);
        m_text->set_fontSize(size);
    }
}

bool FitTextSize::FitsWhole() const {
    return !m_text->IsOverflowing() && !m_text->CutsAWord();
}

} // namespace app
