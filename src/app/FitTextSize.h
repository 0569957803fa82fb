// FitTextSize: lets a label's text shrink until it fits its rectangle whole,
// every line inside and no word cut across two lines, so that a card's name
// of any length in any language reads at a glance. The label's own font size
// is the largest it shows; sizes go down in small steps to `minSize`, which
// stays readable on a phone held at arm's length. A text that does not fit
// even there keeps `minSize` and overflows, which the label reports.
//
//   auto* title = style::Slot(card, "CardTitle", place, 80.0f, true);
//   title->gameObject()->AddComponent<FitTextSize>()->minSize = 40.0f;
//
// The size is chosen again whenever the text, the font or the rectangle's
// size has changed, before the frame is drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Vector2.h"

namespace app {

class FitTextSize : public engine::Component {
public:
    float minSize = 40.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    bool FitsWhole() const;

    engine::Ref<engine::TextGraphic> m_text;
    float m_maxSize = 0.0f;
    // What the current size was chosen for.
    std::string m_fittedText;
    std::weak_ptr<const engine::FontAsset> m_fittedFont;
    engine::Vector2 m_fittedBox{-1.0f, -1.0f};
};

} // namespace app
