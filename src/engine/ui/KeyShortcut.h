// KeyShortcut: a key that clicks the control on its object (a Button, a
// Toggle), for players at a keyboard.
//
//   auto* shortcut = found->gameObject()->AddComponent<engine::KeyShortcut>();
//   shortcut->key = engine::Key::F;
//
// The interface's input step offers every key press to the shortcuts before
// the selection (UiSystem): a key that a live shortcut takes does nothing
// else, any other goes on to the EventSystem. A shortcut is live while
// - it is enabled and its object active in the hierarchy;
// - its control is usable (enabled, interactable, no canvas group above
//   forbids it);
// - it is visible: the canvas groups above leave it some alpha;
// - nothing covers it: a press at its centre would reach it, so a panel or
//   an overlay drawn over a button keeps its key from it too.
// The key then clicks the control exactly as a pointer click does
// (OnPointerClick: the same handlers in the same order, the same sounds).
// The selection stays where it was.
//
// Of several live shortcuts of one key only the topmost fires: the last in
// drawing order (canvases in their order, objects in hierarchy order), the
// one the player sees on top.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Key.h"

namespace engine {

class KeyShortcut : public Component {
public:
    Key key = Key::A;

    bool IsLive() const;

    // Clicks the control of the topmost live shortcut of the key; false
    // when there is none.
    static bool Dispatch(Key key);
};

} // namespace engine
