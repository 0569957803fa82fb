#include "engine/ui/UiSystem.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputQueue.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/SoftMaskable.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {
namespace {

struct PointerPress {
    bool active = false;
    long long pointer = 0;
    Ref<Selectable> control;
    Ref<ScrollList> scroll;
    Ref<Canvas> canvas;
    Vector2 start;
    Vector2 last;
    bool dragging = false;
};

struct UiState {
    int inputStep = 0;
    int layoutStep = 0;
    std::array<PointerPress, 10> presses;
    Ref<Selectable> lastPressed;
    std::vector<InputEvent> events;
};

UiState& State() {
    static UiState state;
    return state;
}

template <class T>
T* FindUp(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        if (T* found = o->GetComponent<T>(); found && found->enabled()) return found;
    }
    return nullptr;
}

void Intersect(bool& clipped, Rect& clip, const Rect& with) {
    clip = clipped ? Rect::Intersect(clip, with) : with;
    clipped = true;
}

void HitWalk(GameObject* object, Vector2 point, bool clipped, Rect clip, GameObject*& best) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) return;
    if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) {
        return;
    }
    if (const auto* mark = object->GetComponent<SoftMaskable>()) {
        if (const SoftMask* mask = mark->ActiveMask()) Intersect(clipped, clip, mask->CanvasRect());
    }
    const auto* graphic = object->GetComponent<Graphic>();
    if (graphic && graphic->enabled() && graphic->raycastTarget) {
        if (const auto* rect = object->GetComponent<RectTransform>()) {
            if (rect->CanvasRect().Contains(point) && (!clipped || clip.Contains(point))) best = object;
        }
    }
    if (const auto* scroll = object->GetComponent<ScrollList>(); scroll && scroll->enabled()) {
        if (const auto* rect = object->GetComponent<RectTransform>()) Intersect(clipped, clip, rect->CanvasRect());
    }
    for (std::size_t i = 0; i < object->childCount(); ++i) HitWalk(object->GetChild(i), point, clipped, clip, best);
}

void LayoutWalk(GameObject* object) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) return;
    for (std::size_t i = 0; i < object->childCount(); ++i) LayoutWalk(object->GetChild(i));
    if (auto* layout = object->GetComponent<VerticalLayout>(); layout && layout->enabled()) layout->Apply();
    if (auto* scroll = object->GetComponent<ScrollList>(); scroll && scroll->enabled()) scroll->ApplyLayout();
}

PointerPress* PressOf(long long pointer) {
    for (PointerPress& press : State().presses) {
        if (press.active && press.pointer == pointer) return &press;
    }
    return nullptr;
}

void PointerDown(const InputEvent& event) {
    PointerPress* press = PressOf(event.pointer);
    if (!press) {
        for (PointerPress& free : State().presses) {
            if (!free.active) {
                press = &free;
                break;
            }
        }
    }
    if (!press) return; // more fingers than anyone plays with
    *press = PointerPress{};
    press->active = true;
    press->pointer = event.pointer;
    press->start = press->last = event.position;
    State().lastPressed = nullptr;
    GameObject* hit = UiSystem::Raycast(event.position);
    if (!hit) return;
    press->canvas = Canvas::Of(hit);
    press->scroll = FindUp<ScrollList>(hit);
    Selectable* control = FindUp<Selectable>(hit);
    State().lastPressed = control;
    if (control && control->IsUsable()) {
        press->control = control;
        control->SetPressedState(true);
        // A pressed control becomes the selection where selections are shown (not on touch only).
        const EventSystem* events = EventSystem::current();
        if (events && events->currentInputModule == EventSystem::InputModule::Standalone) control->Select();
    }
}

