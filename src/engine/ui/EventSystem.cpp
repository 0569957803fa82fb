#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Usable controls in hierarchy order, canvases in drawing order.
std::vector<Selectable*> NavigableControls() {
    std::vector<Selectable*> controls;
    std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        for (Selectable* control : canvas->gameObject()->GetComponentsInChildren<Selectable>()) {
            if (control->IsUsable()) controls.push_back(control);
        }
    }
    return controls;
}

Vector2 CenterOf(const Selectable* control) {
    const auto* rect = control->gameObject()->GetComponent<RectTransform>();
    return rect ? rect->CanvasRect().center() : Vector2{};
}

} // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::Awake() { UiSystem::EnsureInstalled(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    m_selected = object;
    m_submitAllowedAt = Time::realtimeSinceStartup() + kSubmitGuardSeconds;
}

void EventSystem::Navigate(GameObject* object) {
    m_selected = object;
    m_submitAllowedAt = 0.0;
}

Selectable* EventSystem::SelectedControl() const {
    GameObject* selected = m_selected.get();
    return selected ? selected->GetComponent<Selectable>() : nullptr;
}

void EventSystem::HandleKey(Key key) {
    switch (key) {
    case Key::Tab: MoveInOrder(1); break;
    case Key::ShiftTab: MoveInOrder(-1); break;
    case Key::Up: MoveTowards(0.0f, -1.0f); break;
    case Key::Down: MoveTowards(0.0f, 1.0f); break;
    case Key::Left: MoveTowards(-1.0f, 0.0f); break;
    case Key::Right: MoveTowards(1.0f, 0.0f); break;
    case Key::Enter:
    case Key::Space:
        // Not through an overlay: what a finger cannot reach, a key does not press.
        if (Selectable* control = SelectedControl(); control && control->IsUsable() &&
                                                     Time::realtimeSinceStartup() >= m_submitAllowedAt &&
                                                     !UiSystem::IsCovered(*control)) {
            control->OnSubmit();
        }
        break;
    case Key::Escape: OnBackDelegate.Invoke(); break;
    default: break; // the letters and F11 are for key shortcuts and the window
    }
}

void EventSystem::MoveInOrder(int step) {
    const std::vector<Selectable*> controls = NavigableControls();
    if (controls.empty()) return;
    const auto at = std::find(controls.begin(), controls.end(), SelectedControl());
    std::size_t next = 0;
    if (at == controls.end()) {
        next = step > 0 ? 0 : controls.size() - 1;
    } else {
        const auto n = static_cast<long long>(controls.size());
        next = static_cast<std::size_t>(((at - controls.begin()) + step + n) % n);
    }
    Navigate(controls[next]->gameObject());
}

// The nearest control in the direction (screen axes, y down), favouring
// controls straight ahead over ones off to the side.
void EventSystem::MoveTowards(float dx, float dy) {
    const std::vector<Selectable*> controls = NavigableControls();
    Selectable* from = SelectedControl();
    if (!from || std::find(controls.begin(), controls.end(), from) == controls.end()) {
        if (!controls.empty()) Navigate(controls.front()->gameObject());
        return;
    }
    const Vector2 origin = CenterOf(from);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Selectable* control : controls) {
        if (control == from) continue;
        const Vector2 d = CenterOf(control) - origin;
        const float ahead = d.x * dx + d.y * dy;
        if (ahead <= 0.0f) continue;
        const float aside = std::fabs(d.x * dy - d.y * dx);
        const float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (best) Navigate(best->gameObject());
}

} // namespace engine
