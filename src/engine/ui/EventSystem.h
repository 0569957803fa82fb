// EventSystem: the interface's selection and its keyboard and gamepad
// navigation. At most one is current: the last one enabled. Without one, no
// control is ever selected and keys do nothing (pointer clicks still work).
//
//   auto* events = root->AddComponent<engine::EventSystem>();
//   events->SetSelectedGameObject(playButton);
//   events->currentSelectedGameObject();
//   events->OnBackDelegate.Add(menu, &Menu::HandleBack);   // Escape
//
// currentInputModule tells how the player drives the interface: the
// standalone module (keyboard, gamepad and pointer, the desktop's) or touch
// only, where a selection has no meaning and screens clear it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Key.h"

namespace engine {

class GameObject;
class Selectable;

class EventSystem : public Component {
public:
    enum class InputModule { Standalone, Touch };

    using OnBack = Event<>;
    OnBack OnBackDelegate;

    InputModule currentInputModule = InputModule::Standalone;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    // Null clears the selection. A control the game selects (a screen
    // opening on its first button) cannot be pressed with Enter or Space
    // for kSubmitGuardSeconds: a key hammered as one screen gives way to the
    // next must not press the next screen's button. Moving the selection
    // with the keys lifts the guard.
    void SetSelectedGameObject(GameObject* object);
    static constexpr double kSubmitGuardSeconds = 0.5;

    // Moves, presses or goes back as the key says (the input step calls it
    // with the keys no key shortcut took); other keys do nothing.
    void HandleKey(Key key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Selectable* SelectedControl() const;
    void MoveInOrder(int step);
    void MoveTowards(float dx, float dy);

    // Selects as the player's navigation does, without the guard.
    void Navigate(GameObject* object);

    Ref<GameObject> m_selected;
    double m_submitAllowedAt = 0.0; // in real seconds since start-up
};

} // namespace engine
