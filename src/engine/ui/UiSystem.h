// UiSystem: the interface's two frame steps and its pointer routing.
//
// The input step takes the queued input events (InputQueue) in order:
// - a press goes to the topmost object under the pointer that catches it
//   (a raycast-target graphic, last drawn wins; a canvas group that does not
//   block raycasts lets the pointer through its subtree). The control on
//   that object or its nearest ancestor takes the press if it is usable;
//   anything beneath never sees it, so a panel hides the buttons it covers.
// - the release clicks that control if the pointer is still over it; a
//   press that moved more than kDragThreshold pixels inside a scroll list
//   became a drag of the list instead, and clicks nothing.
// - the wheel scrolls the list under the pointer.
// - a key press goes to the key shortcuts first (KeyShortcut), then, if no
//   live shortcut took it, to the current EventSystem; F11 asks the backend
//   for full screen or back instead. A key's auto-repeat counts only for
//   the keys that move the selection (RepeatsWhenHeld).
// Then every control shows its state.
// The layout step, after the animators, applies vertical layouts and clamps
// scroll lists, children before parents.
//
// Canvases, event systems, layouts and scroll lists install the steps when
// they are created (again after an engine reset).
#pragma once

#include "engine/ui/Vector2.h"

namespace engine {

class GameObject;
class Selectable;

class UiSystem {
public:
    static constexpr float kDragThreshold = 12.0f;

    static void EnsureInstalled();

    static void ProcessInput();
    static void ApplyLayout();

    // The topmost object under a screen point that catches the pointer, or none.
    static GameObject* Raycast(Vector2 screenPoint);
    // The control a press at a screen point would reach (on the topmost
    // object there or its nearest ancestor), usable or not; none when no
    // control is there.
    static Selectable* ControlAt(Vector2 screenPoint);
    // Whether something else catches the pointer over the control's centre
    // (an overlay, a panel on top): a press there would not reach it.
    static bool IsCovered(const Selectable& control);
    // The control that took the last press, or none (the driver reports
    // when a click landed elsewhere than meant).
    static Selectable* lastPressedControl();
};

} // namespace engine
