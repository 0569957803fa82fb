#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawState.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::AppendTo(DrawList& list, const DrawState& state) const {
    const RectTransform* rect = rectTransform();
    if (!rect || !state.canvas) return;
    DrawCommand command;
    command.color = Tinted(state.alpha);
    if (command.color.a <= 0.0f) return;
    command.rect = state.canvas->CanvasToScreen(rect->CanvasRect());
    if (command.rect.empty()) return;
    if (state.clipped && Rect::Intersect(command.rect, state.clip).empty()) return;
    command.clipped = state.clipped;
    command.clip = state.clip;
    command.fadeTop = state.fadeTop;
    command.fadeBottom = state.fadeBottom;
    command.scale = state.canvas->scaleFactor();
    command.sprite = activeSprite();
    command.kind = command.sprite ? DrawCommand::Kind::Picture : DrawCommand::Kind::Fill;
    command.sliced = command.sprite && type == Type::Sliced;
    command.keepAspect = command.sprite && type == Type::Simple && preserveAspect;
    list.Add(command);
}

} // namespace engine
