#include "engine/ui/KeyShortcut.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool KeyShortcut::IsLive() const {
    if (!isActiveAndEnabled()) return false;
    Selectable* control = gameObject()->GetComponent<Selectable>();
    if (!control || !control->IsUsable() || CanvasGroup::AlphaOf(gameObject()) <= 0.0f) return false;
    const Canvas* canvas = Canvas::Of(gameObject());
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!canvas || !rect) return false;
    return UiSystem::ControlAt(canvas->CanvasToScreen(rect->CanvasRect().center())) == control;
}

bool KeyShortcut::Dispatch(Key key) {
    static std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    KeyShortcut* topmost = nullptr;
    for (Canvas* canvas : canvases) {
        for (KeyShortcut* shortcut : canvas->gameObject()->GetComponentsInChildren<KeyShortcut>()) {
            if (shortcut->key == key && shortcut->IsLive()) topmost = shortcut;
        }
    }
    if (!topmost) return false;
    topmost->gameObject()->GetComponent<Selectable>()->OnPointerClick();
    return true;
}

} // namespace engine
