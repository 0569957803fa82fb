// Image: a picture tinted by its colour, or a plain rectangle of that
// colour when it has no sprite. A sliced image keeps its sprite's borders at
// their size and stretches the middle (nine-slice), for buttons and frames.
//
//   auto* bar = object->AddComponent<engine::Image>();
//   bar->color = teamColor;
//   bar->sprite = std::make_shared<engine::Sprite>("Pictures/Bar.png", engine::Sprite::Border{8, 8, 8, 8});
//   bar->type = engine::Image::Type::Sliced;
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    // A simple picture keeps its own shape, as large as fits and centred in
    // the rectangle, instead of being stretched to fill it.
    bool preserveAspect = false;

    // Shown instead of sprite while set; a control's sprite-swap looks use it.
    const std::shared_ptr<const Sprite>& overrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { m_overrideSprite = std::move(sprite); }
    // The sprite drawn now.
    const Sprite* activeSprite() const { return m_overrideSprite ? m_overrideSprite.get() : sprite.get(); }

    void AppendTo(DrawList& list, const DrawState& state) const override;

private:
    std::shared_ptr<const Sprite> m_overrideSprite;
};

} // namespace engine
