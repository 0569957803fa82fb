#include "app/TimerBar.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace app {

void TimerBar::Awake() {
    m_controller = GameController::Instance();
    if (!m_controller) return;
    m_controller->OnTurnEndedDelegate.Add(this, &TimerBar::OnTurnEnded);
}

void TimerBar::OnDestroy() {
    if (!m_controller) return;
    m_controller->OnTurnEndedDelegate.Remove(this, &TimerBar::OnTurnEnded);
}

void TimerBar::Update() {
    if (!m_controller || !m_controller->IsPlaying()) return;
    const double full = m_controller->RoundDuration();
    Show(full > 0.0 ? static_cast<float>(std::clamp(m_controller->TimeLeft() / full, 0.0, 1.0)) : 0.0f);
}

void TimerBar::OnTurnEnded() { Show(0.0f); }

void TimerBar::Show(float p_fraction) { engine::RectTransform::Of(gameObject())->set_localScale({p_fraction, 1.0f}); }

} // namespace app