void PointerMove(const InputEvent& event) {
    PointerPress* press = PressOf(event.pointer);
    if (!press) return;
    const Vector2 moved = event.position - press->start;
    if (!press->dragging && press->scroll && std::hypot(moved.x, moved.y) > UiSystem::kDragThreshold) {
        press->dragging = true;
        if (Selectable* control = press->control.get()) control->SetPressedState(false);
        press->control = nullptr;
    }
    if (press->dragging) {
        ScrollList* scroll = press->scroll.get();
        const Canvas* canvas = press->canvas.get();
        if (scroll && canvas) scroll->Drag((event.position.y - press->last.y) / canvas->scaleFactor());
    }
    press->last = event.position;
}

void PointerUp(const InputEvent& event) {
    PointerMove(event);
    PointerPress* press = PressOf(event.pointer);
    if (!press) return;
    press->active = false;
    Selectable* control = press->control.get();
    if (!control) return;
    control->SetPressedState(false);
    if (UiSystem::ControlAt(event.position) == control && control->IsUsable()) control->OnPointerClick();
}

void Wheel(const InputEvent& event) {
    GameObject* hit = UiSystem::Raycast(event.position);
    if (ScrollList* scroll = hit ? FindUp<ScrollList>(hit) : nullptr) scroll->Scroll(event.wheel);
}

void KeyDown(const InputEvent& event) {
    // A key held down presses its control once; only the moving keys repeat.
    if (event.repeat && !RepeatsWhenHeld(event.key)) return;
    // F11 is the window's: full screen and back (nothing without a window).
    if (event.key == Key::F11) {
        if (Backend* backend = Engine::backend()) backend->ToggleFullScreen();
        return;
    }
    if (KeyShortcut::Dispatch(event.key)) return;
    if (EventSystem* events = EventSystem::current()) events->HandleKey(event.key);
}

void Route(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown: PointerDown(event); break;
    case InputEvent::Kind::PointerMove: PointerMove(event); break;
    case InputEvent::Kind::PointerUp: PointerUp(event); break;
    case InputEvent::Kind::Wheel: Wheel(event); break;
    case InputEvent::Kind::KeyDown: KeyDown(event); break;
    }
}

} // namespace

void UiSystem::EnsureInstalled() {
    UiState& state = State();
    if (!Engine::HasStep(state.inputStep)) state.inputStep = Engine::AddStep(FrameStep::Input, ProcessInput);
    if (!Engine::HasStep(state.layoutStep)) state.layoutStep = Engine::AddStep(FrameStep::Layout, ApplyLayout);
}

void UiSystem::ProcessInput() {
    UiState& state = State();
    ImmediateGui::BeginFrame();
    InputQueue::TakeAll(state.events);
    for (const InputEvent& event : state.events) {
        const bool pointer = event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::PointerUp;
        if (!(pointer && ImmediateGui::HandlePointer(event))) Route(event);
        ImmediateGui::OnGuiDelegate.Invoke();
    }
    for (Selectable* control : Selectable::All()) {
        if (control->IsActive()) control->ApplyLook();
    }
}

void UiSystem::ApplyLayout() {
    static std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    for (Canvas* canvas : canvases) LayoutWalk(canvas->gameObject());
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) {
    static std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    GameObject* best = nullptr;
    for (Canvas* canvas : canvases) {
        GameObject* hit = nullptr;
        HitWalk(canvas->gameObject(), canvas->ScreenToCanvas(screenPoint), false, Rect{}, hit);
        if (hit) best = hit;
    }
    return best;
}

Selectable* UiSystem::ControlAt(Vector2 screenPoint) {
    GameObject* hit = Raycast(screenPoint);
    return hit ? FindUp<Selectable>(hit) : nullptr;
}

bool UiSystem::IsCovered(const Selectable& control) {
    const GameObject* object = control.gameObject();
    const Canvas* canvas = Canvas::Of(object);
    const auto* rect = object->GetComponent<RectTransform>();
    if (!canvas || !rect) return false;
    GameObject* hit = Raycast(canvas->CanvasToScreen(rect->CanvasRect().center()));
    return hit && FindUp<Selectable>(hit) != &control;
}

Selectable* UiSystem::lastPressedControl() { return State().lastPressed.get(); }

} // namespace engine
