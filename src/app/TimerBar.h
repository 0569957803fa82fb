// TimerBar: the bar of the turn screen that empties with the turn. Its
// object's width is scaled to the time left over the turn's full length,
// smoothly from frame to frame (an error's lost seconds show at once); its
// pivot should be its left edge. It is empty once the turn is over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rules/GameController.h"

namespace app {

class TimerBar : public engine::Component {
public:
    void OnTurnEnded();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(float p_fraction);

    engine::Ref<GameController> m_controller;
};

} // namespace app
